// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/ability_exp.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include <string>

using namespace orvane::calc;

namespace {

std::string Shown(int level, int secondClass) {
  const CalcOutcome outcome = CalcAbilityExp(level, secondClass);
  EXPECT_TRUE(outcome.notices.empty());
  EXPECT_EQ(outcome.assignments.size(), 1u);
  // The checks above do not stop the test; at(0) throws on an empty list instead of reading past
  // its end.
  EXPECT_EQ(outcome.assignments.at(0).target, Target{Box::AbilityExp});
  return outcome.assignments.at(0).text;
}

// Each figure is the class's level 1 cost times the level squared: 963 * 99 * 99 = 9438363. Level
// 255 is the largest a byte holds.
TEST(CalcAbilityExp, OneLevelOfEachSecondClass) {
  const struct {
    int level;
    const char* rows[5];
  } cases[] = {
      {0, {"0", "0", "0", "0", "0"}},
      {1, {"963", "953", "900", "926", "917"}},
      {2, {"3852", "3816", "3600", "3708", "3672"}},
      {10, {"96300", "95400", "90000", "92700", "91800"}},
      {99, {"9438363", "9350154", "8820900", "9085527", "8997318"}},
      {255, {"62619075", "62033850", "58522500", "60278175", "59692950"}},
  };
  for (const auto& c : cases) {
    // Second classes count from 1, the columns from 0.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Shown(c.level, row), c.rows[row - 1]) << c.level;
  }
}

// 0 stands for no choice, and gives "0", not an empty text.
TEST(CalcAbilityExp, NoSecondClassShowsZero) {
  for (int level : {0, 1, 2, 99}) EXPECT_EQ(Shown(level, 0), "0");
}

}  // namespace
