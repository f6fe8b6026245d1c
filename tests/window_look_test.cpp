// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The look of both windows against their controls as written out in tests/windows.json, at
// 96 dpi (15 twips a pixel): what kind each control is, its container, its place and size in
// pixels, its caption, how many characters it takes and how it shows its text. A control moved by a
// pixel, a changed caption, a lost maximum, a left-aligned box or a grey line drawn white fails
// here by name.
#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/about_window.h"
#include "app/main_window.h"
#include "tests/notice_watcher.h"
#include "tests/offscreen_main.h"
#include "tests/written_out.h"

namespace {

enum Kind { Label, Box, Button, Option, Frame, Picture };
enum Flag { kLocked = 1, kAutoSize = 2, kSmall = 4, kBlack = 8 };

struct Expected {
  QString name;
  Kind kind;
  QString container;
  QRect place;  // an auto-size label's size is its caption's: only its corner counts then
  QString caption;
  int maxLength;  // 0: none, as for result boxes, which show long results whole
  int flags;
};

Expected Row(const QJsonObject& control) {
  static const QHash<QString, Kind> kinds{{"label", Label},           {"text box", Box},
                                          {"command button", Button}, {"option button", Option},
                                          {"frame", Frame},           {"picture", Picture}};
  int flags = 0;
  if (control["locked"].toBool()) flags |= kLocked;
  if (control["autoSize"].toBool()) flags |= kAutoSize;
  if (control["smallFont"].toBool()) flags |= kSmall;
  if (control["blackText"].toBool()) flags |= kBlack;
  return {control["name"].toString(),
          kinds.value(control["kind"].toString(), Label),
          control["container"].toString(),
          InPixels(control["place"]),
          control["caption"].toString(),
          control["maxLength"].toInt(),
          flags};
}

// The main window's controls: the mode label and the panels in its client area, and what each
// panel holds.
std::vector<Expected> MainControls() {
  const QJsonObject main = WrittenOut()["main"].toObject();
  const QJsonObject label = main["modeLabel"].toObject();
  std::vector<Expected> rows{{label["name"].toString(), Label, "", InPixels(label["place"]),
                              label["caption"].toString(), 0, 0}};
  for (const QJsonValue mode : main["modes"].toArray()) {
    rows.push_back({mode["panel"].toString(), Frame, "", InPixels(mode["place"]), "", 0, 0});
  }
  for (const QJsonValue control : main["controls"].toArray())
    rows.push_back(Row(control.toObject()));
  return rows;
}

std::vector<Expected> AboutControls() {
  std::vector<Expected> rows;
  const QJsonArray controls = WrittenOut()["aboutWindow"].toObject()["controls"].toArray();
  for (const QJsonValue control : controls) {
    rows.push_back(Row(control.toObject()));
  }
  return rows;
}

// The etched separator: a grey line of one pixel over a white one of two.
struct ExpectedLine {
  int index;
  QRect place;
  QColor colour;
};
const ExpectedLine kAboutLines[] = {
    {1, {6, 163, 371, 1}, QColor(128, 128, 128)},
    {0, {7, 164, 370, 2}, QColor(255, 255, 255)},
};

constexpr int kWindowPixels = 13;  // 9.75 pt at 96 dpi
constexpr int kSmallPixels = 11;   // 8.25 pt

QString CaptionOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  return {};
}

bool IsKind(QWidget* widget, Kind kind) {
  switch (kind) {
    case Label:
    case Picture:
      return qobject_cast<QLabel*>(widget) != nullptr;
    case Box:
      return qobject_cast<QLineEdit*>(widget) != nullptr;
    case Button:
      return qobject_cast<QPushButton*>(widget) != nullptr;
    case Option:
      return qobject_cast<QRadioButton*>(widget) != nullptr;
    case Frame:
      return qobject_cast<QGroupBox*>(widget) != nullptr;
  }
  return false;
}

// Every difference between a control and its row, each named; empty when they agree.
QStringList Differences(QWidget* window, const Expected& row) {
  QStringList found;
  auto* widget = window->findChild<QWidget*>(row.name);
  if (widget == nullptr) return {"missing"};
  const auto differ = [&](const char* what, const auto& shown, const auto& expected) {
    if (shown == expected) return;
    if constexpr (std::is_same_v<std::decay_t<decltype(shown)>, QString>) {
      found << QStringLiteral("%1: \"%2\", not \"%3\"").arg(what, shown, expected);
    } else {
      found << QStringLiteral("%1: %2, not %3")
                   .arg(what, QTest::toString(shown), QTest::toString(expected));
    }
  };
  if (!IsKind(widget, row.kind)) found << "the wrong kind of control";
  // The window's own controls sit in its client area (the main window's scrolls, inside its
  // central widget); the others in the container named.
  auto* mainWindow = qobject_cast<QMainWindow*>(window);
  const QWidget* client = mainWindow ? mainWindow->findChild<QWidget*>("client") : window;
  const QWidget* container = widget->parentWidget();
  const QString containerName = container == client ? QString() : container->objectName();
  differ("container", containerName,
         row.container == window->objectName() ? QString() : row.container);
  differ("corner", widget->pos(), row.place.topLeft());
  if (row.flags & kAutoSize) {
    differ("size of an auto-size control", widget->size(), widget->sizeHint());
  } else {
    differ("size", widget->size(), row.place.size());
  }
  differ("caption", CaptionOf(widget), row.caption);
  differ("font pixels", QFontInfo(widget->font()).pixelSize(),
         row.flags & kSmall ? kSmallPixels : kWindowPixels);
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    differ("alignment", int(box->alignment()), int(Qt::AlignRight | Qt::AlignVCenter));
    differ("locked", box->isReadOnly(), bool(row.flags & kLocked));
    differ("maximum length", box->maxLength(), row.maxLength == 0 ? 32767 : row.maxLength);
    differ("focus", box->focusPolicy(), Qt::StrongFocus);
  }
  if (row.kind == Label) {
    auto* label = qobject_cast<QLabel*>(widget);
    differ("alignment", int(label->alignment()), int(Qt::AlignLeft | Qt::AlignTop));
    differ("wraps", label->wordWrap(), !(row.flags & kAutoSize));
    differ("focus", label->focusPolicy(), Qt::NoFocus);
    if (row.flags & kBlack) {
      differ("text colour", label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
  }
  if (row.kind == Frame) differ("focus", widget->focusPolicy(), Qt::NoFocus);
  return found;
}

// Every difference of every row, each with its control's name.
QStringList Differences(QWidget* window, const std::vector<Expected>& rows) {
  QStringList found;
  for (const Expected& row : rows) {
    for (const QString& difference : Differences(window, row))
      found << row.name + ": " + difference;
  }
  return found;
}

// WCAG 2's contrast ratio of two colours.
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

// How a control's text stands out from what is behind it, from its pixels: the commonest colour
// of the part that holds the text is its ground, and the text the colour most unlike it.
double TextContrast(QWidget* control) {
  QRect part = control->rect();
  QStyleOptionButton option;
  option.initFrom(control);
  if (qobject_cast<QRadioButton*>(control)) {
    part = control->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, control);
  } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control)) {
    part = part.adjusted(3, 3, -3, -3);  // inside the frame
  }
  const QImage pixels = control->grab(part).toImage();
  QHash<QRgb, int> counts;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) ++counts[pixels.pixel(x, y)];
  }
  QRgb ground = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) std::tie(ground, most) = std::pair(it.key(), it.value());
  }
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    best = std::max(best, Contrast(QColor(ground), QColor(it.key())));
  }
  return best;
}

QPalette Palette(const QColor& window, const QColor& text, const QColor& base) {
  QPalette palette(window);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, text);
  }
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Button, window);
  return palette;
}
}  // namespace

class WindowLookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallOffscreenWarningFilter(); }

  void mainWindowAsItsLayoutHasIt() {
    orvane::app::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), WrittenOut()["main"].toObject()["caption"].toString());
    QCOMPARE(window.centralWidget()->size(), QSize(586, 433));
    QCOMPARE(window.centralWidget()->y(), window.menuBar()->height());
    // Each panel as it is when its mode is shown, the first time and again.
    for (const char* mode : {"objectHpMp_to_exp", "point_cal", "ability", "ability_x_y_exp",
                             "ability", "CurrentEXP_to_hpmp"}) {
      window.findChild<QAction*>(mode)->trigger();
    }
    const QStringList differences = Differences(&window, MainControls());
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
  }

  void menusAsTheyAreWritten() {
    orvane::app::MainWindow window;
    QStringList shown;
    for (QAction* menu : window.menuBar()->actions()) {
      shown << menu->menu()->objectName() + " " + menu->text();
      for (QAction* item : menu->menu()->actions())
        shown << item->objectName() + " " + item->text();
    }
    const QStringList expected{
        "mode 모드변경(&M)",
        "CurrentEXP_to_hpmp 현재경험치로 체/마계산",
        "objectHpMp_to_exp 목표체마까지의 경험치계산",
        "point_cal 목표포인트까지의 경험치",
        "ability 어빌리티 계산",
        "ability_x_y_exp 어빌 X부터 Y까지의 필요경험치",
        "help 도움말(&H)",
        "maker 만든사람",
    };
    QCOMPARE(shown, expected);
  }

  void aboutWindowAsItsLayoutHasIt() {
    orvane::app::AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.size(), QSize(382, 237));
    const QStringList differences = Differences(&about, AboutControls());
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
    const QList<QWidget*> lines = about.findChildren<QWidget*>("Line1");
    QCOMPARE(lines.size(), 2);
    for (const ExpectedLine& expected : kAboutLines) {
      const auto drawn = std::find_if(lines.begin(), lines.end(), [&](QWidget* line) {
        return line->property("index").toInt() == expected.index;
      });
      QVERIFY(drawn != lines.end());
      QCOMPARE((*drawn)->geometry(), expected.place);
      // What reaches the screen: the line's pixels, not only its palette.
      const QImage pixels = (*drawn)->grab().toImage();
      QCOMPARE(pixels.pixelColor(pixels.width() / 2, pixels.height() - 1), expected.colour);
    }
  }

  // Every caption, option and box is readable under a dark and a high-contrast theme as under
  // the default: 4.5:1 at the least, from the pixels drawn.
  void everyTextStandsOutUnderEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QApplication::palette();
    QTest::newRow("dark") << Palette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee),
                                     QColor(0x2d, 0x2d, 0x2d));
    QTest::newRow("high contrast, white on black") << Palette(Qt::black, Qt::white, Qt::black);
    QTest::newRow("high contrast, black on white") << Palette(Qt::white, Qt::black, Qt::white);
  }
  void everyTextStandsOutUnderEveryPalette() {
    QFETCH(QPalette, palette);
    const QPalette kept = QApplication::palette();
    QApplication::setPalette(palette);
    QStringList faint;
    {
      orvane::app::MainWindow window;
      orvane::app::AboutWindow about;
      window.show();
      about.show();
      QVERIFY(QTest::qWaitForWindowExposed(&about));
      QList<QWidget*> measured;
      const auto measure = [&](QWidget* control) {
        const double contrast = TextContrast(control);
        if (contrast < 4.5) {
          faint << QString("%1 %2:1").arg(control->objectName()).arg(contrast, 0, 'f', 2);
        }
        measured << control;
      };
      for (const char* mode :
           {"CurrentEXP_to_hpmp", "objectHpMp_to_exp", "point_cal", "ability", "ability_x_y_exp"}) {
        window.findChild<QAction*>(mode)->trigger();
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->setText("1234");
        for (QWidget* control : window.findChildren<QWidget*>()) {
          const bool text = qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
                            qobject_cast<QAbstractButton*>(control);
          if (text && control->isVisible() && !measured.contains(control)) measure(control);
        }
      }
      for (QWidget* control : about.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(control);
        if ((label && !label->text().isEmpty()) || qobject_cast<QPushButton*>(control)) {
          measure(control);
        }
      }
    }
    QApplication::setPalette(kept);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
  }

  // A long result shows its first digits: the caret goes to its start.
  void resultsShowTheirStart() {
    orvane::app::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* hp = window.findChild<QLineEdit*>("txt_체력");
    auto* experience = window.findChild<QLineEdit*>("txt_현재경험치");
    hp->setText("-999999");
    experience->setText("9999999999");
    QTest::mouseClick(window.findChild<QPushButton*>("cmd_체력계산"), Qt::LeftButton);
    for (const char* name : {"txt_나중체력", "txt_남은경험치"}) {
      auto* result = window.findChild<QLineEdit*>(QString::fromUtf8(name));
      QVERIFY2(!result->text().isEmpty(), name);
      QVERIFY2(result->cursorPosition() == 0, name);
    }
  }
};

ORVANE_OFFSCREEN_TEST_MAIN(WindowLookTest)

#include "window_look_test.moc"
