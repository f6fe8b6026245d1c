/*
 * Lists the mode menu's entries in a static table, so the returned span stays valid after the
 * call.
 */
#include "app/layout.h"

std::span<const ModeItemSpec> ModeMenuItems() {
  static constexpr ModeItemSpec kItems[] = {
      {"CurrentEXP_to_hpmp", "현재경험치로 체/마계산", 1},
      {"objectHpMp_to_exp", "목표체마까지의 경험치계산", 2},
      {"point_cal", "목표포인트까지의 경험치", 3},
      {"ability", "어빌리티 계산", 4},
      {"ability_x_y_exp", "어빌 X부터 Y까지의 필요경험치", 5},
  };
  return kItems;
}
