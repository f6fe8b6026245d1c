// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/aexp_to_target.h"
#include "calc/notice_texts.h"

#include "calc/numeric.h"
#include "calc/second_class_table.h"

namespace orvane::calc {

namespace {

// Works out the ability experience still missing as a cumulative total minus what is already held.
// The input checks run in order and the first to fail returns its notice alone, so the class is
// looked up only for accepted levels and experience.
constexpr Box kResultBox = Box::NeededAexp;
constexpr int kLevelLimit = 99;  // levels run from 1 to 98

CalcOutcome Refusal(const char* text, const char* title, NoticeIcon icon = NoticeIcon::Critical) {
  return CalcOutcome{.notices = {Notice{.text = text, .title = title, .icon = icon}}};
}

bool ValidLevel(int level) { return level > 0 && level < kLevelLimit; }

}  // namespace

CalcOutcome CalcAexpToTarget(std::uint8_t currentLevel, std::uint8_t targetLevel, double aexp,
                             std::uint8_t secondClass) {
  if (!ValidLevel(currentLevel)) return Refusal(notice_text::kBadCurrentLevel, "Error");
  if (!ValidLevel(targetLevel)) return Refusal(notice_text::kBadTargetLevel, "Error");
  if (currentLevel >= targetLevel) {
    return Refusal(notice_text::kLevelsOutOfOrder, "Error", NoticeIcon::Information);
  }
  if (aexp < 0) return Refusal(notice_text::kBadAexp, "Error");

  const SecondClass* row = FindSecondClass(secondClass);
  if (row == nullptr) return CalcOutcome{.assignments = {{kResultBox, ""}}};
  // The checks above leave a target of at least 2, so the level passed here is at least 1; target
  // 10 asks for the total at 9. The current level does not enter the amount.
  const double amount = CumulativeAbilityExp(*row, targetLevel - 1) - aexp;
  // Zero passes: holding exactly the total gives a result, not a notice.
  if (amount < 0) return Refusal(notice_text::kBadAmount, notice_text::kUpperErrorTitle);
  return CalcOutcome{.assignments = {{kResultBox, NumberText(amount)}}};
}

}  // namespace orvane::calc
