// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <ostream>
#include <variant>

#include "calc/outcome.h"

namespace orvane::calc {

// Readable outcomes in test failures.
inline void PrintTo(const CalcOutcome& outcome, std::ostream* out) {
  // Enums are written as their numbers, and a notice without a title shows (none), which sets it
  // apart from an empty title.
  for (const Notice& notice : outcome.notices) {
    *out << "[notice \"" << notice.text << "\" title \"" << notice.title.value_or("(none)")
         << "\" icon " << static_cast<int>(notice.icon) << "] ";
  }
  for (const Assignment& assignment : outcome.assignments) {
    // A target is either a Box or a Caption; get_if gives null for the other one, so the else
    // branch can take the Caption directly.
    if (const auto* box = std::get_if<Box>(&assignment.target)) {
      *out << "[box " << static_cast<int>(*box);
    } else {
      *out << "[caption " << static_cast<int>(std::get<Caption>(assignment.target));
    }
    *out << " = \"" << assignment.text << "\"] ";
  }
}

}  // namespace orvane::calc
