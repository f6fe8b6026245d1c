// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/second_class_table.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include "calc/ability_exp.h"
#include "calc/numeric.h"

using namespace orvane::calc;

namespace {

// Checks the second-class table and the experience curve computed from it. Rows are looked up by
// an index from 1 to 5, and another index gives null. The curve is tested at three depths: the
// coefficients of a row, the cubic they form, and the text CalcAbilityExp shows for a level. The
// last test ties these together by adding up the shown levels and comparing with the cumulative
// figure.
TEST(SecondClassTable, FindsExactlyTheFiveRows) {
  for (int index = 1; index <= 5; ++index) {
    ASSERT_NE(FindSecondClass(index), nullptr);
    EXPECT_EQ(FindSecondClass(index)->index, index);
  }
  for (int index : {0, 6, 255, -1}) EXPECT_EQ(FindSecondClass(index), nullptr) << index;
}

// The five second classes as the game has them: level 1's own figure, and the curve's
// coefficients through the levels it gives (level n needs 3 cubicCoef n^2 from level 2 on).
TEST(SecondClassTable, HoldsTheFiveClassesCurves) {
  const struct {
    const char* name;
    int index;
    double cubicCoef, squareCoef, linearCoef;
    // Taken off level 1 only: for the second row the cubic gives 318 + 477 + 159 = 954 at level 1,
    // and 953 is shown.
    int correction;
    const char* firstLevel;
    const char* level2;
    const char* level98;
  } rows[] = {
      {"검투사", 1, 321, 481.5, 160.5, 0, "963", "3852", "9248652"},
      {"궁사", 2, 318, 477, 159, 1, "953", "3816", "9162216"},
      {"소환사", 3, 300, 450, 150, 0, "900", "3600", "8643600"},
      {"바드", 4, 309, 463.5, 154.5, 1, "926", "3708", "8902908"},
      {"수인", 5, 306, 459, 153, 1, "917", "3672", "8816472"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const SecondClass* found = FindSecondClass(row.index);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->cubicCoef, row.cubicCoef);
    EXPECT_EQ(found->squareCoef(), row.squareCoef);
    EXPECT_EQ(found->linearCoef(), row.linearCoef);
    EXPECT_EQ(found->correction, row.correction);
    const auto shown = [&](int level) {
      // at(0) throws when there is no assignment, so an empty outcome fails the test instead of
      // reading past the end.
      return CalcAbilityExp(static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(row.index))
          .assignments.at(0)
          .text;
    };
    EXPECT_EQ(shown(1), row.firstLevel);
    EXPECT_EQ(shown(2), row.level2);
    EXPECT_EQ(shown(98), row.level98);
  }
}

TEST(SecondClassTable, TheCurveStartsAtZero) {
  for (const SecondClass& row : kSecondClasses) {
    EXPECT_EQ(AbilityCubic(row, 0), 0);
    // The square and linear coefficients are 1.5 and 0.5 times the cubic one, so the curve is zero
    // at -1 too: -321 + 481.5 - 160.5 = 0.
    EXPECT_EQ(AbilityCubic(row, -1), 0);
  }
}

TEST(SecondClassTable, CubicValues) {
  const SecondClass& gladiator = *FindSecondClass(1);
  EXPECT_EQ(AbilityCubic(gladiator, 1), 963);
  // 321 * 8 + 481.5 * 4 + 160.5 * 2 = 4815; less the 963 of level 1, that leaves level 2's own
  // 3852.
  EXPECT_EQ(AbilityCubic(gladiator, 2), 4815);
  EXPECT_EQ(AbilityCubic(gladiator, 9), 274455);
  EXPECT_EQ(CumulativeAbilityExp(*FindSecondClass(2), 1), 953);
}

TEST(SecondClassTable, CumulativeIsTheSumOfSingleLevels) {
  for (const SecondClass& row : kSecondClasses) {
    double sum = 0;
    for (int n = 1; n <= 98; ++n) {
      const Checked<double> level = ReadNumber(CalcAbilityExp(n, row.index).assignments.at(0).text);
      ASSERT_THAT(level, HoldsValue(testing::_));
      sum += level.value();
      // Exact equality holds because the figures are whole numbers far below 2^53, so the sum
      // never rounds.
      EXPECT_EQ(CumulativeAbilityExp(row, n), sum) << "class " << int{row.index} << ", level " << n;
    }
  }
}

}  // namespace
