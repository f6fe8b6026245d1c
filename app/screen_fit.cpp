// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/screen_fit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace orvane::app {

QPoint LeastMoveWithin(const QRect& window, const QRect& area) {
  // Along each axis: as far as it runs past the far edge, then back to the near edge if it
  // still starts before it (a window larger than the area shows its top-left part).
  const auto axis = [](int start, int length, int areaStart, int areaLength) {
    int shift = std::min(0, areaStart + areaLength - (start + length));
    if (start + shift < areaStart) shift = areaStart - start;
    return shift;
  };
  return {axis(window.left(), window.width(), area.left(), area.width()),
          axis(window.top(), window.height(), area.top(), area.height())};
}

QRect WindowFrame(const QWidget* window) {
#ifdef Q_OS_WIN
  RECT native;
  if (window->internalWinId() != 0 &&
      GetWindowRect(reinterpret_cast<HWND>(window->internalWinId()), &native)) {
    const qreal ratio = window->devicePixelRatioF();
    const auto logical = [ratio](LONG pixels) {
      return static_cast<int>(std::floor(pixels / ratio));
    };
    const auto logicalEnd = [ratio](LONG pixels) {
      return static_cast<int>(std::ceil(pixels / ratio));
    };
    return QRect(QPoint(logical(native.left), logical(native.top)),
                 QPoint(logicalEnd(native.right) - 1, logicalEnd(native.bottom) - 1));
  }
#endif
  return window->frameGeometry();
}

namespace {

QMargins FrameMargins(const QWidget* window) {
  const QRect frame = WindowFrame(window);
  const QRect inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// The frame around a window, or, while the window manager has not framed it yet (an X11 window
// just shown), the frame of another window of the program that it has framed, which is drawn
// alike.
QMargins ExpectedFrameMargins(const QWidget* window) {
  const QMargins own = FrameMargins(window);
  if (!own.isNull()) return own;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible() || other->isMinimized()) continue;
    const QMargins seen = FrameMargins(other);
    if (!seen.isNull()) return seen;
  }
  return own;
}

#ifdef Q_OS_WIN
// At a scale such as 2 a Windows frame can be an odd number of the screen's pixels wide, which
// device-independent pixels cannot hold: a window fitted in them can still run a pixel past the
// area. So on Windows the fit is finished in the screen's own pixels, on the native window.
void FitNatively(const QWidget* window) {
  const auto handle = reinterpret_cast<HWND>(window->internalWinId());
  RECT native;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (handle == nullptr || !GetWindowRect(handle, &native) ||
      !GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return;
  }
  const QRect area(QPoint(monitor.rcWork.left, monitor.rcWork.top),
                   QPoint(monitor.rcWork.right - 1, monitor.rcWork.bottom - 1));
  const QRect before(QPoint(native.left, native.top), QPoint(native.right - 1, native.bottom - 1));
  QRect frame = before;
  frame.setSize(frame.size().boundedTo(area.size()));
  frame.translate(LeastMoveWithin(frame, area));
  if (frame == before) return;
  SetWindowPos(handle, nullptr, frame.left(), frame.top(), frame.width(), frame.height(),
               SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}
#endif

}  // namespace

void FitOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const QMargins frame = ExpectedFrameMargins(window);
  const QSize room =
      area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  if (window->width() > room.width() || window->height() > room.height()) {
    window->resize(window->size().boundedTo(room));
  }
  window->move(window->pos() + LeastMoveWithin(window->geometry().marginsAdded(frame), area));
#ifdef Q_OS_WIN
  FitNatively(window);
#endif
}

}  // namespace orvane::app
