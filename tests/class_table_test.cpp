/*
 * Pins the figures of the five classes that the stat-point calculation depends on. Base HP is
 * checked value by value; the stat caps are checked by range and sum for each class, and exactly
 * for class 0.
 */
#include "calc/class_table.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassTable, BaseHpOfEachClass) {
  const int expected[] = {17000, 13000, 12000, 13000, 16000};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(ClassBaseHp(c), expected[c]) << c;
}

TEST(ClassTable, CapsAreTheSameFiveNumbersForBothKinds) {
  for (int c = 0; c < 5; ++c) {
    int sum = 0;
    for (int s = 0; s < kStatCount; ++s) {
      const auto stat = static_cast<Stat>(s);
      const int cap = ClassStatCap(PointKind::Current, c, stat);
      EXPECT_EQ(cap, ClassStatCap(PointKind::Target, c, stat));
      EXPECT_GE(cap, 100);
      EXPECT_LE(cap, 215);
      sum += cap;
    }
    // For the warrior: 215 + 100 + 100 + 180 + 150 = 745.
    EXPECT_EQ(sum, 745) << c;
  }
  // The class used before any is chosen.
  const int warrior[] = {215, 100, 100, 180, 150};
  for (int s = 0; s < kStatCount; ++s) {
    EXPECT_EQ(ClassStatCap(PointKind::Current, 0, static_cast<Stat>(s)), warrior[s]);
  }
}

}  // namespace
