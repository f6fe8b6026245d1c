// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/result_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace orvane::app {

// Read-only stops typing, while setText can still write results.
ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

void ResultBox::paintEvent(QPaintEvent* event) {
  // Painted first, so that the focus rectangle goes on top.
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  // Just inside the box's frame, clear of its text.
  const int inset = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 1;
  // Replaces the whole-widget rect from initFrom. With a frame width of 2 the inset is 3, so a 100
  // by 20 box gets a 94 by 14 rectangle.
  focus.rect = rect().adjusted(inset, inset, -inset, -inset);
  focus.backgroundColor = palette().color(QPalette::Base);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace orvane::app
