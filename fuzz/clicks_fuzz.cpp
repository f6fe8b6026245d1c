// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Every calculate button with any texts in its boxes: the first byte picks the button, the second
// the class and the second class (each on its own, unset included), and the rest is split into
// the box texts at each 0x01 byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/clicks.h"
#include "fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::calc;
  if (size < 2) return 0;
  const Click& click = Clicks()[data[0] % kButtonCount];
  Selection selection;
  const int classChoice = data[1] % 6;         // 0 unset, else class 0..4
  const int secondChoice = (data[1] / 6) % 6;  // 0 unset, else second class 1..5
  if (classChoice != 0) selection.selectedClass = classChoice - 1;
  selection.selectedSecondClass = static_cast<std::uint8_t>(secondChoice);

  std::vector<std::string> texts(ReadOrder(click).size());
  std::size_t box = 0;
  for (std::size_t i = 2; i < size && box < texts.size(); ++i) {
    if (data[i] == 0x01) {
      ++box;
    } else {
      texts[box] += static_cast<char>(data[i]);
    }
  }
  CheckClickOutcome(click, click.run(InReadOrder(click, texts), selection));
  return 0;
}
