// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/hp_from_exp.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include "tests/outcome_printer.h"
#include "tests/step_loops.h"

#include <string>
#include <vector>

using namespace orvane::calc;

namespace {

struct Spent {
  const char* what;
  double pure;
  double experience;
  int gain;
  double value;
  double left;
};

TEST(Spend, TakesEveryStepTheExperienceCovers) {
  const Spent cases[] = {
      {"three HP steps", 1000, 2000000, 50, 1150, 425000},
      {"three MP steps", 1000, 2000000, 25, 1075, 462500},
      {"one step that uses everything", 1000, 500000, 50, 1050, 0},
      {"one short of a step", 1000, 499999, 50, 1000, 499999},
      {"a free first HP step", 0, 0, 50, 50, 0},
      {"a free first MP step", 0, 0, 25, 25, 0},
      {"negative HP earns experience", -100, 0, 50, 150, 0},
      {"negative experience", 1000, -5, 50, 1000, -5},
      {"a fraction is kept", 10.5, 100000, 50, 160.5, 9250},
      {"negative HP, negative experience", -100, -60000, 50, -100, -60000},
      {"negative HP climbs out of negative experience", -100, -50000, 50, 100, 0},
      {"negative HP, a first step not covered", -100, -75000, 50, -100, -75000},
      // From far below zero the earned experience passes 2^53 before the costs come back to
      // it: the loop's own roundings, which a closed form must not claim (its vertex and the
      // checks beside it).
      {"negative HP past 2^53 of earned experience, 1", -4.5e7, 1, 50, 45000050, 0},
      {"negative HP past 2^53 of earned experience, 3", -4.5e7, 3, 50, 45000050, 4},
      {"negative MP past 2^53 of earned experience, 1", -4.5e7, 1, 25, 45000025, 0},
      {"negative MP past 2^53 of earned experience, 2", -4.5e7, 2, 25, 45000025, 4},
  };
  for (const Spent& c : cases) {
    const Checked<Reached> reached = Spend(c.pure, c.experience, c.gain);
    SCOPED_TRACE(c.what);
    EXPECT_THAT(reached, HoldsValue(SameBitsAs(Reached{c.value, c.left})));
  }
}

// The calculator must give the very doubles of the step loop, bit for bit.
void ExpectSameAsLoop(double pure, double experience, int gain) {
  const orvane::tests::Spending loop = orvane::tests::SpendLoop(pure, experience, gain);
  SCOPED_TRACE(testing::Message() << pure << ", " << experience << ", gain " << gain);
  ASSERT_FALSE(loop.overflow);
  EXPECT_THAT(Spend(pure, experience, gain),
              HoldsValue(SameBitsAs(Reached{loop.value, loop.left})));
}

TEST(Spend, ClosedFormEqualsTheStepLoop) {
  const std::vector<double> pures{-999999, -12345, -100, -51,  -50,   -49,    -1,     0,
                                  1,       49,     50,   1000, 17000, 999999, 9999999};
  const std::vector<double> experiences{
      -9999999999, -75000, -1, 0, 1, 24999, 25000, 499999, 500000, 2000000, 123456789, 9999999999};
  for (int gain : {50, 25}) {
    for (double pure : pures) {
      for (double experience : experiences) ExpectSameAsLoop(pure, experience, gain);
    }
  }
}

TEST(Spend, WorstPlainInputNeedsTensOfThousandsOfSteps) {
  ExpectSameAsLoop(-999999, 9999999999, 50);
  ExpectSameAsLoop(-999999, 9999999999, 25);
  const Checked<Reached> worst = Spend(-999999, 9999999999, 50);
  ASSERT_TRUE(worst.ok());
  EXPECT_EQ(worst.value().value, -999999 + 50.0 * 40020);
}

TEST(Spend, GivesUpOnlyWhereTheLoopNeverEndsOrOverflows) {
  // A step that changes neither the value nor what is left repeats for ever: from 0 the value
  // stops moving near 2^59, where its grid is coarser than twice the gain, and its costs stay
  // far below what a step can take from 1e300 or 9.9e99.
  const struct {
    const char* what;
    double pure, experience;
    int gain;
  } endless[] = {{"never ends, 9.9e99", 0, 9.9e99, 50},
                 {"never ends, MP", 0, 9.9e99, 25},
                 {"never ends, 1e300", 0, 1e300, 50},
                 {"never ends from a fraction", 0.5, 1e300, 50},
                 {"what is left grows past the double range", -1e300, 0, 50}};
  for (const auto& c : endless) {
    SCOPED_TRACE(c.what);
    EXPECT_THAT(Spend(c.pure, c.experience, c.gain), IsFault(Fault::Overflow));
  }
  // The cost of the first step leaves the double range.
  EXPECT_FALSE(Spend(4e305, 0, 50).ok());
  EXPECT_FALSE(Spend(-4e305, 1e308, 50).ok());
}

TEST(Spend, LongSpendingsGiveTheLoopsNumbers) {
  // More steps than any bound a loop could be given, past what a closed form covers: a
  // fraction, or experience past 2^53. The loop's own result, bit for bit.
  const struct {
    double pure, experience;
    int gain;
  } rows[] = {{1, 4e17, 50},      {0.5, 2.1e17, 50},       {0.5, 1.05e17, 25},
              {0, 1e20, 50},      {0, 1e16, 50},           {0, 1e16, 25},
              {0.5, 9e15, 50},    {0.5, 9e15, 25},         {-999999, 99999999.5, 25},
              {-4.5e7, 1e17, 50}, {-999999.5, 9.9e16, 25}, {1e15, 9e17, 50}};
  for (const auto& row : rows) {
    ExpectSameAsLoop(row.pure, row.experience, row.gain);
  }
}

TEST(Spend, LargeInputWithFewStepsStillGivesItsResult) {
  // Whole numbers beyond 2^53 cannot use the closed form, but the loop ends at once.
  EXPECT_THAT(Spend(1e20, 0, 50), HoldsValue(SameBitsAs(Reached{1e20, 0})));
  EXPECT_THAT(Spend(1e300, -1e300, 25), HoldsValue(SameBitsAs(Reached{1e300, -1e300})));
  // A fraction with a short loop.
  ExpectSameAsLoop(0.5, 1e12, 50);
}

TEST(CalcHpFromExp, FillsItsBoxesAndRenamesTheLeftOverLabel) {
  const Checked<CalcOutcome> hpResult = CalcHpFromExp(1000, 2000000);
  ASSERT_TRUE(hpResult.ok());
  const CalcOutcome& hp = hpResult.value();
  EXPECT_TRUE(hp.notices.empty());
  EXPECT_EQ(hp.assignments, (std::vector<Assignment>{{Box::LaterHp, "1150"},
                                                     {Box::LeftExp, "425000"},
                                                     {Box::LaterMp, ""},
                                                     {Caption::LeftExp, "남은경험치(H)"}}));
  const Checked<CalcOutcome> mpResult = CalcMpFromExp(1000, 2000000);
  ASSERT_TRUE(mpResult.ok());
  const CalcOutcome& mp = mpResult.value();
  EXPECT_EQ(mp.assignments, (std::vector<Assignment>{{Box::LaterMp, "1075"},
                                                     {Box::LeftExp, "462500"},
                                                     {Box::LaterHp, ""},
                                                     {Caption::LeftExp, "남은경험치(M)"}}));
}

TEST(CalcHpFromExp, PassesTheOverflowOn) {
  const auto outcome = CalcHpFromExp(0, 1e300);
  ASSERT_FALSE(outcome.ok());
  EXPECT_THAT(outcome, IsFault(Fault::Overflow));
}

}  // namespace
