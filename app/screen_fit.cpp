// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/screen_fit.h"

#include <algorithm>

namespace orvane::app {

QPoint LeastMoveWithin(const QRect& window, const QRect& area) {
  // Along each axis: as far as it runs past the far edge, then back to the near edge if it
  // still starts before it (a window larger than the area shows its top-left part).
  const auto axis = [](int start, int length, int areaStart, int areaLength) {
    int shift = std::min(0, areaStart + areaLength - (start + length));
    if (start + shift < areaStart) shift = areaStart - start;
    return shift;
  };
  return {axis(window.left(), window.width(), area.left(), area.width()),
          axis(window.top(), window.height(), area.top(), area.height())};
}

}  // namespace orvane::app
