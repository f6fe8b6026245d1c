// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>
#include <string_view>

#include "layout/layout.h"

class QWidget;

namespace orvane::app {

// MS Sans Serif at the sizes the layouts give, where the system has it, followed by Hangul
// families that have the glyphs of the Korean captions: Qt takes each character from the first
// family in the list that has it, so the Hangul comes from them.
QFont UiFont(layout::FontSize size);

// The application icon: both windows, the About picture and the program file use it.
const QIcon& AppIcon();

// A place in twips as pixels at the widget's logical DPI (96 dpi: 15 twips a pixel).
QRect ToPixels(const layout::Twips& place, const QWidget* reference);
int ToPixelsX(int twips, const QWidget* reference);
int ToPixelsY(int twips, const QWidget* reference);

// The control of a layout row, created in its container and placed there.
QWidget* CreateControl(const layout::ControlRow& row, QWidget* container);

// Names and captions are UTF-8 in the tables.
inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvane::app
