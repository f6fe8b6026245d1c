// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The number theory under the climb's runs against plain counting: floor sums at both widths
// and with any b, the first step of a progression in a range, the first near a point (by
// Euclid's steps, and by counting where the products are too large for them), and the search
// for the last count a test holds for.
#include "calc/floor_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

using namespace orvane::calc;

namespace {

Wide PlainFloorSum(Wide n, Wide m, Wide a, Wide b) {
  Wide sum = 0;
  for (Wide i = 0; i < n; ++i) sum += FloorDiv(a * i + b, m);
  return sum;
}

Wide PlainFirstNear(Wide a, Wide b, Wide m, Wide w, Wide limit) {
  for (Wide j = 0; j < limit; ++j) {
    const Wide at = a * j + b;
    if (at - FloorDiv(at, m) * m <= w) return j;
  }
  return -1;
}

TEST(FloorSum, EqualsCountingAtBothWidths) {
  const struct {
    const char* what;
    Wide n, m, a, b;
  } rows[] = {
      {"one term", 1, 7, 3, 5},
      {"a below m", 1000, 997, 13, 0},
      {"a above m", 1000, 7, 1000003, 6},
      {"b above m", 500, 11, 3, 1000},
      {"m of one", 300, 1, 5, 2},
      // Past 2^63 the 64-bit loop no longer holds a n + b: the 128-bit one does.
      {"a n past 2^63", 4000, Wide{1} << 62, (Wide{1} << 61) + 12345, 77},
      {"m past 2^63", 3000, (Wide{1} << 70) + 3, (Wide{1} << 60) + 1, Wide{1} << 69},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_TRUE(FloorSum(row.n, row.m, row.a, row.b) ==
                static_cast<UWide>(PlainFloorSum(row.n, row.m, row.a, row.b)));
  }
  // Both widths of the one loop agree where both hold the numbers.
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t n = 1 + random() % 5000, m = 1 + random() % 100000;
    const std::uint64_t a = random() % 1000000, b = random() % 1000000;
    EXPECT_TRUE(FloorSumIn<std::uint64_t>(n, m, a, b) == FloorSumIn<UWide>(n, m, a, b));
  }
}

TEST(FloorSumAny, TakesANegativeB) {
  for (const Wide b : {Wide{-1}, Wide{-7}, Wide{-1000}, Wide{-(Wide{1} << 70)}, Wide{0}, Wide{5}}) {
    SCOPED_TRACE(static_cast<long long>(b % 1000000007));
    EXPECT_TRUE(FloorSumAny(200, 13, 5, b) == PlainFloorSum(200, 13, 5, b));
  }
  EXPECT_TRUE(FloorSumAny(0, 13, 5, -3) == 0);
}

TEST(FirstNear, EqualsCountingByEitherWay) {
  const struct {
    const char* what;
    Wide a, b, m, w, limit;
  } rows[] = {
      {"at once", 3, 1, 10, 2, 100},
      {"after some steps", 7, 5, 100, 0, 1000},
      {"a wider window", 37, 90, 101, 9, 1000},
      {"none within the limit", 2, 1, 10, 0, 1000},
      {"a beyond m", 1000003, 4, 1000, 3, 5000},
      {"b below zero", 11, -50, 97, 5, 1000},
      // m a beyond the room Euclid's products have: the first is found by counting.
      {"too large for its products", Wide{3309534553293144061}, Wide{2030116749781932874},
       (Wide{1} << 60) * 3 + 1, Wide{1} << 50, 3000},
      {"too large for its products, none", Wide{1} << 61, 1, (Wide{1} << 61) * 3, 0, 200},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_TRUE(FirstNear(row.a, row.b, row.m, row.w, row.limit) ==
                PlainFirstNear(row.a, row.b, row.m, row.w, row.limit));
  }
}

TEST(LastHolding, FindsTheEdgeFromAnyHint) {
  for (const Wide edge : {Wide{0}, Wide{1}, Wide{5}, Wide{999}, Wide{1000}}) {
    for (const Wide hint : {Wide{0}, Wide{1}, Wide{3}, Wide{500}, Wide{999}}) {
      SCOPED_TRACE(testing::Message() << "edge " << static_cast<long long>(edge) << ", hint "
                                      << static_cast<long long>(hint));
      EXPECT_TRUE(LastHolding(
                      1000, [&](Wide k) { return k <= edge; }, hint) == edge);
    }
  }
}

TEST(Grid, BinadeAndSpacing) {
  EXPECT_EQ(Ulp(1.0), std::ldexp(1.0, -52));
  EXPECT_EQ(Ulp(std::nextafter(1.0, 0.0)), std::ldexp(1.0, -53));
  EXPECT_EQ(Ulp(-0x1p100), 0x1p48);
  const Binade binade = BinadeOf(-3.0);
  EXPECT_EQ(binade.low, 2.0);
  EXPECT_EQ(binade.high, 4.0);
}

}  // namespace
