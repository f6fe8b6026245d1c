// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/screen_fit.h"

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

void FitOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const QSize room = area.size() - (WindowFrame(window).size() - window->size());
  if (window->width() > room.width() || window->height() > room.height()) {
    window->resize(window->size().boundedTo(room));
  }
  window->move(window->pos() + LeastMoveWithin(WindowFrame(window), area));
}

}  // namespace orvane::app
