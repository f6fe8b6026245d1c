// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/result_box.h"

#include <QStyle>

#include "app/focus_frame.h"

namespace orvane::app {

// Read-only stops typing, while setText can still write results.
ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

void ResultBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  // Just inside the box's frame, clear of its text.
  const int inset = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 1;
  DrawFocusFrame(this, rect().adjusted(inset, inset, -inset, -inset),
                 palette().color(QPalette::Base));
}

}  // namespace orvane::app
