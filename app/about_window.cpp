// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/about_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef ORVANE_X11
#include <xcb/xcb.h>
#include <QGuiApplication>
#endif

#include "app/controls.h"
#include "app/screen_fit.h"
#include "calc/outcome.h"
#include "layout/layout.h"

namespace orvane::app {

using namespace orvane::layout;

namespace {

// A fixed dialog border with a close button only: no minimise, no maximise, and a frame that
// cannot be resized (Windows gives a dialog a thick, resizable frame unless told otherwise).
// On X11 it is a window of its own, not a dialog: Qt marks a dialog without a parent transient
// for the whole program, and a window manager such as metacity then keeps it above the main
// window, which must be able to cover it.
#ifdef Q_OS_WIN
constexpr Qt::WindowType kType = Qt::Dialog;
#else
constexpr Qt::WindowType kType = Qt::Window;
#endif
constexpr Qt::WindowFlags kFlags = kType | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// No taskbar button of its own. On Windows an owned window has none, so the About window is
// owned by a window of the program that is never shown, and never by the main window, which may
// cover it. (Qt then no longer counts it among the windows that keep the program alive: the
// main window sees to that when it closes first.) On X11 it asks the window manager to leave it
// off the taskbar and the pager, which Qt keeps among the states it sets when it shows it.
void KeepOffTheTaskbar(QWidget* window) {
#ifdef Q_OS_WIN
  static QWindow* const owner = [] {
    auto* hidden = new QWindow;
    hidden->create();
    return hidden;
  }();
  window->winId();  // the native window, so that its owner is set before it is first shown
  window->windowHandle()->setTransientParent(owner);
#elif defined(ORVANE_X11)
  // Only on X11 itself: Wayland has no such hint, and Qt's offscreen platform offers an X11
  // interface with no connection behind it.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
      x11->connection() == nullptr) {
    return;
  }
  xcb_connection_t* connection = x11->connection();
  const auto atom = [connection](const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
  };
  const xcb_atom_t states[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"),
                               atom("_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()),
                      atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
  xcb_flush(connection);
#else
  Q_UNUSED(window);
#endif
}

// A control that the window's rows made, of the kind the window uses it as; a layout without it
// ends the program at once, naming it, rather than leaving the window half set up.
template <typename Control>
Control* Bound(QWidget* window, const char* name) {
  auto* control = window->findChild<Control*>(Utf8(name), Qt::FindDirectChildrenOnly);
  if (control == nullptr) {
    qFatal("About window layout: no %s named %s", Control::staticMetaObject.className(), name);
  }
  return control;
}

}  // namespace

AboutWindow::AboutWindow() : QDialog(nullptr, kFlags) {
  setObjectName(kAboutName);
  setAttribute(Qt::WA_DeleteOnClose);
  // Its own font, as the main window keeps its own, whatever a platform theme sets later.
  setFont(UiFont(FontSize::Window));
  // Dialogs do not keep a program alive by default; this one must, after the main window has
  // been closed.
  setAttribute(Qt::WA_QuitOnClose, true);
  KeepOffTheTaskbar(this);

  for (const ControlRow& row : AboutControls()) CreateControl(row, this);
  for (const LineRow& line : AboutLines()) {
    auto* drawn = new QFrame(this);
    drawn->setObjectName(Utf8(line.name));
    drawn->setProperty("index", line.index);
    drawn->setGeometry(ToPixelsX(line.x1, this), ToPixelsY(line.y1, this),
                       ToPixelsX(line.x2 - line.x1, this), line.widthPixels);
    drawn->setAutoFillBackground(true);
    QPalette palette = drawn->palette();
    palette.setColor(QPalette::Window, QColor(line.red, line.green, line.blue));
    drawn->setPalette(palette);
  }

  // Loading: the caption; the rows carry the title and the version.
  setWindowTitle(calc::kApplicationTitle);
  // The picture, a stop of the focus order, is read out by the window's caption.
  for (const ControlRow& row : AboutControls()) {
    if (row.kind == ControlKind::PictureBox) {
      Bound<QWidget>(this, row.name)->setAccessibleName(windowTitle());
    }
  }

  auto* ok = Bound<QPushButton>(this, "cmdOK");
  ok->setDefault(true);  // Enter; Escape closes any dialog
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  const std::span<const char* const> order = AboutFocusOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(Bound<QWidget>(this, order[i - 1]), Bound<QWidget>(this, order[i]));
  }
  Bound<QWidget>(this, order.front())->setFocus();

  const QRect client = ToPixels(kAboutClientArea, this);
  const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
  setFixedSize(client.size());
  setGeometry(QRect(corner + QPoint(ToPixelsX(kAboutFirstPlace.left, this),
                                    ToPixelsY(kAboutFirstPlace.top, this)),
                    client.size()));
}

void AboutWindow::Present() {
  // Back from any state: a window manager may have minimised it despite its hints.
  if (isMinimized()) showNormal();
  show();
  // It opens at its place where that fits on the screen, and otherwise moves the least distance
  // that puts it, frame and all, wholly within the screen's available area (a small screen at a
  // high scale). Its frame is known once it is shown.
  if (!placed_) {
    placed_ = true;
    FitOnScreen(this);
  }
  raise();
  activateWindow();
}

}  // namespace orvane::app
