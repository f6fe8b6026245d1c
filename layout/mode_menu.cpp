// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"

namespace orvane::layout {

// Pairs each mode menu item with the mode it shows; the table is static, so the returned span
// stays valid after the call, and each row names its Mode explicitly.
std::span<const ModeItemRow> ModeMenuItems() {
  static constexpr ModeItemRow kItems[] = {
      {"CurrentEXP_to_hpmp", "현재경험치로 체/마계산", Mode::HpFromExp},
      {"objectHpMp_to_exp", "목표체마까지의 경험치계산", Mode::ExpToTarget},
      {"point_cal", "목표포인트까지의 경험치", Mode::PointExp},
      {"ability", "어빌리티 계산", Mode::AbilityExp},
      {"ability_x_y_exp", "어빌 X부터 Y까지의 필요경험치", Mode::AexpToTarget},
  };
  return kItems;
}

}  // namespace orvane::layout
