// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The look of both windows, written out control by control at 96 dpi (15 twips a pixel): what
// kind each control is, its container, its place and size in pixels, its caption, how many
// characters it takes and how it shows its text. A control moved by a pixel, a changed caption,
// a lost maximum, a left-aligned box or a grey line drawn white fails here by name.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <type_traits>

#include "app/about_window.h"
#include "app/main_window.h"
#include "tests/notice_watcher.h"
#include "tests/offscreen_main.h"

namespace {

enum Kind { Label, Box, Button, Option, Frame, Picture };
enum Flag { kLocked = 1, kAutoSize = 2, kSmall = 4, kBlack = 8 };

struct Expected {
  const char* name;
  Kind kind;
  const char* container;
  QRect place;  // an auto-size label's size is its caption's: only its corner counts then
  const char* caption;
  int maxLength;  // 0: none, as for result boxes, which show long results whole
  int flags;
};

// clang-format off
const Expected kMainControls[] = {
    {"lbl_mode", Label, "", {24, 16, 433, 33}, "현재 모드 : 현재 경험치로 체/마 계산", 0, 0},
    {"현재_경험치_체마계산", Frame, "", {48, 80, 481, 313}, "", 0, 0},
    {"목표체마까지의경험치", Frame, "", {48, 80, 481, 313}, "", 0, 0},
    {"포인트", Frame, "", {48, 80, 481, 313}, "", 0, 0},
    {"어빌리티", Frame, "", {40, 72, 497, 329}, "", 0, 0},
    {"총어빌리티", Frame, "", {40, 80, 505, 329}, "", 0, 0},
    {"Label1", Label, "현재_경험치_체마계산", {24, 40, 56, 16}, "순수체력", 0, kAutoSize},
    {"txt_체력", Box, "현재_경험치_체마계산", {88, 40, 89, 23}, "", 7, 0},
    {"Label2", Label, "현재_경험치_체마계산", {24, 72, 56, 16}, "순수마력", 0, kAutoSize},
    {"txt_마력", Box, "현재_경험치_체마계산", {88, 72, 89, 24}, "", 7, 0},
    {"Label3", Label, "현재_경험치_체마계산", {8, 104, 73, 16}, "현재 경험치", 0, kAutoSize},
    {"txt_현재경험치", Box, "현재_경험치_체마계산", {88, 104, 89, 24}, "", 10, 0},
    {"cmd_체력계산", Button, "현재_경험치_체마계산", {40, 168, 73, 33}, "체력계산", 0, 0},
    {"cmd_마력계산", Button, "현재_경험치_체마계산", {192, 168, 73, 33}, "마력계산", 0, 0},
    {"Label4", Label, "현재_경험치_체마계산", {264, 40, 56, 16}, "결과체력", 0, kAutoSize},
    {"Label5", Label, "현재_경험치_체마계산", {264, 72, 56, 16}, "결과마력", 0, kAutoSize},
    {"Label6", Label, "현재_경험치_체마계산", {248, 104, 73, 16}, "남은 경험치", 0, kAutoSize},
    {"txt_나중체력", Box, "현재_경험치_체마계산", {344, 40, 89, 24}, "", 0, kLocked},
    {"txt_나중마력", Box, "현재_경험치_체마계산", {344, 72, 89, 24}, "", 0, kLocked},
    {"txt_남은경험치", Box, "현재_경험치_체마계산", {344, 104, 89, 25}, "", 0, kLocked},
    {"Label7", Label, "목표체마까지의경험치", {24, 40, 65, 17}, "순수체력", 0, 0},
    {"txt_obj_순수체력", Box, "목표체마까지의경험치", {104, 40, 81, 24}, "", 7, 0},
    {"Label8", Label, "목표체마까지의경험치", {24, 80, 65, 17}, "순수마력", 0, 0},
    {"txt_obj_순수마력", Box, "목표체마까지의경험치", {104, 80, 81, 24}, "", 7, 0},
    {"Label9", Label, "목표체마까지의경험치", {232, 40, 81, 17}, "목표체력", 0, 0},
    {"Label10", Label, "목표체마까지의경험치", {232, 80, 57, 17}, "목표마력", 0, 0},
    {"txt_obj_목표체력", Box, "목표체마까지의경험치", {304, 40, 81, 24}, "", 7, 0},
    {"txt_obj_목표마력", Box, "목표체마까지의경험치", {304, 80, 81, 24}, "", 7, 0},
    {"Label11", Label, "목표체마까지의경험치", {40, 144, 144, 16}, "해야 하는 경험치의 양 : ", 0, kAutoSize},
    {"txt_obj_해야할경험치", Box, "목표체마까지의경험치", {248, 144, 137, 24}, "", 0, kLocked},
    {"cmd_obj_체력계산", Button, "목표체마까지의경험치", {48, 216, 81, 33}, "체력계산", 0, 0},
    {"cmd_obj_마력계산", Button, "목표체마까지의경험치", {168, 216, 89, 33}, "마력계산", 0, 0},
    {"cmd_obj_체마계산", Button, "목표체마까지의경험치", {288, 216, 97, 33}, "체/마 계산", 0, 0},
    {"Label12", Label, "포인트", {24, 32, 160, 16}, "당신의 직업을 선택하세요", 0, kAutoSize},
    {"opt_point_warrior", Option, "포인트", {24, 64, 49, 17}, "전사", 0, 0},
    {"opt_point_rogue", Option, "포인트", {88, 64, 49, 17}, "도적", 0, 0},
    {"opt_point_wizard", Option, "포인트", {152, 64, 65, 17}, "마법사", 0, 0},
    {"opt_point_priest", Option, "포인트", {224, 64, 65, 17}, "성직자", 0, 0},
    {"opt_point_monk", Option, "포인트", {304, 64, 73, 17}, "무도가", 0, 0},
    {"lbl_question", Label, "포인트", {200, 104, 167, 16}, "몇개씩 끊어서 사실겁니까?", 0, kAutoSize},
    {"txt_point_unit", Box, "포인트", {376, 104, 89, 18}, "", 4, kSmall},
    {"frame_point_current", Frame, "포인트", {32, 128, 121, 169}, "현재포인트", 0, 0},
    {"Label13", Label, "frame_point_current", {24, 32, 16, 16}, "Str", 0, kAutoSize},
    {"Label14", Label, "frame_point_current", {24, 56, 13, 16}, "Int", 0, kAutoSize},
    {"Label15", Label, "frame_point_current", {24, 80, 23, 16}, "Wis", 0, kAutoSize},
    {"Label16", Label, "frame_point_current", {24, 104, 24, 16}, "Con", 0, kAutoSize},
    {"Label17", Label, "frame_point_current", {24, 128, 24, 16}, "Dex", 0, kAutoSize},
    {"txt_point_sub_current_str", Box, "frame_point_current", {64, 32, 41, 18}, "", 3, kSmall},
    {"txt_point_sub_current_int", Box, "frame_point_current", {64, 56, 41, 18}, "", 3, kSmall},
    {"txt_point_sub_current_wis", Box, "frame_point_current", {64, 80, 41, 18}, "", 3, kSmall},
    {"txt_point_current_con", Box, "frame_point_current", {64, 104, 41, 18}, "", 3, kSmall},
    {"txt_point_sub_current_dex", Box, "frame_point_current", {64, 128, 41, 18}, "", 3, kSmall},
    {"Frame_point_object", Frame, "포인트", {192, 128, 121, 169}, "목표포인트", 0, 0},
    {"txt_point_sub_object_str", Box, "Frame_point_object", {64, 32, 41, 18}, "", 3, kSmall},
    {"txt_point_sub_object_int", Box, "Frame_point_object", {64, 56, 41, 18}, "", 3, kSmall},
    {"txt_point_sub_object_wis", Box, "Frame_point_object", {64, 80, 41, 18}, "", 3, kSmall},
    {"txt_point_sub_object_con", Box, "Frame_point_object", {64, 104, 41, 18}, "", 3, kSmall},
    {"txt_point_sub_object_dex", Box, "Frame_point_object", {64, 128, 41, 18}, "", 3, kSmall},
    {"Label22", Label, "Frame_point_object", {24, 32, 16, 16}, "Str", 0, kAutoSize},
    {"Label21", Label, "Frame_point_object", {24, 56, 13, 16}, "Int", 0, kAutoSize},
    {"Label20", Label, "Frame_point_object", {24, 80, 23, 16}, "Wis", 0, kAutoSize},
    {"Label19", Label, "Frame_point_object", {24, 104, 24, 16}, "Con", 0, kAutoSize},
    {"Label18", Label, "Frame_point_object", {24, 128, 24, 16}, "Dex", 0, kAutoSize},
    {"Label23", Label, "포인트", {320, 152, 62, 16}, "순수체력 :", 0, kAutoSize},
    {"txt_point_hp", Box, "포인트", {384, 152, 89, 18}, "", 7, kSmall},
    {"Label24", Label, "포인트", {344, 184, 97, 41}, "당신이 모아야 하는 경험치 : ", 0, 0},
    {"txt_point_exp", Box, "포인트", {320, 224, 153, 18}, "", 0, kLocked | kSmall},
    {"cmd_point_cal", Button, "포인트", {352, 264, 81, 33}, "계산", 0, 0},
    {"Label25", Label, "어빌리티", {24, 40, 181, 16}, "당신의 2차직업을 선택하세요", 0, kAutoSize},
    {"opt_ability_gradiator", Option, "어빌리티", {24, 72, 73, 17}, "검투사", 0, 0},
    {"opt_ability_archer", Option, "어빌리티", {104, 72, 65, 17}, "궁사", 0, 0},
    {"opt_ability_summoner", Option, "어빌리티", {168, 72, 73, 17}, "소환사", 0, 0},
    {"opt_ability_bard", Option, "어빌리티", {248, 72, 81, 16}, "바드", 0, 0},
    {"opt_ability_druid", Option, "어빌리티", {312, 72, 81, 17}, "수인", 0, 0},
    {"Label26", Label, "어빌리티", {32, 112, 250, 16}, "필경을 알고 싶은 어빌리티를 입력하세요", 0, kAutoSize},
    {"txt_ability_ability", Box, "어빌리티", {296, 112, 41, 17}, "", 2, kSmall},
    {"lbl_ability_label", Label, "어빌리티", {96, 152, 137, 17}, "어빌필요경험치 : ", 0, 0},
    {"txt_ability_exp", Box, "어빌리티", {208, 152, 113, 18}, "", 0, kLocked | kSmall},
    {"cmd_ability", Button, "어빌리티", {192, 232, 81, 25}, "계산", 0, 0},
    {"opt_AEXP_검투사", Option, "총어빌리티", {64, 48, 65, 17}, "검투사", 0, 0},
    {"opt_AEXP_궁사", Option, "총어빌리티", {144, 48, 57, 17}, "궁사", 0, 0},
    {"opt_AEXP_소환사", Option, "총어빌리티", {208, 48, 65, 17}, "소환사", 0, 0},
    {"opt_AEXP_바드", Option, "총어빌리티", {280, 48, 65, 17}, "바드", 0, 0},
    {"opt_AEXP_수인", Option, "총어빌리티", {344, 48, 65, 17}, "수인", 0, 0},
    {"Label27", Label, "총어빌리티", {40, 88, 143, 16}, "현재어빌을 입력하세요", 0, kAutoSize},
    {"txt_AEXP_현재어빌", Box, "총어빌리티", {192, 88, 41, 17}, "", 2, kSmall},
    {"Label28", Label, "총어빌리티", {40, 120, 143, 16}, "목표어빌을 입력하세요", 0, kAutoSize},
    {"txt_AEXP_목표어빌", Box, "총어빌리티", {192, 120, 41, 18}, "", 2, kSmall},
    {"Label29", Label, "총어빌리티", {40, 152, 156, 16}, "현재 A.EXP를 입력하세요", 0, kAutoSize},
    {"txt_AEXP_AEXP", Box, "총어빌리티", {208, 152, 97, 18}, "", 10, kSmall},
    {"cmd_AEXP_계산", Button, "총어빌리티", {184, 256, 97, 25}, "계산하기", 0, 0},
    {"Label30", Label, "총어빌리티", {40, 200, 152, 16}, "목표어빌까지의 경험치 : ", 0, kAutoSize},
    {"txt_AEXP_목표어빌경험치", Box, "총어빌리티", {200, 200, 105, 18}, "", 0, kLocked | kSmall},
};

const Expected kAboutControls[] = {
    {"picIcon", Picture, "frmAbout", {16, 16, 36, 36}, "", 0, kAutoSize},
    {"lblTitle", Label, "frmAbout", {70, 16, 259, 32}, "Orvane", 0, kBlack},
    {"lblVersion", Label, "frmAbout", {70, 52, 259, 15}, "Version 1.1.1", 0, kSmall},
    {"lblDescription", Label, "frmAbout", {70, 75, 259, 54}, "보통 체마계산 기능, 어빌리티 필경 계산, 포인트 계산 기능이 포함되어 있습니다.   다음 버전에는 가이드북 추가예정", 0, kBlack},
    {"Label1", Label, "frmAbout", {72, 136, 193, 17}, "만든이 : Orvane 개발팀", 0, kSmall},
    {"lblDisclaimer", Label, "frmAbout", {17, 175, 258, 55}, "이 프로그램은 누구나 무료로 사용할수 있습니다. 상업용으로 사용하거나 판매할 수 없으며, 계산 결과는 참고용입니다.", 0, kBlack},
    {"cmdOK", Button, "frmAbout", {283, 175, 84, 23}, "확인", 0, 0},
};
// clang-format on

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
  auto* widget = window->findChild<QWidget*>(QString::fromUtf8(row.name));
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
         QString::fromUtf8(row.container) == window->objectName()
             ? QString()
             : QString::fromUtf8(row.container));
  differ("corner", widget->pos(), row.place.topLeft());
  if (row.flags & kAutoSize) {
    differ("size of an auto-size control", widget->size(), widget->sizeHint());
  } else {
    differ("size", widget->size(), row.place.size());
  }
  differ("caption", CaptionOf(widget), QString::fromUtf8(row.caption));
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
template <std::size_t N>
QStringList Differences(QWidget* window, const Expected (&rows)[N]) {
  QStringList found;
  for (const Expected& row : rows) {
    for (const QString& difference : Differences(window, row)) {
      found << QString::fromUtf8(row.name) + ": " + difference;
    }
  }
  return found;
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
    QCOMPARE(window.windowTitle(), QString("Orvane(v1.11)"));
    QCOMPARE(window.centralWidget()->size(), QSize(586, 433));
    QCOMPARE(window.centralWidget()->y(), window.menuBar()->height());
    const QStringList differences = Differences(&window, kMainControls);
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
    const QStringList differences = Differences(&about, kAboutControls);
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
