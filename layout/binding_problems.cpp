// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvane::layout {

namespace {

using calc::Index;

// Counts how often each identity of one kind is bound, and what kind of control it is bound to.
template <typename Id>
void CheckBound(const char* what, std::size_t count,
                const std::map<Id, std::vector<const ControlRow*>>& bound, ControlKind kind,
                std::vector<std::string>& problems) {
  // Walks the identities rather than the map, since one that no row binds has no entry there. This
  // relies on the identities being numbered from 0 to count - 1.
  for (std::size_t i = 0; i < count; ++i) {
    const auto found = bound.find(static_cast<Id>(i));
    const std::size_t times = found == bound.end() ? 0 : found->second.size();
    if (times != 1) {
      problems.push_back(std::string(what) + " " + std::to_string(i) + " is bound " +
                         std::to_string(times) + " times");
      // With no binding, found is the end iterator and must not be dereferenced below; with
      // several, there is no single row whose kind could be judged.
      continue;
    }
    if (found->second.front()->kind != kind) {
      problems.push_back(std::string(what) + " " + std::to_string(i) + " is bound to " +
                         found->second.front()->name + ", a control of another kind");
    }
  }
}

}  // namespace

// Gathers the bindings of all panels before judging any, so a box bound once in each of two panels
// is reported as bound 2 times.
std::vector<std::string> BindingProblems(std::span<const PanelLayout> panels) {
  std::map<calc::Box, std::vector<const ControlRow*>> boxes;
  std::map<calc::Caption, std::vector<const ControlRow*>> captions;
  std::map<calc::Button, std::vector<const ControlRow*>> buttons;
  std::map<std::pair<calc::OptionGroup, int>, int> options;
  std::map<calc::OptionGroup, int> groups;
  for (const PanelLayout& panel : panels) {
    for (const ControlRow& row : panel.controls) {
      // The maps keep pointers into the panels' own tables, not copies, so row has to stay a
      // reference. The tests are independent: one row may bind several identities.
      if (row.box) boxes[*row.box].push_back(&row);
      if (row.captionOf) captions[*row.captionOf].push_back(&row);
      if (row.button) buttons[*row.button].push_back(&row);
      if (row.optionGroup) {
        // The key includes the group, so option 1 of one group does not clash with option 1 of
        // another. A new entry starts at 0.
        ++options[{*row.optionGroup, row.optionId}];
        ++groups[*row.optionGroup];
      }
    }
  }
  std::vector<std::string> problems;
  CheckBound("box", calc::kBoxCount, boxes, ControlKind::TextBox, problems);
  CheckBound("caption", calc::kCaptionCount, captions, ControlKind::Label, problems);
  CheckBound("button", calc::kButtonCount, buttons, ControlKind::CommandButton, problems);
  for (std::size_t g = 0; g < calc::kOptionGroupCount; ++g) {
    if (!groups.contains(static_cast<calc::OptionGroup>(g))) {
      problems.push_back("option group " + std::to_string(g) + " has no option");
    }
  }
  // Entries exist only for options some row bound, so times is at least 1 and this loop reports
  // duplicates: two rows with id 3 in one group give "bound 2 times".
  for (const auto& [option, times] : options) {
    if (times != 1) {
      problems.push_back("option " + std::to_string(option.second) + " of group " +
                         std::to_string(Index(option.first)) + " is bound " +
                         std::to_string(times) + " times");
    }
  }
  return problems;
}

}  // namespace orvane::layout
