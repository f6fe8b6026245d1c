// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/ability_exp.h"

#include "calc/numeric.h"
#include "calc/second_class_table.h"

namespace orvane::calc {

// Gets a level's cost as AbilityCubic at that level minus AbilityCubic one level below, so level 5
// gives the value at 5 less that at 4; level 1 takes the row's own figure.
CalcOutcome CalcAbilityExp(std::uint8_t level, std::uint8_t secondClass) {
  constexpr Box kResultBox = Box::AbilityExp;
  const SecondClass* row = FindSecondClass(secondClass);
  if (row == nullptr) return CalcOutcome{.assignments = {{kResultBox, "0"}}};
  const double value =
      level == 1 ? row->firstLevelExp() : AbilityCubic(*row, level) - AbilityCubic(*row, level - 1);
  return CalcOutcome{.assignments = {{kResultBox, NumberText(value)}}};
}

}  // namespace orvane::calc
