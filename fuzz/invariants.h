// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <string>
#include <string_view>

#include "calc/clicks.h"
#include "calc/outcome.h"

// Checks shared by the fuzz targets; each aborts with a message when its promise is broken.

using orvane::calc::CalcOutcome;
using orvane::calc::Checked;
using orvane::calc::Click;

// Stops the run with the broken promise.
[[noreturn]] void Broken(std::string_view what, std::string_view detail);

// A result text is empty, or a Number written with digits, a point, a sign and E only (so never
// an infinity or a NaN), with at most 15 significant digits, that reads back to itself (the
// largest magnitudes' text, which rounds past the double range, aside).
void CheckResultText(std::string_view text);

// NumberText of a finite double: at most 15 significant digits, reading back as the value
// rounded to 15 digits.
void CheckNumberText(double value);

// The outcome of one click has the shape its calculator promises, names only controls of the
// main window, shows only the program's own notices and captions, and only finite results.
void CheckClickOutcome(const Click& click, const Checked<CalcOutcome>& result);
