// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/class_table.h"

namespace orvane::calc {

// Both lookups index kCharacterClasses directly: class 1 with Stat::Dex gives 215, the fifth entry
// of its caps.
int ClassBaseHp(int classIndex) {
  return kCharacterClasses[static_cast<std::size_t>(classIndex)].baseHp;
}

std::uint8_t ClassStatCap(int classIndex, Stat stat) {
  return kCharacterClasses[static_cast<std::size_t>(classIndex)]
      .caps[static_cast<std::size_t>(stat)];
}

}  // namespace orvane::calc
