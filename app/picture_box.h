// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QLabel>

namespace orvane::app {

// A picture in a sunken border that is a stop of its window's focus order: it draws the style's
// focus frame inside its border while it has the focus, as a button does, so that the keyboard
// user sees where the focus went.
class PictureBox : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace orvane::app
