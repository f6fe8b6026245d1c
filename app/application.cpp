// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/application.h"

#include <QApplication>

#include "app/controls.h"
#include "app/version.h"

namespace orvane::app {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Orvane"));
  QApplication::setApplicationVersion(Utf8(version::kText));
  QApplication::setWindowIcon(AppIcon());
  // Ties the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.Orvane"));
  QApplication::setFont(UiFont(FontSize::Window));
}

}  // namespace orvane::app
