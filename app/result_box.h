// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QLineEdit>

namespace orvane::app {

// A locked result box: the user can focus it, select in it and copy from it, but not type.
// A read-only line edit draws no caret, and the Windows style draws no focus frame around a
// line edit either, so an empty result box with the focus would show nothing at all: this one
// draws the style's focus rectangle inside its frame while it has the focus.
class ResultBox : public QLineEdit {
 public:
  explicit ResultBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane::app
