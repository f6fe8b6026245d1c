#include <QApplication>
#include <QIcon>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(":/orvane.png"));
  MainWindow window;
  window.show();
  return QApplication::exec();
}
