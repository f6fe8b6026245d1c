#include "calc/clicks.h"

#include <gtest/gtest.h>

#include "tests/outcome_printer.h"

#include <set>
#include <string>
#include <vector>

namespace {

Checked<CalcOutcome> Press(std::string_view button, std::vector<std::string> texts,
                           const Selection& selection = {}) {
  const Click* click = FindClick(button);
  EXPECT_NE(click, nullptr) << button;
  EXPECT_EQ(click->inputs.size(), texts.size()) << button;
  return click->run(texts, selection);
}

std::string ResultText(const Checked<CalcOutcome>& outcome) {
  EXPECT_TRUE(outcome.ok());
  EXPECT_TRUE(outcome.value().notices.empty());
  return outcome.value().assignments.at(0).text;
}

TEST(Clicks, EightButtonsEachReadingItsOwnBoxes) {
  EXPECT_EQ(Clicks().size(), 8u);
  std::set<std::string_view> buttons;
  for (const Click& click : Clicks()) {
    EXPECT_TRUE(buttons.insert(click.button).second) << click.button;
    EXPECT_FALSE(click.inputs.empty());
  }
  EXPECT_EQ(FindClick("cmd_none"), nullptr);
}

TEST(Clicks, ReadTheBoxesInTheirOrder) {
  EXPECT_EQ(ResultText(Press("cmd_체력계산", {"1000", "2000000"})), "1150");
  EXPECT_EQ(ResultText(Press("cmd_마력계산", {"1,000", "500"})), "26");
  EXPECT_EQ(ResultText(Press("cmd_obj_체력계산", {"1000", "1120"})), "1575000");
  EXPECT_EQ(ResultText(Press("cmd_obj_마력계산", {"500", "600"})), "1075000");
  // Current HP, target HP, current MP, target MP.
  EXPECT_EQ(ResultText(Press("cmd_obj_체마계산", {"1000", "1120", "500", "600"})), "2650000");
  // Unit, five current stats, five targets, pure HP; an unset class is the warrior.
  EXPECT_EQ(ResultText(Press("cmd_point_cal",
                             {"2", "100", "", "", "", "", "103", "", "", "", "", "17000"})),
            "155025000");
  Selection rogue;
  rogue.selectedClass = 1;
  EXPECT_EQ(ResultText(Press("cmd_point_cal",
                             {"1", "", "", "", "", "", "", "", "", "", "1", "13000"}, rogue)),
            "39375000");
  Selection archer;
  archer.selectedSecondClass = 2;
  EXPECT_EQ(ResultText(Press("cmd_ability", {"1"}, archer)), "953");
  EXPECT_EQ(ResultText(Press("cmd_AEXP_계산", {"1", "2", "0"}, archer)), "953");
}

TEST(Clicks, AFaultyBoxStopsTheClickBeforeTheCalculator) {
  const struct {
    std::string_view button;
    std::vector<std::string> texts;
    Fault fault;
  } cases[] = {
      {"cmd_체력계산", {"1e999", "0"}, Fault::Overflow},
      {"cmd_마력계산", {"0", "-1e999"}, Fault::Overflow},
      {"cmd_체력계산", {"0", "1e300"}, Fault::Overflow},
      {"cmd_obj_체마계산", {"0", "3e9", "0", "0"}, Fault::Overflow},
      {"cmd_point_cal", {"1", "256", "", "", "", "", "", "", "", "", "", ""}, Fault::Overflow},
      {"cmd_point_cal",
       {"0.4", "100", "", "", "", "", "103", "", "", "", "", "17000"},
       Fault::DivisionByZero},
      {"cmd_ability", {"-1"}, Fault::Overflow},
      // The level is read first, so its fault wins over the refusal the calculator would give.
      {"cmd_AEXP_계산", {"-1", "0", "-5"}, Fault::Overflow},
      {"cmd_AEXP_계산", {"1", "2", "1e999"}, Fault::Overflow},
  };
  for (const auto& c : cases) {
    const auto outcome = Press(c.button, c.texts);
    ASSERT_FALSE(outcome.ok()) << c.button;
    EXPECT_EQ(outcome.fault(), c.fault) << c.button;
    EXPECT_EQ(ShownOutcome(outcome), (CalcOutcome{{FaultNotice(c.fault)}, {}}));
  }
}

TEST(Clicks, FaultNoticesNameTheCondition) {
  EXPECT_EQ(FaultNotice(Fault::Overflow),
            (Notice{"값이 너무 커서 계산할 수 없습니다", "Orvane", NoticeIcon::Critical}));
  EXPECT_EQ(FaultNotice(Fault::DivisionByZero),
            (Notice{"0으로 나눌 수 없습니다", "Orvane", NoticeIcon::Critical}));
}

}  // namespace
