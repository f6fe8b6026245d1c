#include <QApplication>
#include <QIcon>

#include "app/controls.h"
#include "app/main_window.h"
#include "app/version.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvane"));
  QApplication::setApplicationVersion(QString::fromLatin1(orvane::version::kText));
  QApplication::setWindowIcon(AppIcon());
  // Ties the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName("org.orvane.Orvane");
  MainWindow window;
  window.show();
  return QApplication::exec();
}
