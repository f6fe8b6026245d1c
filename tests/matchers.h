// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "calc/checked.h"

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

}  // namespace orvane::calc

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
