// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/spoken_names.h"

namespace orvane::layout {

std::string SpokenCaption(std::string_view caption) {
  // The lambda shortens the parameter itself through the reference, so both calls below work on
  // the same view.
  const auto trimmed = [&caption] {
    while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
  };
  trimmed();
  // Spaces go first so that a colon before them becomes the last character: "경험치 : " becomes "경험치
  // :", then "경험치 ", then "경험치". One colon at most is removed.
  if (!caption.empty() && caption.back() == ':') {
    caption.remove_suffix(1);
    trimmed();
  }
  return std::string(caption);
}

const ControlRow* LabelOf(std::span<const ControlRow> rows, std::string_view control) {
  for (const ControlRow& row : rows) {
    // The null test has to come first, because comparing a string_view with a null pointer is
    // undefined.
    if (row.labelFor && control == row.labelFor) return &row;
  }
  return nullptr;
}

std::string SpokenName(std::span<const ControlRow> rows, const ControlRow& control,
                       std::string_view labelCaption) {
  std::string name = SpokenCaption(labelCaption);
  if (!control.container) return name;
  for (const ControlRow& row : rows) {
    // Only the direct container is looked up, so a frame within a frame would add one caption, not
    // two.
    if (row.kind == ControlKind::Frame && std::string_view(row.name) == control.container) {
      return SpokenCaption(row.caption) + " " + name;
    }
  }
  return name;
}

std::string SpokenName(std::span<const ControlRow> rows, const ControlRow& control) {
  const ControlRow* label = LabelOf(rows, control.name);
  return SpokenName(rows, control, label ? label->caption : control.caption);
}

std::optional<Renamed> RenamedBy(std::string_view label, std::string_view newCaption) {
  for (const PanelLayout& panel : MainPanels()) {
    for (const ControlRow& row : panel.controls) {
      // A row of the same name without labelFor is passed over and the search goes on.
      if (label != row.name || !row.labelFor) continue;
      for (const ControlRow& box : panel.controls) {
        if (std::string_view(box.name) == row.labelFor) {
          return Renamed{.box = &box, .spokenName = SpokenName(panel.controls, box, newCaption)};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace orvane::layout
