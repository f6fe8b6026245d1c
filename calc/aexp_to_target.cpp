// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/aexp_to_target.h"

#include "calc/numeric.h"
#include "calc/second_class_table.h"

namespace orvane::calc {

namespace {

constexpr Box kResultBox = Box::NeededAexp;
constexpr int kLevelLimit = 99;  // levels run from 1 to 98

CalcOutcome Refusal(const char* text, const char* title, NoticeIcon icon = NoticeIcon::Critical) {
  return CalcOutcome{{Notice{text, title, icon}}, {}};
}

bool ValidLevel(int level) { return level > 0 && level < kLevelLimit; }

}  // namespace

CalcOutcome CalcAexpToTarget(std::uint8_t currentLevel, std::uint8_t targetLevel, double aexp,
                             std::uint8_t secondClass) {
  if (!ValidLevel(currentLevel)) return Refusal("현재어빌이 잘못되었습니다", "Error");
  if (!ValidLevel(targetLevel)) return Refusal("목표어빌이 잘못되었습니다", "Error");
  if (currentLevel >= targetLevel) {
    return Refusal(
        "뭔가 잘못됐네요..? 다시 확인해 보시고, 다시 입력해 주시길 바랍니다 (참고로, "
        "현재어빌과 목표어빌이 같을수는 없습니다)",
        "Error", NoticeIcon::Information);
  }
  if (aexp < 0) return Refusal("AEXP가 잘못되었습니다. 다시 입력해 주십시요", "Error");

  const SecondClass* row = FindSecondClass(secondClass);
  if (row == nullptr) return CalcOutcome{{}, {{kResultBox, ""}}};
  const double amount = CumulativeAbilityExp(*row, targetLevel - 1) - aexp;
  if (amount < 0) return Refusal("AEXP가 잘못되었군요.. 다시 입력해주세요", "ERROR");
  return CalcOutcome{{}, {{kResultBox, NumberText(amount)}}};
}

}  // namespace orvane::calc
