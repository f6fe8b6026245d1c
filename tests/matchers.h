// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <ostream>

#include "calc/checked.h"
#include "calc/hp_from_exp.h"
#include "calc/numeric.h"

// Matchers for Checked results that look at the state first: a value is never taken from a
// fault, nor a fault from a value.

namespace orvane::calc {

inline void PrintTo(Fault fault, std::ostream* out) {
  *out << (fault == Fault::Overflow ? "Overflow" : "DivisionByZero");
}

template <typename T>
void PrintTo(const Checked<T>& checked, std::ostream* out) {
  if (checked.ok()) {
    *out << "a value: " << ::testing::PrintToString(checked.value());
  } else {
    *out << "the fault ";
    PrintTo(checked.fault(), out);
  }
}

// Doubles are the same when their bits are: a negative zero is not a zero.
inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
inline bool SameBits(const Accumulator& a, const Accumulator& b) {
  return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}
inline bool SameBits(const Reached& a, const Reached& b) {
  return SameBits(a.value, b.value) && SameBits(a.left, b.left);
}

}  // namespace orvane::calc

// The same doubles as expected, bit for bit.
MATCHER_P(SameBitsAs, expected,
          std::string(negation ? "differs from " : "has the bits of ") +
              ::testing::PrintToString(expected)) {
  return orvane::calc::SameBits(arg, expected);
}

// A fault, of this kind.
MATCHER_P(IsFault, kind,
          std::string(negation ? "is not" : "is") + " the fault " +
              ::testing::PrintToString(kind)) {
  if (arg.ok()) {
    *result_listener << "which holds a value";
    return false;
  }
  return arg.fault() == kind;
}

// A value that matches.
MATCHER_P(HoldsValue, matcher,
          std::string(negation ? "does not hold" : "holds") + " a value that matches") {
  if (!arg.ok()) {
    *result_listener << "which holds a fault";
    return false;
  }
  return ::testing::ExplainMatchResult(matcher, arg.value(), result_listener);
}
