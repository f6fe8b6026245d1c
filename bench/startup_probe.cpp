// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Starts as the program does and ends once its window has first been painted:
//   startup_probe orvane   the main window, as main.cpp opens it
//   startup_probe bare     a bare window with the same two menus and Hangul captions
// startup_bench.py runs both in turn and compares their times and peak memory.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstring>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/controls.h"
#include "app/main_window.h"
#include "layout/layout.h"

namespace {

using namespace orvane::layout;
using orvane::app::Utf8;

// Ends the program once the window it watches has been painted for the first time.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};

// The floor: what any Qt window with these menus and this text costs to open.
std::unique_ptr<QMainWindow> BareWindow() {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle(Utf8(kMainCaption));
  window->setFont(orvane::app::UiFont(FontSize::Window));
  QMenu* mode = window->menuBar()->addMenu(Utf8(kModeMenu.caption));
  for (const ModeItemRow& item : ModeMenuItems()) mode->addAction(Utf8(item.caption));
  window->menuBar()->addMenu(Utf8(kHelpMenu.caption))->addAction(Utf8(kMakerItem.caption));
  std::string captions;
  for (const ControlRow& row : MainPanels()[0].controls) captions.append(row.caption).append(" ");
  auto* label = new QLabel(Utf8(captions.c_str()));
  label->setWordWrap(true);
  window->setCentralWidget(label);
  window->resize(orvane::app::ToPixels(kMainClientArea, window.get()).size());
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  std::unique_ptr<QMainWindow> window;
  if (bare) {
    window = BareWindow();
  } else {
    orvane::app::SetUpApplication();
    window = std::make_unique<orvane::app::MainWindow>();
  }
  FirstPaint painted;
  window->installEventFilter(&painted);
  window->show();
  return QApplication::exec();
}
