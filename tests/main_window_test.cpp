// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/main_window.h"
#include "calc/clicks.h"
#include "calc/numeric.h"
#include "layout/layout.h"
#include "tests/notice_watcher.h"
#include "tests/offscreen_main.h"
#include "tests/written_out.h"

using orvane::app::MainWindow;
namespace calc = orvane::calc;

namespace {

// Drives the real main window with clicks, keys, pastes and accessibility calls, and compares what
// its controls show with written-out results. A new window is built before each test and destroyed
// after it, so texts and choices do not carry over, while the clipboard and the application font
// belong to the whole process. Controls are looked up by object name, and a panel's controls exist
// only once its mode has been shown, so a test chooses the mode before it touches them. A test
// that expects notices sets up its NoticeWatcher before the click. This list is in mode order:
// mode n is entry n - 1.
const char* const kPanelNames[] = {"현재_경험치_체마계산", "목표체마까지의경험치", "포인트",
                                   "어빌리티", "총어빌리티"};

}  // namespace

// Qt Test runs the private slots as tests, apart from initTestCase, init and cleanup, which it
// calls around them. A slot ending in _data fills the table for the slot of the same name, which
// then runs once for each row, with a new window each time.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Set by init and emptied by cleanup, so the helpers below can be used only while a test runs.
  // Pointers they return die with the window.
  std::unique_ptr<MainWindow> window_;

  // A missing control ends the whole run through qFatal, because QVERIFY can only return from a
  // void function and a null pointer would crash later without a name. A control whose panel has
  // not been built counts as missing, and so does one of another type than T.
  template <typename T = QWidget>
  T* Find(const char* name) {
    T* widget = window_->findChild<T*>(QString::fromUtf8(name));
    if (widget == nullptr) qFatal("no control %s", name);
    return widget;
  }
  template <typename T = QWidget>
  T* Find(const QString& name) {
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole call.
    return Find<T>(name.toUtf8().constData());
  }
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  // setText puts the text in without key events and works on read-only boxes too. Tests that are
  // about typing or pasting send keys instead.
  void Type(const char* box, const QString& text) { Box(box)->setText(text); }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  void Choose(const char* option) { QTest::mouseClick(Find<QRadioButton>(option), Qt::LeftButton); }
  // Triggers the menu's action without opening the menu. Modes count from 1 and actions from 0, so
  // the order of the menu's items must stay the order of the modes.
  void ChooseMode(int mode) {
    QMenu* menu = window_->menuBar()->findChild<QMenu*>("mode");
    menu->actions().at(mode - 1)->trigger();
  }
  // Builds every panel, each when its mode is first shown, and ends in mode 1.
  void ShowEveryPanel() {
    for (int mode = 5; mode >= 1; --mode) ChooseMode(mode);
  }
  QStringList VisiblePanels() {
    QStringList visible;
    for (const char* name : kPanelNames) {
      // A panel is built when its mode is first shown: one not built yet is not visible.
      const auto* panel = window_->findChild<QWidget*>(QString::fromUtf8(name));
      // isVisibleTo asks whether the panel would show if the window did, so the answer depends on
      // the panel and what lies between it and the window, not on the window being shown.
      if (panel && panel->isVisibleTo(window_.get())) visible << QString::fromUtf8(name);
    }
    return visible;
  }

 private slots:
  void initTestCase() { InstallOffscreenWarningFilter(); }
  void init() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    // Focus, grabbed images and popups need a window that is really up, so the test starts only
    // after it is exposed. If this fails, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void startsInModeOneWithEverythingEmpty() {
    QCOMPARE(window_->windowTitle(), WrittenOut()["main"].toObject()["caption"].toString());
    QCOMPARE(VisiblePanels(), QStringList{"현재_경험치_체마계산"});
    QCOMPARE(Find<QLabel>("lbl_mode")->text(), QString("현재 모드 : 현재 경험치로 체/마 계산"));
    // findChildren reaches only what has been built, so this loop and the next cover the panels
    // that exist at the start.
    for (QLineEdit* box : window_->findChildren<QLineEdit*>()) QVERIFY(box->text().isEmpty());
    for (QRadioButton* option : window_->findChildren<QRadioButton*>()) {
      QVERIFY(!option->isChecked());
    }
    // The two selections say "nothing chosen" differently: the class is an empty optional, because
    // 0 is not free to mean none, while the second class is plainly 0.
    QVERIFY(!window_->selection().selectedClass.has_value());
    QCOMPARE(window_->selection().selectedSecondClass, 0);
    QCOMPARE(window_->focusWidget(), Box("txt_체력"));
    QCOMPARE(window_->centralWidget()->size(), QSize(586, 433));
  }

  void menusCarryAccessKeysAndItems() {
    const QList<QAction*> menus = window_->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    // The & makes M and H the access keys, opened with Alt. They are not shortcuts of the actions,
    // so the check for empty shortcuts at the end holds beside them.
    QCOMPARE(menus[0]->text(), QString("모드변경(&M)"));
    QCOMPARE(menus[1]->text(), QString("도움말(&H)"));
    QStringList items;
    for (QAction* item : menus[0]->menu()->actions()) items << item->objectName();
    // ChooseMode picks items by position, so this order is also what the other tests rely on to
    // reach the right panel.
    QCOMPARE(items, (QStringList{"CurrentEXP_to_hpmp", "objectHpMp_to_exp", "point_cal", "ability",
                                 "ability_x_y_exp"}));
    QCOMPARE(menus[1]->menu()->actions().at(0)->text(), QString("만든사람"));
    for (QAction* item : window_->findChildren<QAction*>()) QVERIFY(item->shortcut().isEmpty());
  }

  void eachModeShowsExactlyItsPanel_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1") << 1 << "현재 모드 : 현재 경험치로 체/마 계산";
    QTest::newRow("2") << 2 << "현재 모드 : 목표체마까지의 경험치 계산";
    QTest::newRow("3")
        << 3
        << "현재 모드 : 현재 포인트에서 목표포인트까지 n개씩 끊어서 포인트 살때 드는 "
           "경험치";
    QTest::newRow("4") << 4 << "현재 모드 : 그 어빌때의 필요어빌리티 구하기";
    QTest::newRow("5") << 5 << "현재 모드 : 목표어빌까지의 필요경험치";
  }
  void eachModeShowsExactlyItsPanel() {
    QFETCH(int, mode);
    QFETCH(QString, caption);
    // Leaves the starting mode first. Without it, the row for mode 1 would pass on a window whose
    // menu did nothing, since that mode is shown from the start.
    ChooseMode(3);
    ChooseMode(mode);
    QCOMPARE(VisiblePanels(), QStringList{QString::fromUtf8(kPanelNames[mode - 1])});
    QCOMPARE(Find<QLabel>("lbl_mode")->text(), caption);
    // The focus follows into the shown panel.
    QVERIFY(Find(kPanelNames[mode - 1])->isAncestorOf(window_->focusWidget()));
  }

  void hiddenPanelsKeepTheirContents() {
    Type("txt_체력", "1000");
    Type("txt_현재경험치", "2000000");
    Click("cmd_체력계산");
    ChooseMode(3);
    // The choice also fills the base HP with 13000, so the return to this panel can check both an
    // option and a box. The switches to mode 1 in between must clear neither.
    Choose("opt_point_rogue");
    ChooseMode(1);
    ChooseMode(1);  // the current mode again changes nothing
    QCOMPARE(Box("txt_체력")->text(), QString("1000"));
    QCOMPARE(Box("txt_나중체력")->text(), QString("1150"));
    QCOMPARE(Find<QLabel>("Label6")->text(), QString("남은경험치(H)"));
    ChooseMode(3);
    QVERIFY(Find<QRadioButton>("opt_point_rogue")->isChecked());
    QCOMPARE(Box("txt_point_hp")->text(), QString("13000"));
  }

  void boxesTakeAtMostTheirMaximum_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("maximum");
    QTest::newRow("pure HP") << 1 << "txt_체력" << 7;
    QTest::newRow("experience") << 1 << "txt_현재경험치" << 10;
    QTest::newRow("target MP") << 2 << "txt_obj_목표마력" << 7;
    QTest::newRow("unit") << 3 << "txt_point_unit" << 4;
    QTest::newRow("stat") << 3 << "txt_point_current_con" << 3;
    QTest::newRow("level") << 4 << "txt_ability_ability" << 2;
    QTest::newRow("target level") << 5 << "txt_AEXP_목표어빌" << 2;
    QTest::newRow("A.EXP") << 5 << "txt_AEXP_AEXP" << 10;
  }
  void boxesTakeAtMostTheirMaximum() {
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(int, maximum);
    ChooseMode(mode);
    QLineEdit* edit = Box(box.toUtf8().constData());
    // Twelve characters are more than the largest maximum in the table, 10, so each row has
    // something cut off. At a maximum of 7 the box keeps 1234567.
    QTest::keyClicks(edit, "123456789012");
    QCOMPARE(edit->text(), QString("123456789012").left(maximum));
    // Pasting is held to the same maximum.
    edit->clear();
    QApplication::clipboard()->setText("9876543210987");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text().size(), maximum);
  }

  // What a box holds after a paste, the same as the page's boxes hold: a line break becomes a
  // space, cut first to the room the box has left; tabs and full-width digits stay.
  void pastedTextKeepsNoLineBreak_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("pureHp");
    QTest::addColumn<QString>("expLeft");
    // The space inside the number is skipped, so "4 2" counts as 42. Twelve steps from 42 cost 500
    // * (12 * 42 + 50 * 66) = 1902000, which gives 42 + 600 = 642 and leaves 98000 of 2000000.
    QTest::newRow("CR LF") << "4\r\n2"
                           << "4 2"
                           << "642"
                           << "98000";
    QTest::newRow("LF") << "4\n2"
                        << "4 2"
                        << "642"
                        << "98000";
    QTest::newRow("lone CR") << "4\r2"
                             << "4 2"
                             << "642"
                             << "98000";
    // The break at the end of the text becomes a trailing space, which does not change the value:
    // 1000 climbs to 1150 as if typed.
    QTest::newRow("a spreadsheet's cell") << "1000\r\n"
                                          << "1000 "
                                          << "1150"
                                          << "425000";
    QTest::newRow("tab") << "4\t2"
                         << "4\t2"
                         << "642"
                         << "98000";
    // The full-width digits stay in the box but count as 0. Thirteen steps from 0 cost 500 * 50 *
    // 78 = 1950000, so the result is 650 with 50000 left.
    QTest::newRow("full-width digits") << "４２"
                                       << "４２"
                                       << "650"
                                       << "50000";
    // The cut comes before the break is replaced: seven characters are 1234, CR, LF and 5, and the
    // pair then becomes one space, so six remain. They count as 12345, whose first step of 6172500
    // is not covered, so nothing is spent.
    QTest::newRow("cut to the room left") << "1234\r\n567"
                                          << "1234 5"
                                          << "12345"
                                          << "2000000";
  }
  void pastedTextKeepsNoLineBreak() {
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    QFETCH(QString, pureHp);
    QFETCH(QString, expLeft);
    Type("txt_현재경험치", "2000000");
    QLineEdit* box = Box("txt_체력");
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), held);
    // The cursor must stand after the text as held, not where the longer pasted text would have
    // put it.
    QCOMPARE(box->cursorPosition(), held.size());
    // Set up before the click so that a refusal would be recorded. None may come: odd spacing or
    // digits are read as some number.
    NoticeWatcher watcher;
    Click("cmd_체력계산");
    QVERIFY(watcher.seen.empty());
    QCOMPARE(Box("txt_나중체력")->text(), pureHp);
    QCOMPARE(Box("txt_남은경험치")->text(), expLeft);
  }

  void lockedBoxesRefuseTypingButKeepFocusAndCopy() {
    QLineEdit* result = Box("txt_나중체력");
    QVERIFY(result->isReadOnly());
    QTest::keyClicks(result, "99");
    QApplication::clipboard()->setText("77");
    QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(result->text(), QString());

    Type("txt_체력", "1000");
    Type("txt_현재경험치", "2000000");
    Click("cmd_체력계산");
    result->selectAll();
    result->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("1150"));

    // The focus order runs through the result boxes after the buttons.
    QVERIFY(result->focusPolicy() & Qt::TabFocus);
    // Starts from the last calculate button of the panel, so that one Tab shows where the order
    // goes after the buttons.
    Find("cmd_마력계산")->setFocus();
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QCOMPARE(window_->focusWidget(), result);
  }

  // The items of the context menu a right click on this control opens, as a screen reader reads
  // them from the accessibility tree. A scroll bar's menu runs a loop of its own until closed:
  // it is read and closed from inside that loop.
  static QStringList ContextMenuItems(QWidget* target) {
    QStringList names;
    bool read = false;
    // Declared after the list and the flag it writes to, so it is destroyed before them and cannot
    // fire into dead variables once the function returns.
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // The timer keeps ticking until the function ends. The flag stops a second tick from adding
      // the items again while the menu is closing.
      if (!menu || read) return;
      QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(menu);
      for (int i = 0; tree && i < tree->childCount(); ++i) {
        QAccessibleInterface* item = tree->child(i);
        // Separators carry no caption and are left out, so the expected lists hold just the items
        // a user can choose.
        if (item->role() != QAccessible::Separator) names << item->text(QAccessible::Name);
      }
      read = true;
      menu->close();
    });
    reader.start();
    const QPoint inside = target->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
    // For a scroll bar this call returns only after the menu has closed, so the timer must already
    // be running. For a box it returns at once, and the wait below gives the timer its chance to
    // tick.
    QApplication::sendEvent(target, &rightClick);
    // Gives up after 5 seconds with a text that holds no Hangul, so the callers' check fails and
    // prints it instead of comparing with an empty list.
    if (!QTest::qWaitFor([&read] { return read; }, 5000)) return {"no context menu opened"};
    return names;
  }

  void qtsOwnTextsAreKorean() {
    // Every context menu the program has, in the program's own Korean translation of Qt's
    // texts (the shortcuts as Qt writes them).
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QStringList editable{"실행 취소(U)\tCtrl+Z", "다시 실행(R)\tCtrl+Y",
                               "잘라내기(T)\tCtrl+X",  "복사(C)\tCtrl+C",
                               "붙여넣기(P)\tCtrl+V",  "삭제",
                               "모두 선택\tCtrl+A"};
    const QStringList locked{"복사(C)\tCtrl+C", "모두 선택\tCtrl+A"};
    const QStringList vertical{"여기로 스크롤",  "맨 위",       "맨 아래",      "한 페이지 위",
                               "한 페이지 아래", "위로 스크롤", "아래로 스크롤"};
    const QStringList horizontal{"여기로 스크롤",    "왼쪽 끝",          "오른쪽 끝",
                                 "한 페이지 왼쪽",   "한 페이지 오른쪽", "왼쪽으로 스크롤",
                                 "오른쪽으로 스크롤"};
    // Asks for at least one Hangul syllable, U+AC00 to U+D7A3, in each item, since the shortcuts
    // keep Latin letters. An item left in English fails, and so does an empty list, which the loop
    // alone would let through.
    const auto hangul = [](const QStringList& items) {
      for (const QString& item : items) {
        if (!std::any_of(item.begin(), item.end(),
                         [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; })) {
          return false;
        }
      }
      return !items.isEmpty();
    };
    Box("txt_나중체력")->setText("1150");
    const std::pair<QWidget*, QStringList> menus[] = {{Box("txt_체력"), editable},
                                                      {Box("txt_나중체력"), locked}};
    for (const auto& [control, expected] : menus) {
      const QStringList items = ContextMenuItems(control);
      QVERIFY2(hangul(items), qPrintable(items.join(" | ")));
      QCOMPARE(items, expected);
    }
    // The panels' scroll bars, where the screen is too small for them.
    auto* scroll = window_->findChild<QScrollArea*>("clientScroll");
    QVERIFY(scroll);
    const std::pair<QScrollBar*, QStringList> bars[] = {
        {scroll->verticalScrollBar(), vertical}, {scroll->horizontalScrollBar(), horizontal}};
    // On a screen too small for the window, as in the small-screen run, both show.
    const QRect area = window_->screen()->availableGeometry();
    // Both bars are demanded only where the screen is too small in both directions. Elsewhere a
    // bar may be hidden and is passed over, but one that does show still has its menu read.
    const bool small = area.width() < 586 + 20 && area.height() < 453 + 40;
    for (const auto& [bar, expected] : bars) {
      QVERIFY2(bar->isVisible() || !small, "a scroll bar is missing on a small screen");
      if (!bar->isVisible()) continue;
      const QStringList items = ContextMenuItems(bar);
      QVERIFY2(hangul(items), qPrintable(items.join(" | ")));
      QCOMPARE(items, expected);
    }
  }

  void emptyResultBoxesShowTheirFocus() {
    // Under the Windows style, which draws no focus frame around a line edit and no caret in a
    // read-only one, and under Fusion: an empty result box looks different with the focus.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    for (const char* styleName : {"Windows", "Fusion"}) {
      std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
      QVERIFY2(style, styleName);
      for (const char* name : {"txt_나중체력", "txt_남은경험치"}) {
        QLineEdit* box = Box(name);
        // setStyle does not take ownership. The style lives until the end of this loop round,
        // which is why the box is given back its former style before then.
        box->setStyle(style.get());
        // Moves the focus to another box first, so that the first image shows the result box
        // without it. The waits let the change arrive before each image is taken.
        Box("txt_체력")->setFocus();
        QTRY_VERIFY(!box->hasFocus());
        const QImage unfocused = box->grab().toImage();
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        const QImage focused = box->grab().toImage();
        QVERIFY2(focused != unfocused, qPrintable(QString("%1 under %2").arg(name, styleName)));
        // The Windows style leaves the box's own frame as it is and draws the focus inside it
        // (Fusion colours the frame itself).
        if (QString(styleName) == "Windows") {
          // The metric is in device-independent pixels and the image in device pixels. A frame 2
          // wide at a ratio of 2 is 4 pixels in the image.
          const int ring = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) *
                           qRound(focused.devicePixelRatio());
          int changed = 0;
          for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
              // True for the outermost ring of pixels on all four sides. Changes inside the ring
              // are wanted, as they are the focus mark, so only those on it are counted.
              const bool onFrame = x < ring || y < ring || x >= focused.width() - ring ||
                                   y >= focused.height() - ring;
              if (onFrame && focused.pixel(x, y) != unfocused.pixel(x, y)) ++changed;
            }
          }
          QVERIFY2(
              changed == 0,
              qPrintable(
                  QString("%1: the focus changes %2 pixels of its frame").arg(name).arg(changed)));
        }
        // Must happen before the style is destroyed at the end of the round, or the box would go
        // on drawing with a dead style.
        box->setStyle(nullptr);
      }
    }
  }

  void reachesEveryButtonOnItsScreen() {
    // The window lies wholly on its screen; where the screen is too small for the layout, the
    // panels scroll, with the menu bar above them, and every calculate button can be scrolled
    // to and clicked. Where it is large enough, no scroll bar shows.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QRect area = window_->screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so the check covers the whole window and
    // not just its contents.
    QVERIFY2(area.contains(window_->frameGeometry()),
             qPrintable(QString("the main window is %1x%2 on a screen of %3x%4")
                            .arg(window_->frameGeometry().width())
                            .arg(window_->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
    auto* scroll = window_->findChild<QScrollArea*>("clientScroll");
    QVERIFY(scroll);
    QCOMPARE(window_->centralWidget(), scroll);
    // Both directions must fit: at least 606 wide and 493 high. The available area is used, which
    // leaves out task bars.
    const bool fits = area.height() >= 453 + 40 && area.width() >= 586 + 20;
    QCOMPARE(scroll->verticalScrollBar()->isVisible(), !fits);
    QVERIFY(window_->menuBar()->isVisible());
    const QMenu* modeMenu = window_->menuBar()->findChild<QMenu*>("mode");
    const struct {
      int mode;
      const char* button;
    } buttons[] = {{0, "cmd_체력계산"},     {0, "cmd_마력계산"},     {1, "cmd_obj_체력계산"},
                   {1, "cmd_obj_마력계산"}, {1, "cmd_obj_체마계산"}, {2, "cmd_point_cal"},
                   {3, "cmd_ability"},      {4, "cmd_AEXP_계산"}};
    for (const auto& [mode, name] : buttons) {
      // The modes in this table count from 0, as the actions do, unlike the argument of
      // ChooseMode.
      modeMenu->actions()[mode]->trigger();
      auto* button = Find<QPushButton>(name);
      // Margins of 0 scroll just far enough to bring the button in, so the test below needs the
      // scroll range to reach the button's own edges.
      scroll->ensureWidgetVisible(button, 0, 0);
      // Wholly inside the part of the layout the scroll area shows.
      const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
      QVERIFY2(scroll->viewport()->rect().contains(shown), name);
      int clicks = 0;
      const auto counted = connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
      NoticeWatcher watcher;  // some clicks of empty boxes refuse with a notice
      QTest::mouseClick(button, Qt::LeftButton);
      // The connection refers to a counter that ends with this round, so it is cut before the
      // button can be clicked again.
      disconnect(counted);
      // Exactly one: 0 would mean the click missed the button, 2 that one click runs the
      // calculation twice.
      QVERIFY2(clicks == 1, name);
    }
  }

  void focusOrderOfEachPanel() {
    const std::vector<QStringList> orders = WrittenFocusOrders();
    // The focus chain runs through the shown panel's controls in order and wraps to the first:
    // nothing in between takes focus, not even the scroll area, whose focus nothing would show.
    for (std::size_t mode = 0; mode < orders.size(); ++mode) {
      const auto& order = orders[mode];
      const std::size_t n = order.size();
      ChooseMode(static_cast<int>(mode) + 1);
      // Takes each control in turn and looks for its successor. At i = n the index i % n is 0, so
      // the last control must lead back to the first.
      for (std::size_t i = 1; i <= n; ++i) {
        QWidget* next = Find(order[i - 1])->nextInFocusChain();
        // The raw chain also holds labels, frames and the controls of hidden panels. Tab passes
        // over them, so the search does too.
        while (next->focusPolicy() == Qt::NoFocus || !next->isVisible())
          next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), order[i % n]);
      }
    }
    // Pressed for real where no option group is in the way (Tab enters a group once): Tab and
    // Shift+Tab go round each of the first two panels and back to where they began.
    for (std::size_t mode = 0; mode < 2; ++mode) {
      const auto& order = orders[mode];
      const std::size_t n = order.size();
      ChooseMode(static_cast<int>(mode) + 1);
      for (const bool back : {false, true}) {
        Find(order[0])->setFocus(Qt::TabFocusReason);
        QStringList seen;
        QStringList expected;
        for (std::size_t i = 0; i < n; ++i) {
          // The key goes to whatever has the focus now, so a wrong stop carries on from there and
          // the full list of stops shows where the path left the order.
          QTest::keyClick(window_->focusWidget(), Qt::Key_Tab,
                          back ? Qt::ShiftModifier : Qt::NoModifier);
          QWidget* focused = window_->focusWidget();
          seen << (focused ? focused->objectName() : QString("(none)"));
          // With three controls, Tab from the first gives 1, 2, 0 and Shift+Tab gives 2, 1, 0.
          // Both end on the control they began with.
          expected << order[back ? n - 1 - i : (i + 1) % n];
        }
        QCOMPARE(seen, expected);
      }
    }
    for (QLabel* label : window_->findChildren<QLabel*>())
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  }

  void enterAndEscapePressNoButton() {
    int presses = 0;
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
      // In a dialog, Enter presses the default button. No button may be marked so here, or a stray
      // Enter could start a calculation.
      QVERIFY(!button->isDefault());
      connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    }
    Type("txt_체력", "1000");
    // The last of these is a result box: read-only boxes take the focus too, and their keys must
    // not reach a button either.
    for (const char* box : {"txt_체력", "txt_마력", "txt_현재경험치", "txt_나중체력"}) {
      Box(box)->setFocus();
      // Return is the key of the main block and Enter that of the number pad. Qt reports them as
      // different keys, so both are sent.
      QTest::keyClick(Box(box), Qt::Key_Return);
      QTest::keyClick(Box(box), Qt::Key_Enter);
      QTest::keyClick(Box(box), Qt::Key_Escape);
    }
    QCOMPARE(presses, 0);
    QVERIFY(Box("txt_나중체력")->text().isEmpty());
  }

  void outcomeShowsNoticesInOrderBeforeItsAssignments() {
    // The probe is read for each notice while it is open, which shows whether the result box was
    // filled too early.
    NoticeWatcher watcher([this] { return Box("txt_나중체력")->text(); });
    // No assignment below names this box, so its text shows that an outcome leaves the other boxes
    // alone.
    Type("txt_마력", "keep");
    window_->ApplyOutcome(calc::CalcOutcome{
        .notices = {calc::Notice{.text = "첫째"},
                    calc::Notice{
                        .text = "둘째", .title = "Error!", .icon = calc::NoticeIcon::Critical},
                    calc::Notice{
                        .text = "셋째", .title = "Error", .icon = calc::NoticeIcon::Information}},
        .assignments = {{calc::Box::LaterHp, "1150"}, {calc::Caption::LeftExp, "남은경험치(M)"}}});
    QCOMPARE(watcher.seen.size(), 3u);
    QCOMPARE(watcher.seen[0].text, QString("첫째"));
    // The first notice gives no title and gets the program's name. The other two bring their own.
    QCOMPARE(watcher.seen[0].title, QString("Orvane"));
    QCOMPARE(watcher.seen[0].icon, QMessageBox::NoIcon);
    QCOMPARE(watcher.seen[1].title, QString("Error!"));
    QCOMPARE(watcher.seen[1].icon, QMessageBox::Critical);
    QCOMPARE(watcher.seen[2].icon, QMessageBox::Information);
    for (const SeenNotice& seen : watcher.seen) {
      QCOMPARE(seen.buttons, QStringList{"확인"});
      QVERIFY(seen.probe.isEmpty());  // nothing assigned while a notice is open
    }
    QCOMPARE(Box("txt_나중체력")->text(), QString("1150"));
    QCOMPARE(Box("txt_마력")->text(), QString("keep"));
    // An auto-size label fits its new caption at once.
    auto* label = Find<QLabel>("Label6");
    QCOMPARE(label->text(), QString("남은경험치(M)"));
    // The new caption has another width than the designed one. A label that kept its old size
    // would differ from its size hint here.
    QCOMPARE(label->size(), label->sizeHint());
  }

  void everyIdentityIsBoundToItsControl() {
    // Every box, label and button the calculators know is a control of this window, under the
    // object name it has always had.
    const std::vector<std::pair<calc::Box, const char*>> boxes{
        {calc::Box::Hp, "txt_체력"},
        {calc::Box::Mp, "txt_마력"},
        {calc::Box::CurrentExp, "txt_현재경험치"},
        {calc::Box::LaterHp, "txt_나중체력"},
        {calc::Box::LaterMp, "txt_나중마력"},
        {calc::Box::LeftExp, "txt_남은경험치"},
        {calc::Box::CurrentHp, "txt_obj_순수체력"},
        {calc::Box::CurrentMp, "txt_obj_순수마력"},
        {calc::Box::TargetHp, "txt_obj_목표체력"},
        {calc::Box::TargetMp, "txt_obj_목표마력"},
        {calc::Box::NeededExp, "txt_obj_해야할경험치"},
        {calc::Box::PointUnit, "txt_point_unit"},
        {calc::Box::CurrentStr, "txt_point_sub_current_str"},
        {calc::Box::CurrentInt, "txt_point_sub_current_int"},
        {calc::Box::CurrentWis, "txt_point_sub_current_wis"},
        {calc::Box::CurrentCon, "txt_point_current_con"},
        {calc::Box::CurrentDex, "txt_point_sub_current_dex"},
        {calc::Box::TargetStr, "txt_point_sub_object_str"},
        {calc::Box::TargetInt, "txt_point_sub_object_int"},
        {calc::Box::TargetWis, "txt_point_sub_object_wis"},
        {calc::Box::TargetCon, "txt_point_sub_object_con"},
        {calc::Box::TargetDex, "txt_point_sub_object_dex"},
        {calc::Box::PointHp, "txt_point_hp"},
        {calc::Box::PointExp, "txt_point_exp"},
        {calc::Box::AbilityLevel, "txt_ability_ability"},
        {calc::Box::AbilityExp, "txt_ability_exp"},
        {calc::Box::CurrentLevel, "txt_AEXP_현재어빌"},
        {calc::Box::TargetLevel, "txt_AEXP_목표어빌"},
        {calc::Box::HadAexp, "txt_AEXP_AEXP"},
        {calc::Box::NeededAexp, "txt_AEXP_목표어빌경험치"},
    };
    // Fails when a box is added to the calculators but not to this table, so a new identity cannot
    // go unchecked.
    QCOMPARE(boxes.size(), calc::kBoxCount);
    // A panel's controls exist once its mode has been shown.
    QCOMPARE(window_->box(calc::Box::CurrentHp), nullptr);
    ShowEveryPanel();
    for (const auto& [id, name] : boxes) QCOMPARE(window_->box(id), Box(name));
    // Listed in the order of the Button values, because the loop turns the index straight into a
    // Button. A new button has to go in at its own place.
    const char* const buttons[] = {"cmd_체력계산",     "cmd_마력계산",     "cmd_obj_체력계산",
                                   "cmd_obj_마력계산", "cmd_obj_체마계산", "cmd_point_cal",
                                   "cmd_ability",      "cmd_AEXP_계산"};
    for (std::size_t i = 0; i < calc::kButtonCount; ++i) {
      QCOMPARE(window_->button(static_cast<calc::Button>(i)), Find<QPushButton>(buttons[i]));
    }
  }

  void aBindingTwiceOrNotAtAllIsFound() {
    using namespace orvane::layout;
    QVERIFY(BindingProblems(MainPanels()).empty());
    // One panel whose result box is bound twice, and nothing else: every other identity is
    // missing.
    static constexpr ControlRow kTwice[] = {
        {.kind = ControlKind::TextBox, .name = "a", .box = calc::Box::LaterHp},
        {.kind = ControlKind::TextBox, .name = "b", .box = calc::Box::LaterHp},
    };
    static constexpr const char* kOrder[] = {"a", "b"};
    const PanelLayout broken[] = {{.mode = Mode::HpFromExp,
                                   .name = "p",
                                   .modeCaption = "",
                                   .place = {},
                                   .controls = kTwice,
                                   .focusOrder = kOrder}};
    const std::vector<std::string> problems = BindingProblems(broken);
    // Box 3 is LaterHp, named by both rows. Box 0 and button 0 stand for the identities that no
    // row names, which must be reported as well as the double one.
    QVERIFY(std::find(problems.begin(), problems.end(), "box 3 is bound 2 times") !=
            problems.end());
    QVERIFY(std::find(problems.begin(), problems.end(), "box 0 is bound 0 times") !=
            problems.end());
    QVERIFY(std::find(problems.begin(), problems.end(), "button 0 is bound 0 times") !=
            problems.end());
  }

  void eachStatBoxIsReadInItsPlace() {
    // A warrior's Con goes up to 180 and its Wis to 100, its Str to 215 and its Dex to 150: each
    // value is taken in its own box and refused in the other.
    ChooseMode(3);
    Choose("opt_point_warrior");
    Type("txt_point_unit", "1");
    const struct {
      const char* box;
      const char* value;
      bool refused;
    } cases[] = {
        {"txt_point_sub_object_con", "150", false},  {"txt_point_sub_object_wis", "150", true},
        {"txt_point_current_con", "150", false},     {"txt_point_sub_current_wis", "150", true},
        {"txt_point_sub_object_str", "200", false},  {"txt_point_sub_object_dex", "200", true},
        {"txt_point_sub_current_str", "200", false}, {"txt_point_sub_current_dex", "200", true},
    };
    for (const auto& c : cases) {
      for (QLineEdit* box : Find("포인트")->findChildren<QLineEdit*>()) {
        // Empties the stat boxes only, so one value at a time is under test and a notice can come
        // from no other. The unit and the base HP stay, as the calculation needs them.
        if (box->objectName().contains("current") || box->objectName().contains("object"))
          box->clear();
      }
      Type(c.box, c.value);
      NoticeWatcher watcher;
      Click("cmd_point_cal");
      // Wants a notice exactly where the row says refused. 150 passes as Con, under 180, and is
      // refused as Wis, over 100; 200 passes as Str and is refused as Dex.
      QVERIFY2(watcher.seen.empty() == !c.refused, c.box);
    }
  }

  void modeOneClicksEndToEnd() {
    QTest::keyClicks(Box("txt_체력"), "1000");
    QTest::keyClicks(Box("txt_마력"), "1000");
    QTest::keyClicks(Box("txt_현재경험치"), "2000000");
    Click("cmd_체력계산");
    // Steps of 500000, 525000 and 550000 use 1575000 of the 2000000. The fourth would cost 575000,
    // more than the 425000 left.
    QCOMPARE(Box("txt_나중체력")->text(), QString("1150"));
    QCOMPARE(Box("txt_남은경험치")->text(), QString("425000"));
    QCOMPARE(Find<QLabel>("Label6")->text(), QString("남은경험치(H)"));
    Click("cmd_마력계산");
    // Starts again from the full 2000000 in its input box, not from what the HP calculation left:
    // 500000 + 512500 + 525000 = 1537500 leaves 462500. The HP result is emptied, so the shared
    // left-over box belongs to one result at a time.
    QCOMPARE(Box("txt_나중마력")->text(), QString("1075"));
    QCOMPARE(Box("txt_나중체력")->text(), QString(""));
    QCOMPARE(Box("txt_남은경험치")->text(), QString("462500"));
    QCOMPARE(Find<QLabel>("Label6")->text(), QString("남은경험치(M)"));
  }

  void faultAtAClickShowsOneNoticeAndChangesNothing_data() {
    QTest::addColumn<QString>("hp");
    QTest::addColumn<QString>("experience");
    // The number itself can be read, but the spending would never end. In the row below, 1e999 is
    // past the largest double, about 1.8e308, so the input already fails as it is read.
    QTest::newRow("too many steps") << "0"
                                    << "1e300";
    QTest::newRow("beyond the double range") << "1e999"
                                             << "0";
  }
  void faultAtAClickShowsOneNoticeAndChangesNothing() {
    QFETCH(QString, hp);
    QFETCH(QString, experience);
    Type("txt_체력", "1000");
    Type("txt_현재경험치", "2000000");
    // A good calculation first, so that the result box holds 1150 and a fault that emptied or
    // replaced it would show.
    Click("cmd_체력계산");
    Type("txt_체력", hp);
    Type("txt_현재경험치", experience);
    NoticeWatcher watcher;
    Click("cmd_체력계산");
    QCOMPARE(watcher.seen.size(), 1u);
    QCOMPARE(watcher.seen[0].text, QString("값이 너무 커서 계산할 수 없습니다"));
    QCOMPARE(watcher.seen[0].title, QString("Orvane"));
    QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(Box("txt_나중체력")->text(), QString("1150"));
    QCOMPARE(Box("txt_체력")->text(), hp);
    QCOMPARE(Box("txt_현재경험치")->text(), experience);
  }

  void refusedTargetKeepsThePreviousResult() {
    ChooseMode(2);
    Type("txt_obj_순수체력", "1000");
    Type("txt_obj_목표체력", "1120");
    Click("cmd_obj_체력계산");
    QCOMPARE(Box("txt_obj_해야할경험치")->text(), QString("1575000"));
    Type("txt_obj_목표체력", "999");
    NoticeWatcher watcher;
    Click("cmd_obj_체력계산");
    QCOMPARE(watcher.seen.size(), 1u);
    QCOMPARE(watcher.seen[0].text, QString("목표체력이 현재체력보다 낮을 수는 없습니다"));
    QCOMPARE(watcher.seen[0].icon, QMessageBox::NoIcon);
    // A refusal leaves the old result standing although it no longer fits the boxes above it.
    QCOMPARE(Box("txt_obj_해야할경험치")->text(), QString("1575000"));
    // A calculation without a step empties the box.
    Type("txt_obj_목표체력", "1000");
    // The combined button reads the empty MP boxes as 0, so neither HP nor MP has a step to take,
    // and the result is an empty text, not 0.
    Click("cmd_obj_체마계산");
    QCOMPARE(Box("txt_obj_해야할경험치")->text(), QString(""));
  }

  void classOptionsFillTheBaseHp() {
    ChooseMode(3);
    // A value no class has, so the base HP that follows can only come from the choice.
    Type("txt_point_hp", "99999");
    Choose("opt_point_wizard");
    QCOMPARE(Box("txt_point_hp")->text(), QString("12000"));
    QCOMPARE(window_->selection().selectedClass, std::optional<int>(2));
    // The arrow keys move the choice within the group and fill the box as well.
    QTest::keyClick(Find("opt_point_wizard"), Qt::Key_Right);
    QVERIFY(Find<QRadioButton>("opt_point_priest")->isChecked());
    QCOMPARE(Box("txt_point_hp")->text(), QString("13000"));
    QCOMPARE(window_->selection().selectedClass, std::optional<int>(3));
    // Choosing the selected class again puts its base HP back.
    Type("txt_point_hp", "1");
    Choose("opt_point_priest");
    QCOMPARE(Box("txt_point_hp")->text(), QString("13000"));
    // Choosing a class fills in an input and calculates nothing.
    QVERIFY(Box("txt_point_exp")->text().isEmpty());
  }

  // A platform theme that sets the program's font after start (qt6ct does) changes no control
  // of either window, so no caption sized at start is cut.
  void keepsItsFontsWhenAThemeSetsAnother() {
    window_->findChild<QAction*>("maker")->trigger();
    QWidget* about = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      // The window is searched among the top-level ones by name and must be visible, since only a
      // shown window would take the theme's font as a user sees it.
      if (top->objectName() == "frmAbout" && top->isVisible()) about = top;
    }
    QVERIFY(about != nullptr);
    QList<QWidget*> controls = window_->findChildren<QWidget*>();
    controls += about->findChildren<QWidget*>();
    // The fonts are noted before the change and compared control by control, since the controls do
    // not all use one size.
    QHash<QWidget*, QFont> before;
    for (QWidget* control : controls) before.insert(control, control->font());
    // The application font outlives this window. It is put back on both ways out, before QFAIL
    // returns and at the end, or later tests would measure captions in the wrong font.
    const QFont programs = QApplication::font();
    QApplication::setFont(QFont("DejaVu Serif", 15, QFont::Bold));
    // Lets the font change reach the controls before they are compared.
    QCoreApplication::processEvents();
    for (QWidget* control : controls) {
      // A menu is a window of its own, sized each time it opens: it may take the theme's font.
      if (!control->isWindow() && control->font() != before.value(control)) {
        QApplication::setFont(programs);
        QFAIL(qPrintable(control->objectName() + " took the theme's font"));
      }
    }
    QApplication::setFont(programs);
    about->close();
  }

  // A screen reader's toggle chooses an option as a click does, and its press presses a button.
  void screenReadersToggleChoosesAsAClickDoes() {
    // A failed QVERIFY returns from this lambda only. The test is already marked as failed, but
    // the lines after the call still run.
    const auto toggle = [this](const char* option) {
      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(Find(option));
      QVERIFY(spoken->actionInterface() != nullptr);
      QVERIFY(spoken->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::toggleAction()));
      spoken->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    ChooseMode(3);
    toggle("opt_point_rogue");
    QVERIFY(Find<QRadioButton>("opt_point_rogue")->isChecked());
    QCOMPARE(Box("txt_point_hp")->text(), QString("13000"));
    QCOMPARE(window_->selection().selectedClass, std::optional<int>(1));
    ChooseMode(4);
    toggle("opt_ability_gradiator");
    Type("txt_ability_ability", "1");
    // Its press presses a calculate button as a click does.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Find("cmd_ability"));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The accessible press animates the click, so the button is released some time after the call
    // has returned. The result has to be waited for.
    QTRY_COMPARE(Box("txt_ability_exp")->text(), QString("963"));
  }

  // The arrow keys select what they reach, also while nothing is selected, and go round the
  // group's ends; F10 opens the mode menu.
  void keysAsPlayersExpectThem() {
    ChooseMode(3);
    QRadioButton* warrior = Find<QRadioButton>("opt_point_warrior");
    // Focus alone chooses nothing, so the first arrow key starts from a group without a choice and
    // must still select the option it reaches.
    warrior->setFocus();
    QTest::keyClick(warrior, Qt::Key_Right);
    QVERIFY(Find<QRadioButton>("opt_point_rogue")->isChecked());
    QCOMPARE(window_->focusWidget(), Find("opt_point_rogue"));
    QCOMPARE(Box("txt_point_hp")->text(), QString("13000"));
    // Left goes back to the warrior, the first option, and Up from there goes round the start to
    // the monk, the last. Each key is sent to the option focused by then.
    QTest::keyClick(window_->focusWidget(), Qt::Key_Left);
    QTest::keyClick(window_->focusWidget(), Qt::Key_Up);
    QVERIFY(Find<QRadioButton>("opt_point_monk")->isChecked());
    QCOMPARE(window_->selection().selectedClass, std::optional<int>(4));
    ChooseMode(4);
    Type("txt_ability_ability", "1");
    Find("opt_ability_gradiator")->setFocus();
    QTest::keyClick(window_->focusWidget(), Qt::Key_Down);
    QVERIFY(Find<QRadioButton>("opt_ability_archer")->isChecked());
    QCOMPARE(window_->selection().selectedSecondClass, 2);

    QTest::keyClick(window_.get(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("mode"));
    // The menu is closed again before the test ends, because an open popup would keep taking the
    // input.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }

  void failingPointCheckShowsTwoNoticesAndEmptiesTheResult() {
    ChooseMode(3);
    Choose("opt_point_warrior");
    Type("txt_point_unit", "2");
    Type("txt_point_sub_current_str", "100");
    Type("txt_point_sub_object_str", "103");
    Click("cmd_point_cal");
    // Leaves a result in the box, so that the failing click below has something to empty.
    QCOMPARE(Box("txt_point_exp")->text(), QString("155025000"));

    Type("txt_point_unit", "-1");
    // The probe reads the result at each notice, which tells emptying before the notices from
    // emptying after them.
    NoticeWatcher watcher([this] { return Box("txt_point_exp")->text(); });
    Click("cmd_point_cal");
    QCOMPARE(watcher.seen.size(), 2u);
    QCOMPARE(watcher.seen[0].text, QString("음수는 안됩니다"));
    QCOMPARE(watcher.seen[0].title, QString("ERROR"));
    QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(watcher.seen[1].text, QString("다시 입력해주세요"));
    QCOMPARE(watcher.seen[1].title, QString("Orvane"));
    QCOMPARE(watcher.seen[1].probe, QString("155025000"));  // emptied only after the notices
    QCOMPARE(Box("txt_point_exp")->text(), QString(""));
    // The refused input stays in its box, so the user can correct it after the notices.
    QCOMPARE(Box("txt_point_unit")->text(), QString("-1"));
  }

  void longResultsAreShownWhole() {
    ChooseMode(3);
    // No class is chosen here: the base HP typed below takes its place.
    Type("txt_point_unit", "1");
    Type("txt_point_sub_object_str", "215");
    Type("txt_point_hp", "9999999");
    Click("cmd_point_cal");
    QCOMPARE(Box("txt_point_exp")->text(), QString("6450079980000"));
    Type("txt_point_hp", "1e13");
    Click("cmd_point_cal");
    // Thirteen digits are written out above, while this one goes to exponent form and is 19
    // characters long. setText cuts a text at the box's maximum length, so the result box must
    // have room for it.
    QCOMPARE(Box("txt_point_exp")->text(), QString("6.4500000000806E+18"));
  }

  void secondClassIsSharedWhileEachGroupShowsItsOwnChoice() {
    ChooseMode(4);
    Choose("opt_ability_gradiator");
    ChooseMode(5);
    Choose("opt_AEXP_바드");
    // The panel still shows the gradiator, but the last choice in either group was the bard, and
    // the calculation goes by that: 926 and not 963, the gradiator's figure.
    ChooseMode(4);
    QVERIFY(Find<QRadioButton>("opt_ability_gradiator")->isChecked());
    QVERIFY(!Find<QRadioButton>("opt_ability_bard")->isChecked());
    Type("txt_ability_ability", "1");
    Click("cmd_ability");
    QCOMPARE(Box("txt_ability_exp")->text(), QString("926"));  // the bard's first level

    Choose("opt_ability_archer");
    ChooseMode(5);
    // The same the other way round: this panel shows the bard while the archer, chosen last in the
    // other panel, decides the 953.
    QVERIFY(Find<QRadioButton>("opt_AEXP_바드")->isChecked());
    Type("txt_AEXP_현재어빌", "1");
    Type("txt_AEXP_목표어빌", "2");
    Click("cmd_AEXP_계산");
    QCOMPARE(Box("txt_AEXP_목표어빌경험치")->text(), QString("953"));  // the archer's
    QCOMPARE(window_->selection().selectedSecondClass, 2);
  }

  void abilityPanelsBeforeAnyChoice() {
    ChooseMode(4);
    Type("txt_ability_ability", "5");
    Click("cmd_ability");
    // With no second class chosen the result is 0. The other panel, below, empties its box in the
    // same case, so the two must not be made alike by accident.
    QCOMPARE(Box("txt_ability_exp")->text(), QString("0"));
    ChooseMode(5);
    Box("txt_AEXP_목표어빌경험치")->setText("old");
    Type("txt_AEXP_현재어빌", "1");
    Type("txt_AEXP_목표어빌", "10");
    Click("cmd_AEXP_계산");
    QCOMPARE(Box("txt_AEXP_목표어빌경험치")->text(), QString(""));
    // An information notice for equal levels; the result box keeps its text.
    Box("txt_AEXP_목표어빌경험치")->setText("old");
    // Both levels are now 1. This ends in a notice and keeps the old text, unlike the calculation
    // without a class just above, which emptied the box.
    Type("txt_AEXP_목표어빌", "1");
    NoticeWatcher watcher;
    Click("cmd_AEXP_계산");
    QCOMPARE(watcher.seen.size(), 1u);
    QCOMPARE(watcher.seen[0].icon, QMessageBox::Information);
    QCOMPARE(watcher.seen[0].title, QString("Error"));
    QCOMPARE(Box("txt_AEXP_목표어빌경험치")->text(), QString("old"));
  }

  void badInputGivesAResultOrANoticeAndKeepsEveryText() {
    const QStringList texts{"",
                            "   ",
                            "abc",
                            "1,500",
                            "3.5.1",
                            "-",
                            ".",
                            "+",
                            "e5",
                            "1e",
                            "1e999",
                            "-1e999",
                            "&H",
                            "&HFFFFFFFFFFFFFFFFFFFF",
                            "&O777777777777777777777",
                            "9e99",
                            "0.5",
                            "0.4",
                            "-0.5",
                            "255.5",
                            "256",
                            "-1",
                            "순수체력",
                            "ＡＢＣ１２３",
                            "😀 12",
                            "123456789012345678901234567890"};
    // Builds all the buttons and boxes first, since the loops below ask for them by identity and
    // would get null for a panel not yet shown.
    ShowEveryPanel();
    Choose("opt_point_monk");
    Choose("opt_ability_bard");
    for (const QString& text : texts) {
      for (const calc::Click& click : calc::Clicks()) {
        QPushButton* button = window_->button(click.button);
        for (std::size_t mode = 1; mode <= 5; ++mode) {
          // Finds the mode whose panel holds the button, so the paste and the click go to controls
          // that are on the screen.
          if (Find(kPanelNames[mode - 1])->isAncestorOf(button)) ChooseMode(static_cast<int>(mode));
        }
        // Pasted as a user would, so the box's maximum applies.
        QApplication::clipboard()->setText(text);
        for (const calc::Box input : calc::ReadOrder(click)) {
          QLineEdit* box = window_->box(input);
          // Without this the paste would go in beside the last text and get only the room left
          // over.
          box->clear();
          QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        // Taken after the pastes, as a box may hold only the first part of a long text. It covers
        // the editable boxes of every panel, not just the inputs of this click.
        QHash<QLineEdit*, QString> before;
        for (QLineEdit* box : window_->findChildren<QLineEdit*>()) {
          if (!box->isReadOnly()) before.insert(box, box->text());
        }
        NoticeWatcher watcher;
        QTest::mouseClick(qobject_cast<QPushButton*>(button), Qt::LeftButton);
        const QString where = text + " / " + button->objectName();
        // Two is the most one refusal shows, as the failing point check does. More would mean a
        // click went on after it had failed.
        QVERIFY2(watcher.seen.size() <= 2, qPrintable(where));
        for (auto kept = before.cbegin(); kept != before.cend(); ++kept) {
          QVERIFY2(kept.key()->text() == kept.value(), qPrintable(where));
        }
        // Every result box is empty or shows a Number that reads back to its own text.
        for (QLineEdit* box : window_->findChildren<QLineEdit*>()) {
          if (!box->isReadOnly() || box->text().isEmpty()) continue;
          const std::string shown = box->text().toStdString();
          const calc::Checked<double> read = calc::ReadNumber(shown);
          // The shown text must be the exact form NumberText gives, so a result can be copied into
          // an input box and be read as the same number.
          QVERIFY2(read.ok() && calc::NumberText(read.value()) == shown,
                   qPrintable(where + ": " + box->text()));
        }
      }
    }
  }

  void screenReadersReadEveryControlByItsCaption() {
    const auto name = [this](const auto& control) {
      return QAccessible::queryAccessibleInterface(Find(control))->text(QAccessible::Name);
    };
    // Each box by its label's caption without the separator after it, with its frame's first.
    ShowEveryPanel();
    const QJsonObject boxes = WrittenOut()["spokenNames"].toObject();
    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
      QCOMPARE(name(box.key()), box.value().toString());
    }
    // Ties the written list to the window: a box added without a spoken name in the list fails
    // here, although the loop above would not notice it.
    QCOMPARE(window_->findChildren<QLineEdit*>().size(), qsizetype(boxes.size()));
    // The captions on the screen keep their separators.
    QCOMPARE(Find<QLabel>("Label11")->text(), QString("해야 하는 경험치의 양 : "));
    QCOMPARE(name("opt_point_warrior"), QString("전사"));
    QCOMPARE(name("cmd_obj_체마계산"), QString("체/마 계산"));
    // The name follows a label whose caption a calculation changes.
    QCOMPARE(name("txt_남은경험치"), QString("남은 경험치"));
    // Empty boxes read as 0 and the first step from 0 is free, so this click succeeds without a
    // notice and renames the label.
    Click("cmd_마력계산");
    QCOMPARE(name("txt_남은경험치"), QString("남은경험치(M)"));
    for (QWidget* widget : window_->centralWidget()->findChildren<QWidget*>()) {
      // Covers the boxes and buttons that the checks above do not name one by one: none may be
      // without a name.
      if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
        QVERIFY2(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(),
                 qPrintable(widget->objectName()));
      }
    }
    // A notice's text is there for a screen reader too.
    NoticeWatcher watcher;
    window_->ApplyOutcome(calc::CalcOutcome{
        .notices = {calc::Notice{
            .text = "음수는 안됩니다", .title = "ERROR", .icon = calc::NoticeIcon::Critical}}});
    QCOMPARE(watcher.seen.size(), 1u);
    QVERIFY2(watcher.seen[0].accessibleTexts.contains("음수는 안됩니다"),
             qPrintable(watcher.seen[0].accessibleTexts.join('|')));
  }

  void controlsStandAtTheirTwipsPlaces() {
    // At 96 dpi, 15 twips make a pixel.
    ShowEveryPanel();
    // 48 pixels are 48 * 15 = 720 twips. A position counts from the control's own parent, so the
    // numbers of a box are measured inside its panel or frame.
    QCOMPARE(Find("현재_경험치_체마계산")->geometry(), QRect(48, 80, 481, 313));
    QCOMPARE(Find("어빌리티")->geometry(), QRect(40, 72, 497, 329));
    QCOMPARE(Find("txt_체력")->geometry(), QRect(88, 40, 89, 23));
    QCOMPARE(Find("cmd_obj_체마계산")->geometry(), QRect(288, 216, 97, 33));
    QCOMPARE(Find("txt_point_sub_object_dex")->geometry(), QRect(64, 128, 41, 18));
    // Its 64, 128 above is measured from this frame. Under another parent the same numbers would
    // put the box somewhere else.
    QCOMPARE(Find("txt_point_sub_object_dex")->parentWidget(), Find("Frame_point_object"));
    QCOMPARE(Find("Label24")->geometry(), QRect(344, 184, 97, 41));
    QCOMPARE(Find("lbl_mode")->geometry(), QRect(24, 16, 433, 33));
    QCOMPARE(Find("Label1")->pos(), QPoint(24, 40));
    // Enlarging the window moves nothing.
    window_->resize(900, 700);
    QCOMPARE(Find("txt_체력")->geometry(), QRect(88, 40, 89, 23));
    // The target box lies above the wider label beneath its left end.
    QVERIFY(Find("Label9")->geometry().intersects(Find("txt_obj_목표체력")->geometry()));
    QCOMPARE(Find("txt_obj_목표체력")->childAt(0, 0), nullptr);
    QWidget* panel = Find("목표체마까지의경험치");
    // childAt finds only visible controls, so the panel has to be on the screen before the overlap
    // is looked at.
    ChooseMode(2);
    // A point 2 right of and 10 below the box's corner, where the label lies too. childAt gives
    // the topmost control, so this fails if the label covers the box and takes its clicks.
    const QPoint overlap = Find("txt_obj_목표체력")->geometry().topLeft() + QPoint(2, 10);
    QCOMPARE(panel->childAt(overlap), Find("txt_obj_목표체력"));
  }

  void captionsFitTheirControls() {
    for (int mode = 1; mode <= 5; ++mode) {
      ChooseMode(mode);
      QWidget* panel = Find(kPanelNames[mode - 1]);
      for (QWidget* widget : panel->findChildren<QWidget*>()) {
        const QFontMetrics metrics(widget->font());
        const QString name = widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
          // A wrapping label is held to its width and may run out of height. One that does not
          // wrap can only run out of width, so each kind is measured in its own direction.
          if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
          } else {
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
          }
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
          // The room beside the indicator holds the whole caption.
          QStyleOptionButton style;
          style.initFrom(option);
          style.text = option->text();
          const QRect room =
              option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
          QVERIFY2(metrics.horizontalAdvance(option->text()) <= room.width(), qPrintable(name));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
          // The extra 8 in width and 4 in height leave room for the button's border around the
          // caption. The frames below get 16 beside their title.
          QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= button->width(),
                   qPrintable(name));
          QVERIFY2(metrics.height() + 4 <= button->height(), qPrintable(name));
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
          QVERIFY2(metrics.horizontalAdvance(frame->title()) + 16 <= frame->width(),
                   qPrintable(name));
        }
      }
    }
    QVERIFY(Find<QLabel>("lbl_mode")->heightForWidth(433) <= 33);  // the longest mode caption
  }

  void keepsItsTwipsPlacesAtAnyScale() {
    // Under QT_SCALE_FACTOR=2 the layout stays in device-independent pixels: twice the
    // device pixels, the same twips.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    QCOMPARE(window_->devicePixelRatioF(), scale);
    QCOMPARE(Find("txt_체력")->geometry(), QRect(88, 40, 89, 23));
    // geometry() does not change with the scale but a grabbed image does: at a factor of 2 this
    // box gives 178 by 46 pixels.
    QCOMPARE(Find("txt_체력")->grab().size(), QSize(89, 23) * scale);
    QCOMPARE(window_->centralWidget()->grab().size(), QSize(586, 433) * scale);
  }

  void hangulRendersInTheFontsInUse() {
    const auto coversCaption = [](const QWidget* widget, const QString& caption) {
      const QFontMetrics metrics(widget->font());
      for (QChar c : caption) {
        // Spaces are passed over, as they draw nothing. One character the font lacks is enough to
        // fail the caption.
        if (!c.isSpace() && !metrics.inFont(c)) return false;
      }
      return true;
    };
    ShowEveryPanel();
    int checked = 0;
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
      QString caption;
      if (auto* label = qobject_cast<QLabel*>(widget)) caption = label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) caption = button->text();
      if (auto* frame = qobject_cast<QGroupBox*>(widget)) caption = frame->title();
      if (caption.isEmpty()) continue;
      QVERIFY2(coversCaption(widget, caption), qPrintable(widget->objectName()));
      ++checked;
    }
    // Guards the loop itself: if the captions were no longer found, it would check nothing and
    // pass.
    QVERIFY(checked > 40);
    // QFontInfo describes the font really in use and not the one asked for, so a replacement of
    // another size shows here.
    QCOMPARE(QFontInfo(Find("Label1")->font()).pixelSize(), 13);
    QCOMPARE(QFontInfo(Find("txt_point_unit")->font()).pixelSize(), 11);
  }
};

// The moc file has to be included after the class, because a class with Q_OBJECT defined in a
// source file needs its generated code in that same file. Without the include the program does not
// link.
ORVANE_OFFSCREEN_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
