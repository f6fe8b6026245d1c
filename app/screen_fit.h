// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QPoint>
#include <QRect>

namespace orvane::app {

// How far to move a window so that it lies wholly within an area, the least distance that
// does; where it is larger than the area, its top-left corner goes to the area's.
QPoint LeastMoveWithin(const QRect& window, const QRect& area);

}  // namespace orvane::app
