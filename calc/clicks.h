// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdint>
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

// A calculate button: the boxes its click reads, in reading order, and what it makes of their
// texts. Reading stops at the first box that meets a fault, and the calculator is not called.
struct Click {
  Button button;
  std::vector<Box> inputs;
  Checked<CalcOutcome> (*run)(std::span<const std::string> texts, const Selection& selection);
};

// The eight calculate buttons of the main window, in the order of Button.
std::span<const Click> Clicks();

// The click of one button.
const Click& ClickOf(Button button);

}  // namespace orvane::calc
