// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QValidator>

namespace orvane::app {

// Holds a box's text to what the page's boxes can hold too: a line break pasted or dropped into
// it becomes a space (calc/pasted_text.h). QLineEdit asks its validator after every change and
// takes the text it hands back; this one accepts every text.
class PasteRule : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int& caret) const override;
};

}  // namespace orvane::app
