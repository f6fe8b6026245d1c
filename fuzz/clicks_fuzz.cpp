// Every calculate button with any texts in its boxes: the first byte picks the button and the
// selection, the rest is split into the box texts at each 0x01 byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/clicks.h"
#include "fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<Click>& clicks = Clicks();
  const Click& click = clicks[data[0] % clicks.size()];
  Selection selection;
  const int choice = data[0] / clicks.size();  // 0..31
  if (choice % 6 != 0) selection.selectedClass = choice % 6 - 1;
  selection.selectedSecondClass = static_cast<std::uint8_t>(choice % 6);

  std::vector<std::string> texts(click.inputs.size());
  std::size_t box = 0;
  for (std::size_t i = 1; i < size && box < texts.size(); ++i) {
    if (data[i] == 0x01) {
      ++box;
    } else {
      texts[box] += static_cast<char>(data[i]);
    }
  }
  CheckClickOutcome(click, click.run(texts, selection));
  return 0;
}
