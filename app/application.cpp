// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/controls.h"
#include "app/version.h"

namespace orvane::app {

namespace {

// Where Qt's own translations are: in the program's resources on Windows, where the program
// carries Qt inside it, and where the system keeps them elsewhere.
QString QtTranslations() {
#ifdef Q_OS_WIN
  return QStringLiteral(":/translations");
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace

void SetUpApplication() {
  // Qt's own texts (a text box's context menu, the names of keys) in Korean, like every text
  // the program sets itself. Without the translation they stay English, and nothing else
  // changes.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QtTranslations())) {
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
