#pragma once

#include <optional>
#include <utility>

// The two conditions a conversion or a calculation can meet instead of giving a value.
enum class Fault { Overflow, DivisionByZero };

// A value, or the fault that prevented it. Faults travel back to the click handler as
// ordinary values: nothing in calc/ throws.
template <typename T>
class Checked {
 public:
  Checked(T value) : value_(std::move(value)) {}
  Checked(Fault fault) : fault_(fault) {}

  bool ok() const { return value_.has_value(); }
  const T& value() const { return *value_; }
  Fault fault() const { return fault_; }

 private:
  std::optional<T> value_;
  Fault fault_ = Fault::Overflow;
};
