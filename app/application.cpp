// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/controls.h"
#include "app/version.h"

namespace orvane::app {

void SetUpApplication() {
  // Qt's own texts (a text box's context menu, the names of keys) in Korean, like every text
  // the program sets itself: from the system's Qt translations on Linux, and on Windows, where
  // Qt finds its prefix in the program's folder, from a translations folder beside the exe.
  // Without the translation they stay English, and nothing else changes.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"),
                       QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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
