// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/checked.h"
#include "calc/ids.h"
#include "calc/outcome.h"

namespace orvane::calc {

// What the main window remembers for its calculators between clicks.
struct Selection {
  std::optional<int> selectedClass;      // unset until a class option is chosen
  std::uint8_t selectedSecondClass = 0;  // 0 until a second-class option is chosen
};

// The text a box holds now.
using BoxTexts = std::function<std::string(Box)>;

// A calculate button and its click: it reads its boxes, each once and in the order its run
// names them, and calls its calculator with what they hold. Reading stops at the first box that
// meets a fault, and the calculator is not called then.
struct Click {
  Button button;
  Checked<CalcOutcome> (*run)(const BoxTexts& texts, const Selection& selection);
};

// What choosing an option does: the selection it leaves, and what it writes (the class options
// fill the pure HP box with the class's base HP).
struct Chosen {
  Selection selection;
  CalcOutcome outcome;
};
Chosen ChooseOption(OptionGroup group, int optionId, Selection selection);

// The eight calculate buttons of the main window, in the order of Button.
std::span<const Click> Clicks();

// The click of one button.
const Click& ClickOf(Button button);

// The boxes a click reads, in its reading order.
std::vector<Box> ReadOrder(const Click& click);

// Texts given in a click's reading order as the boxes' texts; boxes past the last are empty.
BoxTexts InReadOrder(const Click& click, std::vector<std::string> texts);

}  // namespace orvane::calc
