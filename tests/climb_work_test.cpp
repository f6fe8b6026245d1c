// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The work a climb leaves to plain steps, from the slowest inputs found: each once took
// thousands to millions of plain steps, where its runs kept stopping short, and each must stay
// within a thousand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "calc/climb_by_runs.h"
#include "calc/climb_state.h"
#include "calc/plain_steps.h"
#include "tests/matchers.h"

namespace orvane::calc {
namespace {

constexpr std::int64_t kMostPlainSteps = 1024;

double PowerOfTwo(int exponent) { return std::ldexp(1.0, exponent); }
double JustBelow(double x) { return std::nextafter(x, 0.0); }

// A climb of `steps` from need and v, which must end well and take at most `most` plain steps.
struct ClimbRow {
  const char* name;
  double need, start;
  int gain;
  std::int64_t steps;
};

void ExpectPlainStepsAtMost(const ClimbRow& row, std::int64_t most) {
  SCOPED_TRACE(row.name);
  ASSERT_TRUE(ClimbByRuns(row.need, row.start, row.gain, row.steps).ok());
  EXPECT_LE(PlainStepsOfClimb(row.need, row.start, row.gain, row.steps), most);
}

// A spending too short for any run: 1,000 experience covers the first step's 500 and not the
// second's 25,500, and the one step is taken plainly.
TEST(ClimbWork, CountsTheStepsTakenPlainly) {
  ASSERT_TRUE(SpendByRuns(1, 1000, 50).ok());
  EXPECT_EQ(PlainStepsOfSpending(1, 1000, 50), 1);
}

struct SpendingRow {
  const char* name;
  double pure, experience;
  int gain;
  bool endless = false;  // the loop never ends: the give-up
};
const SpendingRow kSlowSpendings[] = {
    // Costs near half of need's grid every few dozen steps (costs in the 2^56 to 2^57
    // binades): 529,354 plain steps while each of them ended a run and a batch followed.
    {"HP -256e12 with 2^62", -256e12, PowerOfTwo(62), 50},
    {"MP -128e12 with 2^61", -128e12, PowerOfTwo(61), 25},
    {"HP -256e12 from the boxes", -256e12, 1e10, 50},
    {"MP -128e12 from the boxes", -128e12, 1e10, 25},
    {"HP 7.20574 with 6.32254e17", 7.20574, 6.32254e17, 50},
    // v's grid rounds the gain away: one cost at every step, and need's binade ending each
    // run, until what is left is too coarse to move. Batches after those runs, doubling as
    // need does, took 32,743 plain steps.
    {"MP -9.6793e21 with 1.8344e26", -9.6793e21, 1.8344e26, 25, true},
    // No run at v's binade edges: a batch of 64 plain steps after each made 3,233.
    {"HP -42668698134.570114 with less than nothing", -42668698134.570114, -89476, 50},
    // Experience just below a power of two, past what the boxes hold.
    {"HP 1 below 2^85", 1, JustBelow(PowerOfTwo(85)), 50},
    {"HP 1 below 2^100", 1, JustBelow(PowerOfTwo(100)), 50},
    {"HP 1 below 2^105", 1, JustBelow(PowerOfTwo(105)), 50},
    {"MP 3 below 2^108", 3, JustBelow(PowerOfTwo(108)), 25},
    // v + gain == v, and 500 v rounded, inexactly, onto a power of two: no run held, every
    // step was plain, and the loop never ends (what is left grows by 2^67 a step to 2^120,
    // then stays): no answer in 30 s (MP) and 60 s (HP).
    {"MP stuck, its cost rounded onto 2^67", -0x1.0624dd2f1a9fcp+58, 1e10, 25, true},
    {"HP stuck, its cost rounded onto 2^68", -0x1.0624dd2f1a9fcp+59, 1e10, 50, true},
};

TEST(ClimbWork, SpendingsTakeAThousandPlainStepsAtMost) {
  for (const auto& row : kSlowSpendings) {
    SCOPED_TRACE(row.name);
    const Checked<Reached> spent = SpendByRuns(row.pure, row.experience, row.gain);
    if (row.endless) {
      ASSERT_THAT(spent, IsFault(Fault::Overflow));
    } else {
      ASSERT_TRUE(spent.ok());
    }
    EXPECT_LE(PlainStepsOfSpending(row.pure, row.experience, row.gain), kMostPlainSteps);
  }
}

const ClimbRow kSlowClimbs[] = {
    // 3,145,988 plain steps, while each step near halfway ended a run and a batch followed.
    {"MP 98304e9 with 2^61 to climb", PowerOfTwo(61), 98304e9, 25, 86'000'000},
    {"MP 98304e9 to 98305e9", 0, 98304e9, 25, 40'000'000'000},
    {"HP 2^48 with -2^63", -PowerOfTwo(63), PowerOfTwo(48), 50, 86'000'000},
    {"HP 9212e12 with -6.0446e23 (16,488)", -6.0446290980731439e+23, 9212e12, 50, 39'873'807},
    // v's grid rounds the gain away, and need's binade ends each run within a few dozen
    // steps: 3,145,731 and 2,097,157 plain steps where batches followed such runs.
    {"MP -3.7778555244054061e19", -9.4447329657392894e+21, -3.7778555244054061e+19, 25, 65'880'318},
    {"HP 3.7778308354673451e19", -6720569, 3.7778308354673451e+19, 50, 71'541'964},
    // v + gain == v, its cost rounded onto 2^68: 85,899,344 plain steps, 4.4 s.
    {"MP 2^58 + 2^34 stuck, to 295147907326836416", 0, 295147905179352832, 25, 85'899'344},
};

TEST(ClimbWork, ClimbsTakeAThousandPlainStepsAtMost) {
  for (const auto& row : kSlowClimbs) ExpectPlainStepsAtMost(row, kMostPlainSteps);
}

// The same inputs at other rules, other costs per point and gains, take no more plain steps.
TEST(ClimbWork, TheSlowestInputsStayQuickAtOtherRules) {
  for (const int cost : {250, 300, 512, 999, 1000}) {
    for (const int gain : {1, 3, 25, 50, 64}) {
      SCOPED_TRACE(testing::Message() << "cost " << cost << ", gain " << gain);
      for (const auto& row : kSlowSpendings) {
        SCOPED_TRACE(row.name);
        EXPECT_LE(PlainStepsOfSpending(row.pure, row.experience, gain, cost), kMostPlainSteps);
      }
      for (const auto& row : kSlowClimbs) {
        SCOPED_TRACE(row.name);
        EXPECT_LE(PlainStepsOfClimb(row.need, row.start, gain, row.steps, cost), kMostPlainSteps);
      }
    }
  }
}

// Climbs from v about -12,000 up through zero, where v's binades are a few steps long and runs
// stay short: batches took 804 to 829 plain steps of each. Held to their share, with every run
// after it taken however short, they take 574 to 606; with single steps in place of those short
// runs, 643 to 650.
TEST(ClimbWork, BatchesTakeTheirShareAndRunsTheRest) {
  constexpr std::int64_t kMostWithBatchesSpent = 620;
  const ClimbRow rows[] = {
      {"HP from -11811.181488719682", 163.24851993930648, -11811.181488719682, 50, 82'067'883},
      {"HP from -12296.884708746536", 67108864, -12296.884708746536, 50, 83'756'889},
      {"MP from -248695", 68719476736.000015, -248695, 25, 80'767'397},
  };
  for (const auto& row : rows) ExpectPlainStepsAtMost(row, kMostWithBatchesSpent);
}

// The batches of one climb take 512 steps in all, however often a long run starts them again
// at their first size; after that, each takes a single step.
TEST(ClimbWork, BatchesStopAtTheirShare) {
  ClimbState climb{.need = 0.0, .v = 1, .stepsLeft = 1'000'000, .gain = 50};
  PlainBatches batches;
  int taken = 0;
  while (batches.Open() && taken++ < 100) {
    ASSERT_EQ(batches.Take(climb), ClimbEnd::Going);
    batches.Restart();
  }
  EXPECT_EQ(climb.plainSteps, 512);
  batches.Restart();
  ASSERT_FALSE(batches.Open());
  ASSERT_EQ(batches.Take(climb), ClimbEnd::Going);
  EXPECT_EQ(climb.plainSteps, 513);
  EXPECT_EQ(climb.stepsLeft, 1'000'000 - 513);
}

}  // namespace
}  // namespace orvane::calc
