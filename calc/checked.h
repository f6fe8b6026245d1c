// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cassert>
#include <optional>
#include <utility>

namespace orvane::calc {

// The two conditions a conversion or a calculation can meet instead of giving a value.
enum class Fault { Overflow, DivisionByZero };

// A value, or the fault that prevented it. Faults travel back to the click handler as
// ordinary values: nothing in calc/ throws. Asking a fault for its value, or a value for its
// fault, is a mistake of the caller: ok() says which one it holds.
template <typename T>
class [[nodiscard]] Checked {
 public:
  Checked(T value) : value_(std::move(value)) {}
  Checked(Fault fault) : fault_(fault) {}

  bool ok() const { return value_.has_value(); }
  const T& value() const {
    assert(ok() && "value() of a fault");
    return *value_;
  }
  Fault fault() const {
    assert(!ok() && "fault() of a value");
    return fault_;
  }

 private:
  std::optional<T> value_;
  Fault fault_ = Fault::Overflow;  // meaningful only without a value
};

}  // namespace orvane::calc
