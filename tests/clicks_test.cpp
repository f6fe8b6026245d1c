// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/clicks.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include "tests/outcome_printer.h"

#include <map>
#include <string>
#include <vector>

using namespace orvane::calc;

namespace {

using Texts = std::map<Box, std::string>;

// Presses a button with the given boxes filled; every other box is empty.
Checked<CalcOutcome> Press(Button button, const Texts& texts, const Selection& selection = {}) {
  // The click gets its input through this callback, so no window is needed. The lambda holds texts
  // by reference, which is enough because a map written in the call lives until the whole
  // expression ends.
  return ClickOf(button).run(
      [&texts](Box box) {
        const auto found = texts.find(box);
        return found == texts.end() ? std::string() : found->second;
      },
      selection);
}

// The text of the click's first assignment; a fault or a notice fails the test instead.
std::string ResultText(const Checked<CalcOutcome>& outcome) {
  // The fault is tested before value() is touched. Google Test's ASSERT macros need a function
  // returning void, so ADD_FAILURE records the failure and a marker text is returned, which also
  // shows up in the caller's comparison.
  if (!outcome.ok()) {
    ADD_FAILURE() << "the click met a fault";
    return "<fault>";
  }
  EXPECT_TRUE(outcome.value().notices.empty());
  // front() on an empty vector is undefined, so the empty case has to leave first.
  if (outcome.value().assignments.empty()) {
    ADD_FAILURE() << "the click assigned nothing";
    return "<nothing>";
  }
  return outcome.value().assignments.front().text;
}

TEST(Clicks, EachButtonInItsPlace) {
  // A click's position in the table has to equal its button's index, so a new button must be added
  // at the matching place in both.
  for (std::size_t i = 0; i < kButtonCount; ++i) EXPECT_EQ(Index(Clicks()[i].button), i);
}

// The order decides which box's fault is shown when several hold one.
TEST(Clicks, EachButtonReadsItsBoxesInItsOrder) {
  const struct {
    const char* name;
    Button button;
    std::vector<Box> order;
  } rows[] = {
      {"HP from experience", Button::HpFromExp, {Box::Hp, Box::CurrentExp}},
      {"MP from experience", Button::MpFromExp, {Box::Mp, Box::CurrentExp}},
      {"experience to target HP", Button::ExpToTargetHp, {Box::CurrentHp, Box::TargetHp}},
      {"experience to target MP", Button::ExpToTargetMp, {Box::CurrentMp, Box::TargetMp}},
      {"experience to both targets",
       Button::ExpToTargetHpMp,
       {Box::CurrentHp, Box::TargetHp, Box::CurrentMp, Box::TargetMp}},
      {"stat points",
       Button::PointExp,
       {Box::PointUnit, Box::CurrentStr, Box::CurrentInt, Box::CurrentWis, Box::CurrentCon,
        Box::CurrentDex, Box::TargetStr, Box::TargetInt, Box::TargetWis, Box::TargetCon,
        Box::TargetDex, Box::PointHp}},
      {"one ability level", Button::AbilityExp, {Box::AbilityLevel}},
      {"ability experience to a target",
       Button::AexpToTarget,
       {Box::CurrentLevel, Box::TargetLevel, Box::HadAexp}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReadOrder(ClickOf(row.button)), row.order);
  }
}

TEST(Clicks, EachBoxIsTakenForItsOwnValue) {
  // The HP and MP figures fit a price of 500 times the current value for each step of 50 HP or 25
  // MP. From 1000 to 1120 HP takes three steps: 500 * (1000 + 1050 + 1100) = 1575000. The text
  // "1,000" counts as 1, as reading stops at the comma: one step costs 500 and gives 26. For stat
  // points, 3 points in lots of 2 make lots of 2 and 1, each starting again from 17000 HP:
  // 103650000 + 51375000 = 155025000.
  const struct {
    const char* name;
    Button button;
    Texts texts;
    const char* result;
  } rows[] = {
      {"HP from experience",
       Button::HpFromExp,
       {{Box::Hp, "1000"}, {Box::CurrentExp, "2000000"}},
       "1150"},
      {"MP from experience",
       Button::MpFromExp,
       {{Box::Mp, "1,000"}, {Box::CurrentExp, "500"}},
       "26"},
      {"target HP",
       Button::ExpToTargetHp,
       {{Box::CurrentHp, "1000"}, {Box::TargetHp, "1120"}},
       "1575000"},
      {"target MP",
       Button::ExpToTargetMp,
       {{Box::CurrentMp, "500"}, {Box::TargetMp, "600"}},
       "1075000"},
      {"both targets",
       Button::ExpToTargetHpMp,
       {{Box::CurrentHp, "1000"},
        {Box::TargetHp, "1120"},
        {Box::CurrentMp, "500"},
        {Box::TargetMp, "600"}},
       "2650000"},
      {"both targets, MP only",
       Button::ExpToTargetHpMp,
       {{Box::CurrentMp, "500"}, {Box::TargetMp, "610"}},
       "1375000"},
      {"stat points, unset class is the warrior",
       Button::PointExp,
       {{Box::PointUnit, "2"},
        {Box::CurrentStr, "100"},
        {Box::TargetStr, "103"},
        {Box::PointHp, "17000"}},
       "155025000"},
      {"one ability level", Button::AbilityExp, {{Box::AbilityLevel, "1"}}, "0"},
      {"ability experience to a target, nothing chosen",
       Button::AexpToTarget,
       {{Box::CurrentLevel, "1"}, {Box::TargetLevel, "2"}},
       ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ResultText(Press(row.button, row.texts)), row.result);
  }
  // The rows above leave the class unset; from here on the selection must reach the calculator
  // too. The rogue's figure is six steps of 50 HP from 13000: 500 * (13000 + 13050 + ... + 13250)
  // = 39375000.
  Selection rogue;
  rogue.selectedClass = 1;
  EXPECT_EQ(ResultText(Press(
                Button::PointExp,
                {{Box::PointUnit, "1"}, {Box::TargetDex, "1"}, {Box::PointHp, "13000"}}, rogue)),
            "39375000");
  // With no second class, the same two clicks gave "0" and an empty text above.
  Selection archer;
  archer.selectedSecondClass = 2;
  EXPECT_EQ(ResultText(Press(Button::AbilityExp, {{Box::AbilityLevel, "1"}}, archer)), "953");
  EXPECT_EQ(ResultText(Press(Button::AexpToTarget,
                             {{Box::CurrentLevel, "1"}, {Box::TargetLevel, "2"}}, archer)),
            "953");
  // The A.EXP box holds a Number, not a byte like the level boxes beside it: 1000 is no
  // overflow.
  Selection gladiator;
  // The level 10 total of 274455 less the 1000 already held leaves 273455.
  gladiator.selectedSecondClass = 1;
  EXPECT_EQ(
      ResultText(Press(Button::AexpToTarget,
                       {{Box::CurrentLevel, "1"}, {Box::TargetLevel, "10"}, {Box::HadAexp, "1000"}},
                       gladiator)),
      "273455");
}

// A warrior's Wis stops at 100 and its Con at 180, its Dex at 150 and its Str at 215, so each
// value is taken in its own box and refused in the other.
TEST(Clicks, EachStatBoxIsHeldToItsOwnCap) {
  const struct {
    Box box;
    const char* value;
    bool refused;
  } rows[] = {
      {Box::TargetCon, "150", false},  {Box::TargetWis, "150", true},
      {Box::CurrentCon, "150", false}, {Box::CurrentWis, "150", true},
      {Box::TargetStr, "200", false},  {Box::TargetDex, "200", true},
      {Box::CurrentStr, "200", false}, {Box::CurrentDex, "200", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "box " << Index(row.box) << " = " << row.value);
    // Only one stat box is filled, so a refusal can come from no other stat. The unit and HP are
    // given because the click reads them as well.
    const Checked<CalcOutcome> outcome = Press(
        Button::PointExp, {{Box::PointUnit, "1"}, {row.box, row.value}, {Box::PointHp, "17000"}});
    // HoldsValue also demands that the click met no fault: a value above its cap is refused with
    // two notices, while one that does not fit a byte is a fault, as the next test shows. Only the
    // number of notices is checked.
    EXPECT_THAT(outcome, HoldsValue(testing::Field(&CalcOutcome::notices,
                                                   testing::SizeIs(row.refused ? 2 : 0))));
  }
}

TEST(Clicks, AFaultyBoxStopsTheClickBeforeTheCalculator) {
  // Faults arise at different stages. 1e999 does not fit a double at all, while 1e300 does and
  // fails only for the number of steps it would buy. 3e9 is above 2147483647, the largest signed
  // 32-bit value, and a byte takes 0 to 255, so both 256 and -1 fail. A unit of 0.4 reads well but
  // rounds to 0 and is then divided by.
  const struct {
    const char* name;
    Button button;
    Texts texts;
    Fault fault;
  } rows[] = {
      {"pure HP beyond the double range", Button::HpFromExp, {{Box::Hp, "1e999"}}, Fault::Overflow},
      {"experience beyond the double range",
       Button::MpFromExp,
       {{Box::CurrentExp, "-1e999"}},
       Fault::Overflow},
      {"more steps than the spending loop takes",
       Button::HpFromExp,
       {{Box::CurrentExp, "1e300"}},
       Fault::Overflow},
      {"a difference beyond 32 bits",
       Button::ExpToTargetHpMp,
       {{Box::TargetHp, "3e9"}},
       Fault::Overflow},
      {"a stat beyond a byte",
       Button::PointExp,
       {{Box::PointUnit, "1"}, {Box::CurrentStr, "256"}},
       Fault::Overflow},
      {"a unit that rounds to 0",
       Button::PointExp,
       {{Box::PointUnit, "0.4"},
        {Box::CurrentStr, "100"},
        {Box::TargetStr, "103"},
        {Box::PointHp, "17000"}},
       Fault::DivisionByZero},
      {"a level beyond a byte", Button::AbilityExp, {{Box::AbilityLevel, "-1"}}, Fault::Overflow},
      // The level is read first, so its fault wins over the refusal the calculator would give.
      {"a level read before the experience",
       Button::AexpToTarget,
       {{Box::CurrentLevel, "-1"}, {Box::HadAexp, "-5"}},
       Fault::Overflow},
      {"ability experience beyond the double range",
       Button::AexpToTarget,
       {{Box::CurrentLevel, "1"}, {Box::TargetLevel, "2"}, {Box::HadAexp, "1e999"}},
       Fault::Overflow},
      // The first box that meets a fault decides: the target's 32-bit overflow is never reached.
      {"the first faulty box wins",
       Button::ExpToTargetHp,
       {{Box::CurrentHp, "1e999"}, {Box::TargetHp, "3e9"}},
       Fault::Overflow},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // IsFault expects a fault, so an outcome that merely carries a refusal notice fails the row.
    EXPECT_THAT(Press(row.button, row.texts), IsFault(row.fault));
  }
}

// What a user reads when a click meets a fault: one box, with the program's title, the stop
// icon and no change to any box.
TEST(Clicks, AFaultIsShownAsItsOwnNoticeAlone) {
  const Notice overflow{"값이 너무 커서 계산할 수 없습니다", "Orvane", NoticeIcon::Critical};
  const Notice byZero{"0으로 나눌 수 없습니다", "Orvane", NoticeIcon::Critical};
  // The expected outcomes name no assignments, so a fault has to leave that list empty.
  EXPECT_EQ(ShownOutcome(Fault::Overflow), (CalcOutcome{.notices = {overflow}}));
  EXPECT_EQ(ShownOutcome(Fault::DivisionByZero), (CalcOutcome{.notices = {byZero}}));
}

}  // namespace
