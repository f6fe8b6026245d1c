#pragma once

#include <ostream>

#include "calc/outcome.h"

// Readable outcomes in test failures.
inline void PrintTo(const CalcOutcome& outcome, std::ostream* out) {
  for (const Notice& notice : outcome.notices) {
    *out << "[notice \"" << notice.text << "\" title \"" << notice.title.value_or("(none)")
         << "\" icon " << static_cast<int>(notice.icon) << "] ";
  }
  for (const Assignment& assignment : outcome.assignments) {
    *out << "[" << assignment.control << " = \"" << assignment.text << "\"] ";
  }
}
