// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"

#include <array>

namespace orvane::layout {

// Gathers the five panels into one array on the first call; its order must follow Mode, and the
// copied spans still point at each panel's own tables.
std::span<const PanelLayout> MainPanels() {
  static const std::array<PanelLayout, kModeCount> kPanels{HpFromExpPanel(), ExpToTargetPanel(),
                                                           PointExpPanel(), AbilityExpPanel(),
                                                           AexpToTargetPanel()};
  return kPanels;
}

}  // namespace orvane::layout
