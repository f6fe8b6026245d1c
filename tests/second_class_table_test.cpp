#include "calc/second_class_table.h"

#include <gtest/gtest.h>

#include "calc/ability_exp.h"
#include "calc/numeric.h"

namespace {

TEST(SecondClassTable, FindsExactlyTheFiveRows) {
  for (int index = 1; index <= 5; ++index) {
    ASSERT_NE(FindSecondClass(index), nullptr);
    EXPECT_EQ(FindSecondClass(index)->index, index);
  }
  for (int index : {0, 6, 255, -1}) EXPECT_EQ(FindSecondClass(index), nullptr) << index;
}

TEST(SecondClassTable, CoefficientsFollowTheCubic) {
  for (const SecondClass& row : kSecondClasses) {
    EXPECT_EQ(row.squareCoef, 1.5 * row.cubicCoef);
    EXPECT_EQ(row.linearCoef, 0.5 * row.cubicCoef);
    EXPECT_EQ(row.firstLevelExp, 3 * row.cubicCoef - row.correction);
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
      sum += ReadNumber(CalcAbilityExp(n, row.index).assignments.at(0).text).value();
      ASSERT_EQ(CumulativeAbilityExp(row, n), sum) << row.caption << " " << n;
    }
  }
}

}  // namespace
