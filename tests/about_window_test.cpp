// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/main_window.h"
#include "app/screen_fit.h"
#include "calc/outcome.h"
#include "layout/version.h"
#include "tests/notice_watcher.h"
#include "tests/offscreen_main.h"

namespace {

// Looks through the application's top-level windows, since the About window has no parent to
// search from. A closed window that still waits for its deletion is not visible and so is not
// counted; tests that care about destruction watch a QPointer as well.
QList<QWidget*> OpenAboutWindows() {
  QList<QWidget*> open;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "frmAbout" && widget->isVisible()) open << widget;
  }
  return open;
}

}  // namespace

using orvane::app::MainWindow;

class AboutWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> main_;

  // Opens the window the way a user does, through the menu action. Returns null unless exactly one
  // About window is visible afterwards, so a second window fails the caller's check just as a
  // missing one does.
  QWidget* OpenAbout() {
    main_->findChild<QAction*>("maker")->trigger();
    const QList<QWidget*> open = OpenAboutWindows();
    return open.size() == 1 ? open.front() : nullptr;
  }
  static QString Text(QWidget* about, const char* label) {
    return about->findChild<QLabel*>(label)->text();
  }

 private slots:
  void initTestCase() { InstallOffscreenWarningFilter(); }
  // Runs before each test and each data row, so no test sees text or windows left by another. The
  // wait matters to tests that send input, which needs a window that is really on the screen.
  void init() {
    main_ = std::make_unique<MainWindow>();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  }
  void cleanup() {
    // The About window is not a child of the main window, so destroying main_ would not take it
    // along; it has to be closed here.
    for (QWidget* about : OpenAboutWindows()) about->close();
    QTRY_VERIFY(OpenAboutWindows().isEmpty());
    main_.reset();
  }

  void showsTitleVersionAndTexts() {
    QWidget* about = OpenAbout();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QString("Orvane"));
    QCOMPARE(Text(about, "lblTitle"), QString("Orvane"));
    QCOMPARE(Text(about, "lblVersion"), QString("Version ") + orvane::version::kText);
    QCOMPARE(Text(about, "lblDescription"),
             QString("보통 체마계산 기능, 어빌리티 필경 계산, 포인트 계산 기능이 포함되어 "
                     "있습니다.   다음 버전에는 가이드북 추가예정"));
    QVERIFY(Text(about, "lblDisclaimer").startsWith("이 프로그램은 누구나 무료로"));
    QVERIFY(about->findChild<QLabel*>("lblDisclaimer")->wordWrap());
    QVERIFY(!Text(about, "Label1").isEmpty());
    auto* ok = about->findChild<QPushButton*>("cmdOK");
    QCOMPARE(ok->text(), QString("확인"));
    QVERIFY(ok->isDefault());
    // The button that has the focus inside this window, or would get it once the window is
    // activated.
    QCOMPARE(about->focusWidget(), ok);
    // The picture: 32 pixels of the layout, drawn at the screen's pixel ratio, never enlarged.
    const QPixmap picture = about->findChild<QLabel*>("picIcon")->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
    // At a pixel ratio of 2 this is 64 pixels, and the picture is compared with :/orvane-64.png
    // below.
    QCOMPARE(picture.width(), qRound(32 * about->devicePixelRatioF()));
    QCOMPARE(picture.devicePixelRatio(), about->devicePixelRatioF());
    // ... and drawn from the SVG at that size, not enlarged from a smaller picture.
    QImage drawn(QString(":/orvane-%1.png").arg(picture.width()));
    drawn.setDevicePixelRatio(picture.devicePixelRatio());
    QVERIFY(!drawn.isNull());
    // QCOMPARE tells images of different formats apart even when their pixels agree, so both sides
    // are brought to one format first.
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Two widgets share this name, so findChild would hand back just one of them.
    QCOMPARE(about->findChildren<QWidget*>("Line1").size(), 2);
  }

  // The picture, the second stop of the focus order, shows that it has the focus and is read
  // out by the window's caption.
  void picturesFocusIsSeenAndNamed() {
    QWidget* about = OpenAbout();
    QVERIFY(about);
    QWidget* picture = about->findChild<QWidget*>("picIcon");
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name),
             QString("Orvane"));
    // Active, as it is once opened on a desktop: a focus frame shows in the active window.
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    const QImage unfocused = picture->grab().toImage();
    QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
    QCOMPARE(about->focusWidget(), picture);
    QVERIFY(picture->grab().toImage() != unfocused);
    QTest::keyClick(picture, Qt::Key_Tab);
    QCOMPARE(about->focusWidget()->objectName(), QString("cmdOK"));
    QCOMPARE(picture->grab().toImage(), unfocused);
  }

  void isAFixedDialogOfItsOwn() {
    QWidget* about = OpenAbout();
    QVERIFY(about);
    QCOMPARE(about->parentWidget(), nullptr);
    // A dialog on Windows, kept out of the taskbar by its hidden owner, which the check under
    // wine looks at; elsewhere a window of its own, which no window manager keeps above the main
    // window (the real-window test looks at its hints).
#ifdef Q_OS_WIN
    QCOMPARE(about->windowType(), Qt::Dialog);
#else
    QCOMPARE(about->windowType(), Qt::Window);
#endif
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!about->isModal());
    QCOMPARE(about->minimumSize(), QSize(382, 237));
    QCOMPARE(about->maximumSize(), QSize(382, 237));
    // Its place, where the screen has room for it (the scaled run's has not: below).
    const QRect screen = about->screen()->availableGeometry();
    if (screen.contains(QRect(156, 129, 382, 237))) {
      QCOMPARE(about->geometry().topLeft(), QPoint(156, 129));
    }
    // The main window stays usable beside it.
    main_->findChild<QLineEdit*>("txt_체력")->setText("0");
    QTest::mouseClick(main_->findChild<QPushButton*>("cmd_체력계산"), Qt::LeftButton);
    QCOMPARE(main_->findChild<QLineEdit*>("txt_나중체력")->text(), QString("50"));
    QCOMPARE(OpenAboutWindows().size(), 1);
  }

  // Each row gives a window, the area it must lie in and the shortest move that brings it there.
  // Past the right edge: 312 + 764 = 1076 is 52 more than 1024, hence -52. Touching the edge is
  // still inside, as 642 + 382 = 1024 shows. A window larger than the area cannot fit, so its top
  // left corner goes to the area's.
  void movesTheLeastDistanceOntoTheScreen_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("move");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("fits") << QRect(156, 129, 382, 237) << screen << QPoint(0, 0);
    QTest::newRow("touches the far corner") << QRect(642, 531, 382, 237) << screen << QPoint(0, 0);
    QTest::newRow("past the right edge, at 192 dpi")
        << QRect(312, 258, 764, 474) << screen << QPoint(-52, 0);
    QTest::newRow("past the bottom") << QRect(100, 700, 382, 237) << screen << QPoint(0, -169);
    QTest::newRow("before the left and top")
        << QRect(-40, -10, 382, 237) << screen << QPoint(40, 10);
    QTest::newRow("a screen to the right")
        << QRect(900, 100, 382, 237) << QRect(1024, 0, 800, 600) << QPoint(124, 0);
    QTest::newRow("larger than the area")
        << QRect(50, 60, 500, 400) << QRect(0, 0, 400, 300) << QPoint(-50, -60);
  }
  void movesTheLeastDistanceOntoTheScreen() {
    QFETCH(QRect, window);
    QFETCH(QRect, area);
    QFETCH(QPoint, move);
    QCOMPARE(orvane::app::LeastMoveWithin(window, area), move);
  }

  void liesWhollyOnTheScreen() {
    // At twice the scale the offscreen screen has too little room for the About window's
    // place: it comes onto the screen, whole.
    QWidget* about = OpenAbout();
    QVERIFY(about);
    const QRect area = about->screen()->availableGeometry();
    // Uses frameGeometry, not geometry, so that the title bar and borders have to be on the screen
    // too.
    QVERIFY2(area.contains(about->frameGeometry()),
             qPrintable(QString("the About window lies at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(about->frameGeometry().x())
                            .arg(about->frameGeometry().y())
                            .arg(about->frameGeometry().width())
                            .arg(about->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
  }

  void windowIconsComeAtEverySizeADesktopAsks() {
    // Up to 64 px: what a title bar, a task switcher and the About picture at a scale of 2 draw.
    // The window system is handed every size, decoded, as a window opens; the larger ones come
    // from the desktop entry's icon and the exe's.
    const QList<QSize> sizes{{16, 16}, {20, 20}, {24, 24}, {32, 32}, {40, 40}, {48, 48}, {64, 64}};
    QCOMPARE(QApplication::windowIcon().availableSizes(), sizes);
    QWidget* about = OpenAbout();
    QVERIFY(about);
    QCOMPARE(about->windowIcon().availableSizes(), sizes);
    QCOMPARE(main_->windowIcon().availableSizes(), sizes);
  }

  void aNoticeIsModalToTheMainWindowOnly() {
    // While a notice is open, the main window takes no input (a key typed into its focused box
    // through the window system does not arrive), and the About window stays usable: its OK
    // still closes it.
    QPointer<QWidget> about = OpenAbout();
    QVERIFY(about);
    auto* box = main_->findChild<QLineEdit*>("txt_체력");
    box->setText("12");
    box->setFocus();
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* owner = nullptr;
    bool aboutClosed = false;
    QString typed;
    NoticeWatcher watcher([&] {
      QWidget* notice = QApplication::activeModalWidget();
      if (notice == nullptr) return QString("no modal box");
      modality = notice->windowModality();
      owner = notice->parentWidget() ? notice->parentWidget()->window() : nullptr;
      QTest::keyClick(main_->windowHandle(), Qt::Key_3);
      QCoreApplication::processEvents();
      typed = box->text();
      QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
      aboutClosed = !about || !about->isVisible();
      return QString();
    });
    main_->ApplyOutcome(
        orvane::calc::CalcOutcome{.notices = {orvane::calc::Notice{.text = "알림"}}});
    QCOMPARE(watcher.seen.size(), std::size_t{1});
    QCOMPARE(watcher.seen.front().probe, QString());
    QCOMPARE(modality, Qt::WindowModal);
    QCOMPARE(typed, QString("12"));
    QCOMPARE(owner, static_cast<QWidget*>(main_.get()));
    QVERIFY(aboutClosed);
  }

  void opensOnlyOnce() {
    QWidget* first = OpenAbout();
    QVERIFY(first);
    QPointer<QWidget> watched(first);
    // Had the action opened a second window, OpenAbout would return null here and the comparison
    // would fail.
    QCOMPARE(OpenAbout(), first);
    QCOMPARE(OpenAboutWindows().size(), 1);
    QVERIFY(watched);
  }

  void closesAndReopensAnew_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("enter") << 0;
    QTest::newRow("escape") << 1;
    QTest::newRow("확인") << 2;
    QTest::newRow("close button") << 3;
  }
  void closesAndReopensAnew() {
    QFETCH(int, way);
    QWidget* about = OpenAbout();
    QVERIFY(about);
    QPointer<QWidget> watched(about);
    switch (way) {
      case 0:
        // Both keys go to the window itself, not to its button, so the window has to act on them.
        QTest::keyClick(about, Qt::Key_Return);
        break;
      case 1:
        QTest::keyClick(about, Qt::Key_Escape);
        break;
      case 2:
        QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        break;
      default:
        about->close();
    }
    // Deletion may wait for the event loop, so this retries instead of checking once.
    QTRY_VERIFY(watched.isNull());  // closed and destroyed
    QVERIFY(OpenAboutWindows().isEmpty());
    QWidget* again = OpenAbout();
    QVERIFY(again);
    QCOMPARE(Text(again, "lblVersion"), QString("Version ") + orvane::version::kText);
    QCOMPARE(again->windowTitle(), QString("Orvane"));
  }

  // Last: it ends the program's event loop.
  void programLivesUntilTheAboutWindowCloses() {
    QWidget* about = OpenAbout();
    QVERIFY(about);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool aliveWithAboutOpen = false;
    QTimer::singleShot(0, main_.get(), &QWidget::close);
    // The 100 ms leave time for the main window's closing, and for a wrong quit, to take effect.
    // If the program ended early or the About window were gone, this would not run and
    // aliveWithAboutOpen would stay false.
    QTimer::singleShot(100, about, [&] {
      aliveWithAboutOpen = lastClosed.isEmpty() && about->isVisible() && !main_->isVisible();
      about->close();
    });
    // Without it a program that never quits would hang the test; exit code 1 makes the next check
    // fail instead.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });  // a guard
    QCOMPARE(QApplication::exec(), 0);  // ended by the last window closing
    QVERIFY(aliveWithAboutOpen);
    QCOMPARE(lastClosed.count(), 1);
  }
};

ORVANE_OFFSCREEN_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
