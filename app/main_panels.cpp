#include "app/layout.h"

#include <array>
#include <functional>

std::span<const PanelSpec> MainPanels() {
  static const std::array<PanelSpec, 5> kPanels{CurrentExpPanel(), TargetHpMpPanel(), PointPanel(),
                                                AbilityPanel(), AexpPanel()};
  return kPanels;
}
