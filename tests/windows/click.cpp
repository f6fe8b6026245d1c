// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// What a calculate button gives for the given box texts, as the Linux build computes it: the
// Windows check compares orvane.exe's window with this.
//
//   orvane_click BUTTON [--class N] [--second N] TEXT...
//
// with the class or second class chosen by its option, prints one line per notice
// ("notice: TEXT") and per assignment ("CONTROL=TEXT").
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/clicks.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: orvane_click BUTTON TEXT...\n");
    return 2;
  }
  const Click* click = FindClick(argv[1]);
  if (!click) {
    std::fprintf(stderr, "orvane_click: no button %s\n", argv[1]);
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
  const CalcOutcome outcome = ShownOutcome(click->run(texts, selection));
  for (const Notice& notice : outcome.notices) std::printf("notice: %s\n", notice.text.c_str());
  for (const Assignment& assignment : outcome.assignments) {
    std::printf("%s=%s\n", std::string(assignment.control).c_str(), assignment.text.c_str());
  }
  return 0;
}
