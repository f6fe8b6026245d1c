// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/application.h"

#include <QApplication>
#include <QTranslator>

#include "app/controls.h"
#include "layout/version.h"

namespace orvane::app {

using namespace orvane::layout;

void SetUpApplication() {
  // Qt's own texts (the boxes' and scroll bars' menus, what the widgets tell a screen reader)
  // in Korean, like every text the program sets itself: the program's own translation, built
  // into it, the same on every platform.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral(":/translations/qt_ko.qm"))) {
    QCoreApplication::installTranslator(translator);
  }
  QApplication::setApplicationName(QStringLiteral("Orvane"));
  QApplication::setApplicationVersion(Utf8(version::kText));
  QApplication::setWindowIcon(AppIcon());
  // Ties the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.Orvane"));
  QApplication::setFont(UiFont(FontSize::Window));
}

}  // namespace orvane::app
