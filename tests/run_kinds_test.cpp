// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Each kind of run of the climb on its own, against the step loop: from a table of states, the
// kind takes the run or refuses it as written out, and where it takes one, need and v after
// its steps have the loop's bits.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "calc/climb.h"
#include "calc/climb_by_runs.h"
#include "calc/climb_state.h"
#include "calc/game_rules.h"
#include "calc/rounded_run.h"
#include "calc/same_cost_run.h"
#include "calc/steady_run.h"
#include "calc/still_run.h"
#include "tests/matchers.h"
#include "tests/step_loops.h"

namespace orvane::calc {
namespace {

constexpr std::int64_t kClimbing = 1'000'000;  // steps left, climbing
constexpr std::int64_t kSpending = INT64_MAX;  // spending has no count of steps

struct Row {
  const char* name;
  double need;
  double v;
  int gain;
  std::int64_t left;
  bool spending;
  std::int64_t atLeast;  // the steps the run takes; 0: the kind refuses it
};

// The step loop takes at most this many steps for a check: far more than a run needs to show
// its pattern.
constexpr std::int64_t kMostLoopSteps = 2'000'000;

// At other rules, other costs per point and gains, the same states need not give a run; where
// one does, its need and v after its steps are the loop's at that rule.
template <typename Kind>
void ExpectTheLoopsBitsAtOtherRules(const Row& row) {
  for (const int cost : {250, 300, 512, 999, 1000}) {
    for (const int gain : {1, 3, 25, 50, 64}) {
      SCOPED_TRACE(testing::Message() << "cost " << cost << ", gain " << gain);
      const ClimbState climb{.need = row.need,
                             .v = row.v,
                             .stepsLeft = row.left,
                             .gain = gain,
                             .spending = row.spending,
                             .cost = cost};
      const auto run = Kind::From(climb, cost * row.v);
      if (!run) continue;
      const std::int64_t last = std::min(run->StepsInNeedBinade(), std::int64_t{200'000});
      for (const std::int64_t k : {std::int64_t{1}, last / 2, last}) {
        const tests::Loop loop = tests::ClimbLoop(row.need, row.v, gain, k, cost);
        ASSERT_FALSE(loop.overflow) << "after " << k << " steps";
        EXPECT_THAT(run->NeedAfter(k), SameBitsAs(*loop.need)) << "after " << k << " steps";
        EXPECT_THAT(run->ValueAfter(k), SameBitsAs(loop.value)) << "after " << k << " steps";
      }
    }
  }
}

template <typename Kind>
void ExpectLikeTheLoop(std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectTheLoopsBitsAtOtherRules<Kind>(row);
    const ClimbState climb{.need = row.need,
                           .v = row.v,
                           .stepsLeft = row.left,
                           .gain = row.gain,
                           .spending = row.spending};
    const auto run = Kind::From(climb, kCostPerPoint * row.v);
    ASSERT_EQ(run.has_value(), row.atLeast > 0);
    if (!run) continue;
    const std::int64_t taken = run->StepsInNeedBinade();
    EXPECT_GE(taken, row.atLeast);
    EXPECT_LE(taken, run->Length());
    const std::int64_t last = std::min(taken, kMostLoopSteps);
    for (const std::int64_t k : {std::int64_t{0}, std::int64_t{1}, last / 2, last}) {
      const tests::Loop loop = tests::ClimbLoop(row.need, row.v, row.gain, k);
      ASSERT_FALSE(loop.overflow) << "after " << k << " steps";
      EXPECT_THAT(run->NeedAfter(k), SameBitsAs(*loop.need)) << "after " << k << " steps";
      EXPECT_THAT(run->ValueAfter(k), SameBitsAs(loop.value)) << "after " << k << " steps";
    }
  }
}

TEST(StillRun, LeavesNeedWhereTheLoopDoesAndRefusesCostsThatWouldMoveIt) {
  ExpectLikeTheLoop<StillRun>({
      {"costs far under half of need's grid, v to its binade's top", 1e25, 1e6, 50, kClimbing,
       false, 972},
      {"spending, with experience left", -1e25, 1e6, 50, kSpending, true, 972},
      {"v on a grid of 2, the whole climb", 1e35, 0x1p53, 50, kClimbing, false, kClimbing},
      {"a cost at half of need's grid", 1e17, 1e6, 50, kClimbing, false, 0},
      {"need a power of two, costs toward zero: a quarter of its grid", 0x1p122, -0x1p60, 50,
       kClimbing, false, 0},
      {"spending with less than nothing left", 1e25, 1e6, 50, kSpending, true, 0},
  });
}

TEST(SteadyRun, SumsEvenlySteppedCostsAndTheirTiesAsTheLoopDoes) {
  ExpectLikeTheLoop<SteadyRun>({
      {"costs on need's grid", 1e15, 1e6, 50, kClimbing, false, 972},
      {"HP: every other cost a tie", 1e17, 1e6, 50, kClimbing, false, 972},
      {"MP: a tie every four costs", 1e17, 1e6, 25, kClimbing, false, 1944},
      {"need below zero, shrinking", -1e17, 1e6 + 0.5, 25, kClimbing, false, 1944},
      {"costs an odd number of grid points apart, the first a tie", 1e18, 4e13 + 0.5, 25, kClimbing,
       false, 0},
      {"v on a grid coarser than 1", 1e18, 0x1p54, 50, kClimbing, false, 0},
      {"need too large for units of the costs' grid", 1e25, 1e6, 50, kClimbing, false, 0},
  });
}

TEST(RoundedRun, SumsRoundedCostsAsTheLoopDoesUpToTheFirstNearHalfway) {
  ExpectLikeTheLoop<RoundedRun>({
      {"MP costs in the 2^55 binade, v rising toward zero", 1e18, -128e12, 25, kClimbing, false, 6},
      {"MP costs in the 2^55 binade, v rising", 1e18, 1e14, 25, kClimbing, false, 3},
      {"the gain rounded by v's grid", 1e20, 0x1p54, 25, kClimbing, false, 5},
      {"costs an odd number of grid points apart", 1e18, 4e13 + 0.5, 25, kClimbing, false, 7},
      {"costs far under need's grid", -1e25, 1e6, 50, kSpending, true, 972},
      {"need's grid under four of the costs'", 1e9, 1e6, 50, kClimbing, false, 0},
      {"v no longer moves", 1e25, 0x1p60, 50, kClimbing, false, 0},
  });
}

// The climb takes the step that ends a run near halfway plainly, straight after the run; a run
// that ends for another reason says so.
TEST(RoundedRun, SaysWhetherAStepNearHalfwayEndsIt) {
  const ClimbState nearHalfway{.need = 1e18, .v = -128e12, .stepsLeft = kClimbing, .gain = 25};
  const auto cut = RoundedRun::From(nearHalfway, kCostPerPoint * nearHalfway.v);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->Length(), 13);
  EXPECT_TRUE(cut->EndsNearHalfway());

  const ClimbState farUnder{
      .need = -1e25, .v = 1e6, .stepsLeft = kSpending, .gain = 50, .spending = true};
  const auto whole = RoundedRun::From(farUnder, kCostPerPoint * farUnder.v);
  ASSERT_TRUE(whole.has_value());
  EXPECT_FALSE(whole->EndsNearHalfway());
}

TEST(SameCostRun, RepeatsOneRoundedCostAsTheLoopDoes) {
  ExpectLikeTheLoop<SameCostRun>({
      {"HP, v past 2^57", 1e25, 0x1p60, 50, kClimbing, false, 16207},
      {"MP, v past 2^56", 1e25, 0x1p60 + 512, 25, kClimbing, false, 16207},
      {"spending", -1e25, 0x1p60, 50, kSpending, true, 570},
      {"the cost halfway between two of need's grid points", 0x1.8p115, 0x1p60, 50, kClimbing,
       false, kClimbing},
      {"v still moves", 1e25, 1e6, 50, kClimbing, false, 0},
  });
}

// A guard of each kind, each found missing by a fault put in on purpose that every other test
// let through: the climb by runs against the loop, on the input that shows it.
TEST(RunKinds, EachGuardHoldsItsWitness) {
  const struct {
    const char* name;
    double need, start;
    int gain;
    std::int64_t steps;
    bool byRunsAlone;  // steps too few for Climb to take runs
  } climbs[] = {
      // The first cost exactly half of need's grid: a tie that moves need, not a still run.
      {"a still run's bound is a cost short of half of need's grid", 0x1p73 + 0x1p21, -2097.152, 50,
       40, true},
      // One cost at every step, halfway between two of need's grid points: the first tie goes
      // to even from need's own count, the later ones by the cost's.
      {"the first tie of one cost rounds from need's count", 9.4447329657398294e21,
       3.219786623273174e18, 50, 1224, true},
      {"the later ties of one cost round by the cost's count", 0x1.8p114, 0x1.8p60, 50, 5000,
       false},
  };
  for (const auto& row : climbs) {
    SCOPED_TRACE(row.name);
    const tests::Loop loop = tests::ClimbLoop(row.need, row.start, row.gain, row.steps);
    const Checked<Accumulator> got = row.byRunsAlone
                                         ? ClimbByRuns(row.need, row.start, row.gain, row.steps)
                                         : Climb(row.need, row.start, row.gain, row.steps);
    ASSERT_FALSE(loop.overflow);
    ASSERT_THAT(got, HoldsValue(testing::_));
    EXPECT_THAT(*got.value(), SameBitsAs(*loop.need));
  }
  const struct {
    const char* name;
    double pure, experience;
    int gain;
  } spendings[] = {
      // Less than nothing left covers no step: the loop takes none.
      {"a run of rounded costs takes only covered steps", 1e16, -1e22, 50},
      {"a run of one cost takes only covered steps", 1e18, -1e30, 50},
  };
  for (const auto& row : spendings) {
    SCOPED_TRACE(row.name);
    const tests::Spending loop = tests::SpendLoop(row.pure, row.experience, row.gain);
    const Checked<Reached> got = SpendByRuns(row.pure, row.experience, row.gain);
    ASSERT_FALSE(loop.overflow);
    ASSERT_TRUE(got.ok());
    EXPECT_THAT(got.value().value, SameBitsAs(loop.value));
    EXPECT_THAT(got.value().left, SameBitsAs(loop.left));
  }
}

}  // namespace
}  // namespace orvane::calc
