// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/focus_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace orvane::app {

// Leaves the look of the frame to the widget's current style, passing it the widget's state
// through a style option.
void DrawFocusFrame(QWidget* widget, const QRect& rect, const QColor& background) {
  QPainter painter(widget);
  QStyleOptionFocusRect focus;
  // Also sets the option's rectangle to the whole widget, so the caller's rectangle must be
  // assigned after it.
  focus.initFrom(widget);
  focus.rect = rect;
  focus.backgroundColor = background;
  widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, widget);
}

}  // namespace orvane::app
