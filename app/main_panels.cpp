// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/layout.h"

#include <array>

namespace orvane::app {

std::span<const PanelLayout> MainPanels() {
  // Static, because the returned span only points at it. The order must follow the modes:
  // MainWindow::ShowMode takes the caption at a mode's index.
  static const std::array<PanelLayout, kModeCount> kPanels{HpFromExpPanel(), ExpToTargetPanel(),
                                                           PointExpPanel(), AbilityExpPanel(),
                                                           AexpToTargetPanel()};
  return kPanels;
}

}  // namespace orvane::app
