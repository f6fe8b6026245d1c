// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// What a calculate button gives for the given box texts, as the Linux build computes it: the
// Windows check compares orvane.exe's window with this.
//
//   orvane_click BUTTON [--class N] [--second N] TEXT...
//
// BUTTON is one of HpFromExp, MpFromExp, ExpToTargetHp, ExpToTargetMp, ExpToTargetHpMp,
// PointExp, AbilityExp, AexpToTarget; the texts are those of its boxes in its reading order.
// With the class or second class chosen by its option, it prints one line per notice
// ("notice: TEXT") and the text of each assignment, in order ("assignment N: TEXT").
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calc/clicks.h"

namespace {

using namespace orvane::calc;

constexpr std::string_view kButtons[] = {"HpFromExp",     "MpFromExp",       "ExpToTargetHp",
                                         "ExpToTargetMp", "ExpToTargetHpMp", "PointExp",
                                         "AbilityExp",    "AexpToTarget"};

}  // namespace

int main(int argc, char* argv[]) {
  std::size_t button = std::size(kButtons);
  for (std::size_t i = 0; argc >= 2 && i < std::size(kButtons); ++i) {
    if (kButtons[i] == argv[1]) button = i;
  }
  if (button == std::size(kButtons)) {
    std::fprintf(stderr, "usage: orvane_click BUTTON [--class N] [--second N] TEXT...\n");
    return 2;
  }
  Selection selection;
  std::vector<std::string> texts;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--class" && i + 1 < argc) {
      selection.selectedClass = std::stoi(argv[++i]);
    } else if (arg == "--second" && i + 1 < argc) {
      selection.selectedSecondClass = static_cast<std::uint8_t>(std::stoi(argv[++i]));
    } else {
      texts.push_back(arg);
    }
  }
  const Click& click = ClickOf(static_cast<Button>(button));
  const CalcOutcome outcome = ShownOutcome(click.run(InReadOrder(click, texts), selection));
  for (const Notice& notice : outcome.notices) std::printf("notice: %s\n", notice.text.c_str());
  for (std::size_t i = 0; i < outcome.assignments.size(); ++i) {
    std::printf("assignment %zu: %s\n", i, outcome.assignments[i].text.c_str());
  }
  return 0;
}
