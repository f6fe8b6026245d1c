// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/aexp_to_target.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include "tests/outcome_printer.h"

using namespace orvane::calc;

namespace {

const Notice kCurrent{"현재어빌이 잘못되었습니다", "Error", NoticeIcon::Critical};
const Notice kTarget{"목표어빌이 잘못되었습니다", "Error", NoticeIcon::Critical};
// The one refusal here with the Information icon; it covers equal levels as well as a current
// level above the target.
const Notice kOrder{
    "뭔가 잘못됐네요..? 다시 확인해 보시고, 다시 입력해 주시길 바랍니다 (참고로, 현재어빌과 "
    "목표어빌이 같을수는 없습니다)",
    "Error", NoticeIcon::Information};
const Notice kNegative{"AEXP가 잘못되었습니다. 다시 입력해 주십시요", "Error",
                       NoticeIcon::Critical};
// The title is in capitals, unlike the other four, and the expected notice has to match it.
const Notice kTooMuch{"AEXP가 잘못되었군요.. 다시 입력해주세요", "ERROR", NoticeIcon::Critical};

CalcOutcome Shows(const char* text) {
  return CalcOutcome{.assignments = {{Box::NeededAexp, text}}};
}
CalcOutcome Refuses(const Notice& notice) { return CalcOutcome{.notices = {notice}}; }

TEST(CalcAexpToTarget, ChecksInOrderThenSubtracts) {
  const struct {
    const char* what;
    int current, target;
    double aexp;
    int secondClass;
    CalcOutcome outcome;
  } cases[] = {
      {"current 0", 0, 10, 0, 1, Refuses(kCurrent)},
      {"current 99", 99, 10, 0, 1, Refuses(kCurrent)},
      {"an invalid current wins over everything", 0, 0, -5, 0, Refuses(kCurrent)},
      {"target 99", 1, 99, 0, 1, Refuses(kTarget)},
      {"target 0", 1, 0, -1, 1, Refuses(kTarget)},
      {"equal levels", 5, 5, 0, 1, Refuses(kOrder)},
      {"current above target", 6, 5, -1, 1, Refuses(kOrder)},
      {"negative A.EXP even with no class", 1, 2, -0.5, 0, Refuses(kNegative)},
      {"no class empties the box", 1, 2, 0, 0, Shows("")},
      {"gladiator 1 to 2", 1, 2, 0, 1, Shows("963")},
      {"archer 1 to 2", 1, 2, 0, 2, Shows("953")},
      {"gladiator to 10 from 1", 1, 10, 0, 1, Shows("274455")},
      {"gladiator to 10 from 9", 9, 10, 0, 1, Shows("274455")},
      {"exactly enough", 1, 10, 274455, 1, Shows("0")},
      {"one too many", 1, 10, 274456, 1, Refuses(kTooMuch)},
      {"a fraction carries", 1, 10, 0.5, 1, Shows("274454.5")},
      {"98 for gladiator", 1, 98, 0, 1, Shows("297514035")},
      {"98 for archer", 1, 98, 0, 2, Shows("294733529")},
      {"98 for summoner", 1, 98, 0, 3, Shows("278050500")},
      {"98 for bard", 1, 98, 0, 4, Shows("286392014")},
      {"98 for druid", 1, 98, 0, 5, Shows("283611509")},
      {"a huge A.EXP", 1, 98, 1e308, 5, Refuses(kTooMuch)},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and c.what tells which row failed.
  for (const auto& c : cases) {
    EXPECT_EQ(CalcAexpToTarget(c.current, c.target, c.aexp, c.secondClass), c.outcome) << c.what;
  }
}

}  // namespace
