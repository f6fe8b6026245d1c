// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/paste_rule.h"

#include "calc/pasted_text.h"

namespace orvane::app {

QValidator::State PasteRule::validate(QString& text, int& caret) const {
  if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return Acceptable;
  // Each side of the caret on its own, so that the caret stays after what was pasted.
  const auto kept = [](const QString& part) {
    return QString::fromStdString(calc::PastedText(part.toStdString()));
  };
  const QString before = kept(text.left(caret));
  text = before + kept(text.mid(caret));
  caret = static_cast<int>(before.size());
  return Acceptable;
}

}  // namespace orvane::app
