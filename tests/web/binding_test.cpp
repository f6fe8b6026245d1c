// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The page's binding, compiled natively and run under the sanitizers with the test standing in
// for the page's script: every click through it answers as the page's model does, and the box
// texts it takes from the script are kept and freed as they must be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "layout/layout.h"
#include "web/page_model.h"

extern "C" {
const char* orvane_page();
const char* orvane_press(const char* button);
const char* orvane_choose(const char* option);
const char* orvane_paste(const char* text);
}

namespace {

std::map<std::string, std::string> boxTexts;

}  // namespace

// What the page's script answers: the box's text in memory the binding frees.
extern "C" char* AskBoxText(const char* id) {
  const std::string& text = boxTexts[id];
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

namespace {

TEST(Binding, DescribesThePage) {
  const std::string page = orvane_page();
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page, orvane::web::PageJson());
}

TEST(Binding, AnswersEveryClickAsThePageModel) {
  std::vector<std::string> buttons;
  std::vector<std::string> options;
  std::vector<std::string> boxes;
  for (const orvane::layout::PanelLayout& panel : orvane::layout::MainPanels()) {
    for (const orvane::layout::ControlRow& row : panel.controls) {
      if (row.button) buttons.push_back(row.name);
      if (row.optionGroup) options.push_back(row.name);
      if (row.box) boxes.push_back(row.name);
    }
  }
  ASSERT_FALSE(buttons.empty());
  const std::vector<std::string> pieces = {"0",   "1",   "5",   "9",  ".",    "-",    "e",
                                           "&H",  "&O",  "F",   " ",  "체력", ",",    "1e3",
                                           "9e9", "255", "256", ".5", "-1e",  "1e999"};
  std::mt19937 draw(20261226);
  orvane::web::Session model;
  const orvane::web::ElementText textOf = [](std::string_view id) {
    return boxTexts[std::string(id)];
  };
  for (int click = 0; click < 2000; ++click) {
    for (const std::string& box : boxes) {
      std::string text;
      for (std::size_t n = draw() % 5; n > 0; --n) text += pieces[draw() % pieces.size()];
      boxTexts[box] = text;
    }
    if (draw() % 4 == 0) {
      const std::string& option = options[draw() % options.size()];
      ASSERT_EQ(std::string(orvane_choose(option.c_str())), model.Choose(option)) << option;
    }
    const std::string& button = buttons[draw() % buttons.size()];
    ASSERT_EQ(std::string(orvane_press(button.c_str())), model.Press(button, textOf)) << button;
  }
}

// What a box keeps of a paste: each line break one space, whatever the platform's line ends.
TEST(Binding, PastedTextKeepsNoLineBreak) {
  const std::pair<const char*, const char*> rows[] = {
      {"4\r\n2", "4 2"}, {"4\n\n2", "4  2"}, {"4\r\r\n2", "4  2"}, {"\r\n", " "},
      {"1\t2", "1\t2"},  {"４２", "４２"},   {"&H1F\n", "&H1F "},  {"", ""},
  };
  for (const auto& [pasted, kept] : rows) EXPECT_EQ(std::string(orvane_paste(pasted)), kept);
}

}  // namespace
