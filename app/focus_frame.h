// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

class QColor;
class QRect;
class QWidget;

namespace orvane::app {

// Draws the style's focus frame on a widget, within its paint event, at the rectangle given,
// on the colour behind it: for the controls that take the focus but show none of their own.
void DrawFocusFrame(QWidget* widget, const QRect& rect, const QColor& background);

}  // namespace orvane::app
