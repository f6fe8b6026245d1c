#include "calc/ability_exp.h"

#include "calc/numeric.h"
#include "calc/second_class_table.h"

CalcOutcome CalcAbilityExp(std::uint8_t level, std::uint8_t secondClass) {
  constexpr const char* kResultBox = "txt_ability_exp";
  const SecondClass* row = FindSecondClass(secondClass);
  if (row == nullptr) return CalcOutcome{{}, {{kResultBox, "0"}}};
  // Level 1 keeps its own figure: the curve's difference would be one more for some classes.
  const double value =
      level == 1 ? row->firstLevelExp : AbilityCubic(*row, level) - AbilityCubic(*row, level - 1);
  return CalcOutcome{{}, {{kResultBox, NumberText(value)}}};
}
