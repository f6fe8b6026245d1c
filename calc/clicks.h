#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/checked.h"
#include "calc/outcome.h"

// What the main window remembers for its calculators between clicks.
struct Selection {
  std::optional<int> selectedClass;      // unset until a class option is chosen
  std::uint8_t selectedSecondClass = 0;  // 0 until a second-class option is chosen
};

// A calculate button: the boxes its click reads, in reading order, and what it makes of their
// texts. Reading stops at the first box that meets a fault, and the calculator is not called.
struct Click {
  std::string_view button;
  std::vector<std::string_view> inputs;
  Checked<CalcOutcome> (*run)(std::span<const std::string> texts, const Selection& selection);
};

// The eight calculate buttons of the main window.
const std::vector<Click>& Clicks();

// The click of one button, or nullptr.
const Click* FindClick(std::string_view button);
