#include "calc/class_table.h"

int ClassBaseHp(int classIndex) {
  return kCharacterClasses[static_cast<std::size_t>(classIndex)].baseHp;
}

std::uint8_t ClassStatCap(PointKind /*kind*/, int classIndex, Stat stat) {
  return kCharacterClasses[static_cast<std::size_t>(classIndex)]
      .caps[static_cast<std::size_t>(stat)];
}
