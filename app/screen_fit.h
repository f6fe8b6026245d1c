// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace orvane::app {

// How far to move a window so that it lies wholly within an area, the least distance that
// does; where it is larger than the area, its top-left corner goes to the area's.
QPoint LeastMoveWithin(const QRect& window, const QRect& area);

// Fits a shown window onto its screen's available area: a window larger than the area, frame
// and all, shrinks to it (as far as its minimum size lets it), and one partly off the area moves
// the least distance onto it. A window that fits stays where it is.
void FitOnScreen(QWidget* window);

// A shown window with its frame, as the window system has it: on Windows the native window's
// own rectangle (Qt's reckoning of the frame can fall a few pixels short of it), elsewhere Qt's
// frame geometry. In device-independent pixels.
QRect WindowFrame(const QWidget* window);

}  // namespace orvane::app
