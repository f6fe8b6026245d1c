// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/picture_box.h"

#include "app/focus_frame.h"

namespace orvane::app {

// Paints the picture first and the focus frame over it, one pixel inside the contents; both focus
// handlers request a repaint so the frame appears and disappears with the focus.
void PictureBox::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (hasFocus()) {
    DrawFocusFrame(this, contentsRect().adjusted(1, 1, -1, -1), palette().color(backgroundRole()));
  }
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

}  // namespace orvane::app
