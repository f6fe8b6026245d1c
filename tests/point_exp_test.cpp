// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/point_exp.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include "tests/outcome_printer.h"

#include <string>
#include <vector>

using namespace orvane::calc;

namespace {

// Closes every refusal: Refused appends it after the notice that names the problem, so a refusal
// is two notices in this order.
const Notice kAgain{"다시 입력해주세요", {}, NoticeIcon::None};

// A refusal also assigns an empty text to the PointExp box, so an earlier result can't stay beside
// the error.
CalcOutcome Refused(const char* text, const char* title) {
  return CalcOutcome{
      .notices = {Notice{.text = text, .title = title, .icon = NoticeIcon::Critical}, kAgain},
      .assignments = {{Box::PointExp, ""}}};
}
// Success carries no notices, only the box's text. An empty text here means that nothing had to be
// bought, and differs from a refusal by the missing notices.
CalcOutcome Shows(const char* text) { return CalcOutcome{.assignments = {{Box::PointExp, text}}}; }

// The titles of these refusals differ in small ways ("Error!", "Error", "ERROR", "No.!"). The
// whole outcome is compared, so they have to stay exactly as written.
const CalcOutcome kCaps =
    Refused("각 직업의 포인트를 확인해 주세요. 최대치가 넘은것이 있습니다", "Error!");
const CalcOutcome kLowering = Refused("이런.... 포인트를 줄일순 없습니다!", "Error!");
const CalcOutcome kBaseHp =
    Refused("승급기본체력보다 작은 값을 입력하면 안됩니다(설사 후득했다고 하더라도, 그건 안됩니다)",
            "Error");
const CalcOutcome kNoUnit =
    Refused("반드시 몇개로 나눠서 포인트를 살것인지를 명시해 주셔야 합니다.", "No.!");
const CalcOutcome kNegativeUnit = Refused("음수는 안됩니다", "ERROR");
// A chunk has to come to a whole number of steps. At 6 steps per Str point, a unit of 1.2 gives
// 7.2 steps and is refused, while 1.5 gives 9.
const CalcOutcome kWholeSteps =
    Refused("몇개씩 끊어서 사실지는 정수나 0.5 단위로 입력해 주세요", "Error");

struct Case {
  const char* what;
  int classIndex;
  double pureHp;
  // Points bought per chunk. It need not be whole.
  double unit;
  // Str comes first; stats left out of a short list are 0.
  StatPoints current;
  StatPoints target;
  CalcOutcome outcome;
};

// Each chunk climbs again from pureHp, so smaller chunks cost less. Six steps from 17000 cost 500
// * (17000 + 17050 + ... + 17250) = 51375000, and twelve cost 103650000; 3 points in chunks of 2
// are one of each, 155025000. With unit 1.5, 4 points are divided by the rounded unit 2, but each
// of the 2 chunks has 1.5 * 6 = 9 steps.
TEST(CalcPointExp, PricesChunksAsClimbsFromThePureHp) {
  const Case cases[] = {
      {"3 Str points in chunks of 2: a chunk of 12 steps and one of 6",
       0,
       17000,
       2,
       {100},
       {103},
       Shows("155025000")},
      {"unit 1.5 rounds to 2 chunks of 9 steps", 0, 17000, 1.5, {100}, {104}, Shows("154800000")},
      {"unit 1: a climb per point", 0, 17000, 1, {100}, {102}, Shows("102750000")},
      {"fewer points than the unit: one climb", 0, 17000, 10, {100}, {103}, Shows("156825000")},
      {"a multiple of the unit: no last chunk", 0, 17000, 3, {100}, {106}, Shows("313650000")},
      {"nothing to raise empties the box", 2, 12000, 1, {100, 100}, {100, 100}, Shows("")},
      {"target 0 leaves a stat out", 0, 17000, 1, {10, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, Shows("")},
      {"caps are inclusive",
       0,
       17000,
       500,
       {215, 100, 100, 180, 150},
       {215, 100, 100, 180, 150},
       Shows("")},
      {"base HP is inclusive", 4, 16000, 1, {}, {}, Shows("")},
      {"a unit far above the points", 0, 17000, 1e9, {0}, {1}, Shows("51375000")},
      {"unit 0.6 with nothing due", 0, 17000, 0.6, {}, {}, Shows("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THAT(CalcPointExp(c.classIndex, c.pureHp, c.unit, c.current, c.target),
                HoldsValue(c.outcome));
  }
}

// The order held here is caps, lowering, base HP, then the unit. Several rows break two rules at
// once, and moving a check would change which refusal they get.
TEST(CalcPointExp, ReportsOnlyTheFirstFailingCheck) {
  const Case cases[] = {
      {"a current value above its cap", 0, 17000, 1, {216}, {}, kCaps},
      {"a target above its cap", 0, 17000, 1, {}, {0, 101}, kCaps},
      {"caps before a negative unit", 0, 17000, -1, {216}, {}, kCaps},
      {"caps of the chosen class", 1, 13000, 1, {}, {0, 0, 0, 0, 216}, kCaps},
      {"lowering", 0, 17000, 1, {10}, {5}, kLowering},
      {"lowering by one point", 0, 17000, 1, {0, 0, 0, 0, 10}, {0, 0, 0, 0, 9}, kLowering},
      {"lowering before the base HP", 0, 0, 1, {10}, {5}, kLowering},
      {"an empty HP box", 0, 0, 1, {}, {}, kBaseHp},
      {"just below the base HP", 0, 16999.5, 1, {}, {}, kBaseHp},
      {"base HP before the unit", 2, 11999, 0, {}, {}, kBaseHp},
      {"no unit", 3, 13000, 0, {}, {}, kNoUnit},
      {"a negative unit", 3, 13000, -2, {}, {}, kNegativeUnit},
      {"a unit with no whole steps", 0, 17000, 1.2, {100}, {103}, kWholeSteps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THAT(CalcPointExp(c.classIndex, c.pureHp, c.unit, c.current, c.target),
                HoldsValue(c.outcome));
  }
}

// The five classes as the game has them: each stat's cap is accepted and one more is refused,
// for current and target values alike, and the base HP is accepted while just below it is not.
TEST(CalcPointExp, HoldsEachClassToItsOwnCapsAndBaseHp) {
  const struct {
    const char* name;
    double baseHp;
    StatPoints caps;  // Str, Int, Wis, Con, Dex
  } classes[] = {
      {"전사", 17000, {215, 100, 100, 180, 150}},   {"도적", 13000, {180, 100, 100, 150, 215}},
      {"마법사", 12000, {100, 215, 180, 150, 100}}, {"성직자", 13000, {100, 180, 215, 150, 100}},
      {"무도가", 16000, {180, 150, 100, 215, 100}},
  };
  // The index picks the class in CalcPointExp and the row here, so the rows must keep the order of
  // the class indices.
  for (int classIndex = 0; classIndex < 5; ++classIndex) {
    const auto& row = classes[classIndex];
    SCOPED_TRACE(row.name);
    EXPECT_THAT(CalcPointExp(classIndex, row.baseHp, 1, {}, {}), HoldsValue(Shows("")));
    // Half a point is enough to be refused, so the HP is compared without rounding.
    EXPECT_THAT(CalcPointExp(classIndex, row.baseHp - 0.5, 1, {}, {}), HoldsValue(kBaseHp));
    // Every stat at its cap at once; the base HP passes before the unit is looked at.
    EXPECT_THAT(CalcPointExp(classIndex, row.baseHp, 0, row.caps, row.caps), HoldsValue(kNoUnit));
    for (int stat = 0; stat < 5; ++stat) {
      SCOPED_TRACE(testing::Message() << "stat " << stat);
      StatPoints above = row.caps;
      ++above[stat];
      // Going from one above the cap down to the cap is also a lowering, so this holds the caps
      // check ahead of that one too.
      EXPECT_THAT(CalcPointExp(classIndex, row.baseHp, 1, above, row.caps), HoldsValue(kCaps));
      EXPECT_THAT(CalcPointExp(classIndex, row.baseHp, 1, {}, above), HoldsValue(kCaps));
    }
  }
}

// These inputs pass the checks that give notices and fail in the arithmetic, so the result is a
// fault and no CalcOutcome.
TEST(CalcPointExp, UnitFaultsAreValues) {
  const StatPoints current{100};
  const StatPoints target{103};
  // The unit is rounded before it divides the points, with halves going to even: 0.5 becomes 0, as
  // 0.4 does.
  EXPECT_THAT(CalcPointExp(0, 17000, 0.5, current, target), IsFault(Fault::DivisionByZero));
  EXPECT_THAT(CalcPointExp(0, 17000, 0.4, current, target), IsFault(Fault::DivisionByZero));
  EXPECT_THAT(CalcPointExp(0, 17000, 9e99, current, target), IsFault(Fault::Overflow));
  // The first step's cost, 500 * 1e306, is already past the largest double.
  EXPECT_THAT(CalcPointExp(0, 1e306, 1, current, target), IsFault(Fault::Overflow));
}

}  // namespace
