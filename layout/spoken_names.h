// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "layout/layout.h"

namespace orvane::layout {

// The names a screen reader gives the controls: a label's caption as it is read aloud, without
// the trailing " :" that separates it from its box on the screen, and with the caption of the
// frame a box sits in, so that two boxes labelled alike in two frames are told apart.

// A caption without its trailing spaces and colon: "순수체력 :" reads "순수체력".
std::string SpokenCaption(std::string_view caption);

// The label bound to a control in these rows, or null.
const ControlRow* LabelOf(std::span<const ControlRow> rows, std::string_view control);

// The name of a control of these rows when its label reads `labelCaption` (which a calculation
// may have changed): the frame's caption first, then the label's. An option or a button, which
// carries its own caption, is named by it.
std::string SpokenName(std::span<const ControlRow> rows, const ControlRow& control,
                       std::string_view labelCaption);

// The same with the label's caption from the rows.
std::string SpokenName(std::span<const ControlRow> rows, const ControlRow& control);

// A label of the main window that a calculation gives a new caption renames the box it labels:
// that box and its new name, or nothing where the label names no box.
struct Renamed {
  const ControlRow* box;
  std::string spokenName;
};
std::optional<Renamed> RenamedBy(std::string_view label, std::string_view newCaption);

}  // namespace orvane::layout
