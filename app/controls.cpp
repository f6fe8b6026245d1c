// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/controls.h"

#include "app/paste_rule.h"
#include "app/picture_box.h"
#include "app/result_box.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace orvane::app {

using namespace orvane::layout;

namespace {

constexpr double kTwipsPerInch = 1440.0;

// WCAG's least contrast for text, and the face the black captions were drawn on.
constexpr double kReadableContrast = 4.5;
const QColor kDrawnOnFace(0xF0, 0xF0, 0xF0);

// WCAG 2's contrast ratio of two colours, from their relative luminances.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QWidget* NewWidget(const ControlRow& row, QWidget* container) {
  const QString caption = Utf8(row.caption);
  switch (row.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(caption, container);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(!row.autoSize);
      label->setProperty("autoSize", row.autoSize);
      return label;
    }
    case ControlKind::TextBox: {
      QLineEdit* box = row.locked ? new ResultBox(container) : new QLineEdit(container);
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // A maximum length limits what the user types or pastes; QLineEdit would also cut what
      // the program writes, so result boxes, which nobody types into, keep none.
      if (row.maxLength > 0 && !row.locked) box->setMaxLength(row.maxLength);
      if (!row.locked) box->setValidator(new PasteRule(box));
      return box;
    }
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(caption, container);
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::OptionButton:
      return new QRadioButton(caption, container);
    case ControlKind::Frame:
      return new QGroupBox(caption, container);
    case ControlKind::PictureBox: {
      // The application icon in a sunken border, sized to its picture.
      auto* picture = new PictureBox(container);
      // Drawn at the screen's pixel ratio, so that it is sharp at any scale.
      picture->setPixmap(AppIcon().pixmap(QSize(32, 32), container->devicePixelRatioF()));
      picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      picture->setLineWidth(2);
      picture->setFocusPolicy(Qt::TabFocus);
      return picture;
    }
  }
  return nullptr;
}

}  // namespace

const QIcon& AppIcon() {
  // Made once: every new QIcon would cache its pixmaps anew. Never destroyed, so that it does
  // not outlive the application's pixmap machinery in a static destructor.
  static const QIcon* const icon = [] {
    auto* made = new QIcon;
    for (const int size : {ORVANE_ICON_SIZES}) {
      made->addFile(QStringLiteral(":/orvane-%1.png").arg(size), QSize(size, size));
    }
    return made;
  }();
  return *icon;
}

QFont UiFont(FontSize size) {
  QFont font;
  font.setFamilies(
      {"MS Sans Serif", "NanumGothic", "Noto Sans CJK KR", "Malgun Gothic", "Gulim", "Dotum"});
  font.setPointSizeF(PointSize(size));
  font.setWeight(QFont::Normal);
  return font;
}

int ToPixelsX(int twips, const QWidget* reference) {
  return qRound(twips * reference->logicalDpiX() / kTwipsPerInch);
}

int ToPixelsY(int twips, const QWidget* reference) {
  return qRound(twips * reference->logicalDpiY() / kTwipsPerInch);
}

QRect ToPixels(const Twips& place, const QWidget* reference) {
  return QRect(ToPixelsX(place.left, reference), ToPixelsY(place.top, reference),
               ToPixelsX(place.width, reference), ToPixelsY(place.height, reference));
}

QWidget* CreateControl(const ControlRow& row, QWidget* container) {
  QWidget* widget = NewWidget(row, container);
  widget->setObjectName(Utf8(row.name));
  // The window font reaches every control through its parents; only the smaller one is set.
  if (row.font != FontSize::Window) widget->setFont(UiFont(row.font));
  widget->setGeometry(ToPixels(row.place, container));
  if (row.autoSize || row.kind == ControlKind::PictureBox) widget->adjustSize();
  if (row.blackText) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    // Black wants a light ground: under a dark or high-contrast theme the label brings the
    // light face it was drawn on.
    if (Contrast(Qt::black, palette.color(QPalette::Window)) < kReadableContrast) {
      palette.setColor(QPalette::Window, kDrawnOnFace);
      widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
  }
  return widget;
}

}  // namespace orvane::app
