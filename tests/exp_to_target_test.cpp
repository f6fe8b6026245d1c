// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/exp_to_target.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include "tests/outcome_printer.h"
#include "tests/step_loops.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/climb.h"

using namespace orvane::calc;

namespace {

// Checks the experience needed to climb from a current HP or MP to a target, first as the text a
// click puts in its box or the notice it refuses with, then as sums compared bit for bit with a
// plain step loop. A step costs 500 times the value it starts from and adds 50 HP or 25 MP, so HP
// 1000 to 1120 takes three steps: 500000 + 525000 + 550000 = 1575000. Shows and Refuses build the
// outcomes the tables expect, and the last tests cover the limits where a fault is due.
const Notice kHpRefusal{"목표체력이 현재체력보다 낮을 수는 없습니다", {}, NoticeIcon::None};
const Notice kMpRefusal{"목표마력이 현재마력보다 낮을 수는 없습니다", {}, NoticeIcon::None};
const Notice kBothRefusal{
    "목표체력이나 목표마력이 현재체력 또는 현재마력보다 낮을 수는 없습니다", {}, NoticeIcon::None};

CalcOutcome Shows(const char* text) { return CalcOutcome{.assignments = {{Box::NeededExp, text}}}; }
CalcOutcome Refuses(const Notice& notice) { return CalcOutcome{.notices = {notice}}; }

TEST(CalcExpToTarget, OneValue) {
  const struct {
    const char* what;
    bool hp;
    double current, target;
    CalcOutcome outcome;
  } cases[] = {
      {"a remainder adds a step", true, 1000, 1120, Shows("1575000")},
      {"exact steps", true, 1000, 1100, Shows("1025000")},
      {"MP, exact", false, 500, 600, Shows("1075000")},
      {"MP, a remainder", false, 500, 610, Shows("1375000")},
      {"no step empties the box", true, 1000, 1000, Shows("")},
      {"empty boxes read as 0", false, 0, 0, Shows("")},
      {"a half difference rounds to 0", true, 1000, 1000.5, Shows("")},
      {"1.5 rounds to 2", true, 1000, 1001.5, Shows("500000")},
      {"50.5 rounds to 50", true, 1000, 1050.5, Shows("500000")},
      {"50.6 rounds to 51", true, 1000, 1050.6, Shows("1025000")},
      {"a free step shows 0", true, 0, 50, Shows("0")},
      {"negative pure HP", true, -100, 100, Shows("-50000")},
      {"a fraction carries", true, 0.5, 50.5, Shows("250")},
      {"the largest plain difference", true, -999999, 9999999, Shows("494997360000000")},
      {"a lower target", true, 1120, 1000, Refuses(kHpRefusal)},
      {"a lower MP target", false, 600, 599.9, Refuses(kMpRefusal)},
  };
  for (const auto& c : cases) {
    // The target is compared before the difference is rounded: 599.9 against 600 is refused,
    // although a difference of -0.1 would round to 0 steps.
    const auto outcome =
        c.hp ? CalcExpToTargetHp(c.current, c.target) : CalcExpToTargetMp(c.current, c.target);
    SCOPED_TRACE(c.what);
    EXPECT_THAT(outcome, HoldsValue(c.outcome));
  }
}

// The two phases add up in one sum: 1575000 for HP and 1075000 for MP give 2650000. A phase
// without a step adds nothing, and the box is emptied only when neither has one.
TEST(CalcExpToTarget, BothValues) {
  const struct {
    const char* what;
    double currentHp, currentMp, targetHp, targetMp;
    CalcOutcome outcome;
  } cases[] = {
      {"both phases", 1000, 500, 1120, 600, Shows("2650000")},
      {"only MP moves", 1000, 500, 1000, 600, Shows("1075000")},
      {"nothing moves", 1000, 500, 1000, 500, Shows("")},
      {"MP refused", 1000, 600, 1120, 500, Refuses(kBothRefusal)},
      {"HP refused", 1120, 500, 1000, 600, Refuses(kBothRefusal)},
  };
  for (const auto& c : cases) {
    const auto outcome = CalcExpToTargetHpMp(c.currentHp, c.currentMp, c.targetHp, c.targetMp);
    SCOPED_TRACE(c.what);
    EXPECT_THAT(outcome, HoldsValue(c.outcome));
  }
}

TEST(CalcExpToTarget, DifferenceBeyond32BitsOverflows) {
  // 3e9 is past 2147483647, the largest signed 32-bit number. In the MP case below, the difference
  // of 2e308 is already infinite as a double.
  EXPECT_THAT(CalcExpToTargetHp(0, 3e9), IsFault(Fault::Overflow));
  EXPECT_THAT(CalcExpToTargetMp(-1e308, 1e308), IsFault(Fault::Overflow));
  // A lower MP target refuses before the HP climb past 32 bits is reckoned: the refusal, not
  // the overflow, is what the click shows.
  EXPECT_THAT(CalcExpToTargetHpMp(0, 10, 3e9, 5), HoldsValue(Refuses(kBothRefusal)));
  EXPECT_THAT(CalcExpToTargetHpMp(0, 0, 3e9, 5), IsFault(Fault::Overflow));
}

TEST(TargetPhase, ClosedFormEqualsTheStepLoop) {
  const std::vector<double> starts{-999999, -1234, -100, -26, -25, 0, 1, 500, 1000, 9999999};
  const std::vector<double> differences{0, 1, 24, 25, 26, 49, 50, 51, 999, 123457, 10999998};
  const std::vector<Accumulator> needs{std::nullopt, 0.0, -7.0, 2423994950000.0};
  for (int gain : {50, 25}) {
    for (double start : starts) {
      for (double difference : differences) {
        for (const Accumulator& need : needs) {
          const auto fast = TargetPhase(need, start, start + difference, gain);
          // A remainder costs a whole step: a difference of 51 at gain 50 gives 1.02, so 2 steps,
          // and at gain 25 it gives 2.04, so 3.
          const double steps = std::ceil(RoundHalfEven(difference) / gain);
          const orvane::tests::Loop slow =
              orvane::tests::ClimbLoop(need, start, gain, static_cast<std::int64_t>(steps));
          ASSERT_FALSE(slow.overflow);
          EXPECT_THAT(fast, HoldsValue(SameBitsAs(slow.need))) << start << " + " << difference;
        }
      }
    }
  }
}

TEST(Climb, FallsBackToTheLoopBeyondExactWholeNumbers) {
  // A fractional start cannot use the closed form; the loop's own rounding decides.
  const orvane::tests::Loop fractional = orvane::tests::ClimbLoop(std::nullopt, 0.1, 50, 3);
  ASSERT_FALSE(fractional.overflow);
  EXPECT_THAT(Climb(std::nullopt, 0.1, 50, 3), HoldsValue(SameBitsAs(fractional.need)));
  // Totals beyond 2^53 are summed step by step, with the loop's roundings.
  const Accumulator big = 9007199254740000.0;
  // The sum starts 992 below 2^53 and the first step costs 3 * 500 = 1500, so the very first
  // addition passes the limit.
  const orvane::tests::Loop past = orvane::tests::ClimbLoop(big, 3, 50, 4);
  ASSERT_FALSE(past.overflow);
  EXPECT_THAT(Climb(big, 3, 50, 4), HoldsValue(SameBitsAs(past.need)));
  // One step from 1e306 costs 5e308, more than the largest double of about 1.8e308.
  EXPECT_THAT(Climb(std::nullopt, 1e306, 50, 1), IsFault(Fault::Overflow));
}

}  // namespace
