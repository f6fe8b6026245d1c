// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include <QApplication>

#include "app/application.h"
#include "app/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  orvane::app::SetUpApplication();
  // Declared after app so that it is destroyed first: no widget may outlive the QApplication.
  orvane::app::MainWindow window;
  window.show();
  return QApplication::exec();
}
