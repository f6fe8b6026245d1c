// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The work a climb leaves to plain steps, from the slowest inputs found: each once took
// hundreds of thousands to millions of plain steps, where its runs kept stopping short, and
// each must stay within a few thousand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "calc/climb_segments.h"

namespace orvane::calc {
namespace {

constexpr std::int64_t kMostPlainSteps = 2048;

double PowerOfTwo(int exponent) { return std::ldexp(1.0, exponent); }
double JustBelow(double x) { return std::nextafter(x, 0.0); }

// A spending too short for any run: 1,000 experience covers the first step's 500 and not the
// second's 25,500, and the one step is taken plainly.
TEST(ClimbWork, CountsTheStepsTakenPlainly) {
  ASSERT_TRUE(SpendBySegments(1, 1000, 50).ok());
  EXPECT_EQ(PlainStepsOfSpending(1, 1000, 50), 1);
}

TEST(ClimbWork, SpendingsTakeAFewThousandPlainStepsAtMost) {
  const struct {
    const char* name;
    double pure, experience;
    int gain;
  } rows[] = {
      // Costs near half of need's grid every few dozen steps (costs in the 2^56 to 2^57
      // binades): 529,354 plain steps while each of them ended a run and a batch followed.
      {"HP -256e12 with 2^62", -256e12, PowerOfTwo(62), 50},
      {"MP -128e12 with 2^61", -128e12, PowerOfTwo(61), 25},
      {"HP -256e12 from the boxes", -256e12, 1e10, 50},
      {"MP -128e12 from the boxes", -128e12, 1e10, 25},
      {"HP 7.20574 with 6.32254e17", 7.20574, 6.32254e17, 50},
      // Experience just below a power of two, past what the boxes hold.
      {"HP 1 below 2^85", 1, JustBelow(PowerOfTwo(85)), 50},
      {"HP 1 below 2^100", 1, JustBelow(PowerOfTwo(100)), 50},
      {"HP 1 below 2^105", 1, JustBelow(PowerOfTwo(105)), 50},
      {"MP 3 below 2^108", 3, JustBelow(PowerOfTwo(108)), 25},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(SpendBySegments(row.pure, row.experience, row.gain).ok());
    EXPECT_LE(PlainStepsOfSpending(row.pure, row.experience, row.gain), kMostPlainSteps);
  }
}

TEST(ClimbWork, ClimbsTakeAFewThousandPlainStepsAtMost) {
  const struct {
    const char* name;
    double need, start;
    int gain;
    std::int64_t steps;
  } rows[] = {
      // 3,145,988 plain steps, while each step near halfway ended a run and a batch followed.
      {"MP 98304e9 with 2^61 to climb", PowerOfTwo(61), 98304e9, 25, 86'000'000},
      {"MP 98304e9 to 98305e9", 0, 98304e9, 25, 40'000'000'000},
      {"HP 2^48 with -2^63", -PowerOfTwo(63), PowerOfTwo(48), 50, 86'000'000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(ClimbBySegments(row.need, row.start, row.gain, row.steps).ok());
    EXPECT_LE(PlainStepsOfClimb(row.need, row.start, row.gain, row.steps), kMostPlainSteps);
  }
}

}  // namespace
}  // namespace orvane::calc
