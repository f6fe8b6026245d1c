// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/clicks.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include "tests/outcome_printer.h"

#include <set>
#include <string>
#include <vector>

using namespace orvane::calc;

namespace {

Checked<CalcOutcome> Press(Button button, std::vector<std::string> texts,
                           const Selection& selection = {}) {
  const Click& click = ClickOf(button);
  EXPECT_EQ(click.inputs.size(), texts.size()) << Index(button);
  texts.resize(click.inputs.size());
  return click.run(texts, selection);
}

// The text of the click's first assignment; a fault or a notice fails the test instead.
std::string ResultText(const Checked<CalcOutcome>& outcome) {
  if (!outcome.ok()) {
    ADD_FAILURE() << "the click met a fault";
    return "<fault>";
  }
  EXPECT_TRUE(outcome.value().notices.empty());
  if (outcome.value().assignments.empty()) {
    ADD_FAILURE() << "the click assigned nothing";
    return "<nothing>";
  }
  return outcome.value().assignments.front().text;
}

TEST(Clicks, EachButtonInItsPlace) {
  for (std::size_t i = 0; i < kButtonCount; ++i) {
    EXPECT_EQ(Index(Clicks()[i].button), i);
    EXPECT_FALSE(Clicks()[i].inputs.empty());
  }
}

TEST(Clicks, ReadTheBoxesInTheirOrder) {
  EXPECT_EQ(ResultText(Press(Button::HpFromExp, {"1000", "2000000"})), "1150");
  EXPECT_EQ(ResultText(Press(Button::MpFromExp, {"1,000", "500"})), "26");
  EXPECT_EQ(ResultText(Press(Button::ExpToTargetHp, {"1000", "1120"})), "1575000");
  EXPECT_EQ(ResultText(Press(Button::ExpToTargetMp, {"500", "600"})), "1075000");
  // Current HP, target HP, current MP, target MP.
  EXPECT_EQ(ResultText(Press(Button::ExpToTargetHpMp, {"1000", "1120", "500", "600"})), "2650000");
  // Unit, five current stats, five targets, pure HP; an unset class is the warrior.
  EXPECT_EQ(ResultText(Press(Button::PointExp,
                             {"2", "100", "", "", "", "", "103", "", "", "", "", "17000"})),
            "155025000");
  Selection rogue;
  rogue.selectedClass = 1;
  EXPECT_EQ(ResultText(Press(Button::PointExp,
                             {"1", "", "", "", "", "", "", "", "", "", "1", "13000"}, rogue)),
            "39375000");
  // Each stat box in its place: a warrior's Wis stops at 100 and its Con at 180, its Dex at 150
  // and its Str at 215, so each of these is taken in its own box and refused in the other.
  const struct {
    std::size_t box;  // index in the click's inputs
    const char* value;
    bool refused;
  } stats[] = {
      {9, "150", false}, {8, "150", true},   // target Con, target Wis
      {4, "150", false}, {3, "150", true},   // current Con, current Wis
      {6, "200", false}, {10, "200", true},  // target Str, target Dex
      {1, "200", false}, {5, "200", true},   // current Str, current Dex
  };
  for (const auto& stat : stats) {
    std::vector<std::string> texts{"1", "", "", "", "", "", "", "", "", "", "", "17000"};
    texts[stat.box] = stat.value;
    const Checked<CalcOutcome> outcome = Press(Button::PointExp, texts);
    ASSERT_TRUE(outcome.ok()) << stat.box;
    EXPECT_EQ(outcome.value().notices.empty(), !stat.refused) << "box " << stat.box;
  }
  Selection archer;
  archer.selectedSecondClass = 2;
  EXPECT_EQ(ResultText(Press(Button::AbilityExp, {"1"}, archer)), "953");
  EXPECT_EQ(ResultText(Press(Button::AexpToTarget, {"1", "2", "0"}, archer)), "953");
}

TEST(Clicks, AFaultyBoxStopsTheClickBeforeTheCalculator) {
  const struct {
    Button button;
    std::vector<std::string> texts;
    Fault fault;
  } cases[] = {
      {Button::HpFromExp, {"1e999", "0"}, Fault::Overflow},
      {Button::MpFromExp, {"0", "-1e999"}, Fault::Overflow},
      {Button::HpFromExp, {"0", "1e300"}, Fault::Overflow},
      {Button::ExpToTargetHpMp, {"0", "3e9", "0", "0"}, Fault::Overflow},
      {Button::PointExp, {"1", "256", "", "", "", "", "", "", "", "", "", ""}, Fault::Overflow},
      {Button::PointExp,
       {"0.4", "100", "", "", "", "", "103", "", "", "", "", "17000"},
       Fault::DivisionByZero},
      {Button::AbilityExp, {"-1"}, Fault::Overflow},
      // The level is read first, so its fault wins over the refusal the calculator would give.
      {Button::AexpToTarget, {"-1", "0", "-5"}, Fault::Overflow},
      {Button::AexpToTarget, {"1", "2", "1e999"}, Fault::Overflow},
  };
  for (const auto& c : cases) {
    const auto outcome = Press(c.button, c.texts);
    EXPECT_THAT(outcome, IsFault(c.fault)) << Index(c.button);
    EXPECT_EQ(ShownOutcome(outcome), (CalcOutcome{{FaultNotice(c.fault)}, {}}));
  }
}

}  // namespace
