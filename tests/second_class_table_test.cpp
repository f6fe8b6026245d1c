// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/second_class_table.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include "calc/ability_exp.h"
#include "calc/numeric.h"

using namespace orvane::calc;

namespace {

TEST(SecondClassTable, FindsExactlyTheFiveRows) {
  for (int index = 1; index <= 5; ++index) {
    ASSERT_NE(FindSecondClass(index), nullptr);
    EXPECT_EQ(FindSecondClass(index)->index, index);
  }
  for (int index : {0, 6, 255, -1}) EXPECT_EQ(FindSecondClass(index), nullptr) << index;
}

TEST(SecondClassTable, TheCurveStartsAtZero) {
  for (const SecondClass& row : kSecondClasses) {
    EXPECT_EQ(AbilityCubic(row, 0), 0);
    EXPECT_EQ(AbilityCubic(row, -1), 0);
  }
}

TEST(SecondClassTable, CubicValues) {
  const SecondClass& gladiator = *FindSecondClass(1);
  EXPECT_EQ(AbilityCubic(gladiator, 1), 963);
  EXPECT_EQ(AbilityCubic(gladiator, 2), 4815);
  EXPECT_EQ(AbilityCubic(gladiator, 9), 274455);
  EXPECT_EQ(CumulativeAbilityExp(*FindSecondClass(2), 1), 953);
}

TEST(SecondClassTable, CumulativeIsTheSumOfSingleLevels) {
  for (const SecondClass& row : kSecondClasses) {
    double sum = 0;
    for (int n = 1; n <= 98; ++n) {
      const Checked<double> level = ReadNumber(CalcAbilityExp(n, row.index).assignments.at(0).text);
      ASSERT_TRUE(level.ok());
      sum += level.value();
      ASSERT_EQ(CumulativeAbilityExp(row, n), sum) << row.caption << " " << n;
    }
  }
}

}  // namespace
