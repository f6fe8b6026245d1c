// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// What the desktop's calculators answer to a click, for the page's tests to compare with.
//
// Each line of standard input is one click: the button's number (in the order of
// calc::Button), the selected class (-1 when unset), the selected second class, then the
// texts of the boxes in the click's reading order, each as hexadecimal UTF-8 ("-" for empty).
// Each answer is a line per notice, "N <text> <title> <icon>", a line per assignment,
// "B <box number> <text>" or "C <caption number> <text>", texts in hexadecimal, then ".".
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "calc/clicks.h"
#include "calc/ids.h"
#include "calc/outcome.h"

namespace {

using namespace orvane::calc;

std::string FromHex(const std::string& hex) {
  std::string text;
  if (hex == "-") return text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return text;
}

std::string ToHex(const std::string& text) {
  if (text.empty()) return "-";
  std::string hex;
  char buffer[3];
  for (const char c : text) {
    std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned char>(c));
    hex += buffer;
  }
  return hex;
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    int button = 0;
    int selectedClass = -1;
    int secondClass = 0;
    if (!(fields >> button >> selectedClass >> secondClass) || button < 0 ||
        button >= static_cast<int>(kButtonCount)) {
      std::cerr << "native_clicks: cannot read the click \"" << line << "\"\n";
      return 2;
    }
    std::vector<std::string> texts;
    for (std::string hex; fields >> hex;) texts.push_back(FromHex(hex));
    Selection selection;
    if (selectedClass >= 0) selection.selectedClass = selectedClass;
    selection.selectedSecondClass = static_cast<std::uint8_t>(secondClass);
    const Click& click = ClickOf(static_cast<Button>(button));
    const CalcOutcome outcome = ShownOutcome(click.run(InReadOrder(click, texts), selection));
    for (const Notice& notice : outcome.notices) {
      std::cout << "N " << ToHex(notice.text) << ' '
                << ToHex(notice.title.value_or(kApplicationTitle)) << ' ' << IconName(notice.icon)
                << '\n';
    }
    for (const Assignment& assignment : outcome.assignments) {
      if (const auto* box = std::get_if<Box>(&assignment.target)) {
        std::cout << "B " << Index(*box);
      } else {
        std::cout << "C " << Index(std::get<Caption>(assignment.target));
      }
      std::cout << ' ' << ToHex(assignment.text) << '\n';
    }
    std::cout << ".\n" << std::flush;
  }
  return 0;
}
