// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/main_window.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QtGlobal>
#include <cassert>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "app/about_window.h"
#include "app/controls.h"
#include "app/notice_box.h"
#include "app/screen_fit.h"
#include "layout/spoken_names.h"

namespace orvane::app {

using namespace orvane::layout;

using calc::Index;

MainWindow::MainWindow() {
  // A table that binds an identity twice or not at all would fail at some later click; it
  // fails here instead, at once and saying which.
  const std::vector<std::string> problems = BindingProblems(MainPanels());
  if (!problems.empty()) qFatal("main window layout: %s", problems.front().c_str());

  setObjectName(kMainName);
  setWindowTitle(Utf8(kMainCaption));
  // The window's own font, set on the window itself: a platform theme that sets the program's
  // font after start (qt6ct does) would otherwise change it under captions already sized.
  setFont(UiFont(FontSize::Window));

  // The layout's client area, in a scroll area that shows scroll bars only when the window is
  // smaller than the layout (a small screen at a high scale); the menu bar stays above it.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("clientScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(false);
  scroll->viewport()->setAutoFillBackground(false);
  // It takes no focus of its own: Tab runs through the panel's controls alone, and the scroll
  // area still brings the focused one into view.
  scroll->setFocusPolicy(Qt::NoFocus);
  auto* client = new QWidget;
  client->setObjectName("client");
  client->setFixedSize(ToPixels(kMainClientArea, this).size());
  scroll->setWidget(client);
  client_ = client;
  setCentralWidget(scroll);
  BuildMenus();
  modeLabel_ = static_cast<QLabel*>(CreateControl(kModeLabel, client));
  // Mode 1's caption and panel, and the caret in its first box. Each other panel is built when
  // its mode is first shown: until then nobody can see it, reach it or type into it.
  ShowMode(Mode::HpFromExp);

  // The controls keep their places when the window is resized; it opens at the size that
  // gives the layout's client area under the menu bar. The window's layout gives the menu bar
  // the larger of its size hint and its height for the window's width (they differ by a pixel
  // under the Windows style), and the client area begins below that.
  const QRect area = ToPixels(kMainClientArea, this);
  const int menuHeight =
      std::max(menuBar()->sizeHint().height(), menuBar()->heightForWidth(area.width()));
  // Under a fractional scale Qt on X11 asks the window manager for sizes in steps of whole
  // device pixels per logical pixel (two at 1.5), and the window manager rounds the size down to
  // a step: a pixel more than the layout keeps the client area whole, with no scroll bar.
  // Windows sizes the window as asked.
  const qreal ratio = devicePixelRatioF();
  const bool stepped = QGuiApplication::platformName() == QLatin1String("xcb");
  const int slack = stepped && ratio != std::floor(ratio) ? 1 : 0;
  resize(area.width() + slack, area.height() + menuHeight + slack);
}

void MainWindow::BuildMenus() {
  QMenu* mode = menuBar()->addMenu(Utf8(kModeMenu.caption));
  mode->setObjectName(Utf8(kModeMenu.name));
  for (const ModeItemRow& item : ModeMenuItems()) {
    QAction* action = mode->addAction(Utf8(item.caption));
    action->setObjectName(Utf8(item.name));
    const Mode shown = item.mode;
    connect(action, &QAction::triggered, this, [this, shown] { ShowMode(shown); });
  }
  QMenu* help = menuBar()->addMenu(Utf8(kHelpMenu.caption));
  help->setObjectName(Utf8(kHelpMenu.name));
  QAction* maker = help->addAction(Utf8(kMakerItem.caption));
  maker->setObjectName(Utf8(kMakerItem.name));
  connect(maker, &QAction::triggered, this, &MainWindow::ShowAbout);
  // F10 opens the first menu, as on Windows and in GNOME.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this,
          [this, mode] { menuBar()->setActiveAction(mode->menuAction()); });
}

QGroupBox* MainWindow::BuildPanel(const PanelLayout& layout) {
  // A plain frame without a caption; the controls lie in it at their twips places.
  auto* panel = new QGroupBox(client_);
  panel->setObjectName(Utf8(layout.name));
  panel->setGeometry(ToPixels(layout.place, this));
  // The panel's own names: frames hold controls, labels name boxes, the focus order runs.
  QHash<QString, QWidget*> named;
  const auto find = [&named](const char* name) { return named.value(Utf8(name)); };
  for (const ControlRow& row : layout.controls) {
    QWidget* control = CreateControl(row, row.container ? find(row.container) : panel);
    named.insert(Utf8(row.name), control);
    Bind(row, control);
  }
  for (const ControlRow& row : layout.controls) {
    if (row.labelFor) qobject_cast<QLabel*>(find(row.name))->setBuddy(find(row.labelFor));
    // A box is read out by its label's caption without the separator after it, and by its
    // frame's caption too.
    if (row.kind == ControlKind::TextBox) {
      find(row.name)->setAccessibleName(Utf8(SpokenName(layout.controls, row)));
    }
  }
  for (std::size_t i = 1; i < layout.focusOrder.size(); ++i) {
    setTabOrder(find(layout.focusOrder[i - 1]), find(layout.focusOrder[i]));
  }
  panel->setFocusProxy(find(layout.focusOrder.front()));
  WireCalculateButtons(panel);
  WireOptionButtons(panel);
  return panel;
}

void MainWindow::Bind(const ControlRow& row, QWidget* control) {
  if (row.box) boxes_[Index(*row.box)] = qobject_cast<QLineEdit*>(control);
  if (row.captionOf) captions_[Index(*row.captionOf)] = qobject_cast<QLabel*>(control);
  if (row.button) buttons_[Index(*row.button)] = qobject_cast<QPushButton*>(control);
  if (row.optionGroup) {
    QButtonGroup*& group = optionGroups_[Index(*row.optionGroup)];
    if (!group) group = new QButtonGroup(this);
    group->addButton(qobject_cast<QRadioButton*>(control), row.optionId);
  }
}

void MainWindow::WireCalculateButtons(const QGroupBox* panel) {
  for (const calc::Click& click : calc::Clicks()) {
    if (!panel->isAncestorOf(button(click.button))) continue;
    connect(button(click.button), &QPushButton::clicked, this, [this, &click] {
      const auto texts = [this](calc::Box input) { return box(input)->text().toStdString(); };
      ApplyOutcome(calc::ShownOutcome(click.run(texts, selection_)));
    });
  }
}

void MainWindow::WireOptionButtons(const QGroupBox* panel) {
  for (std::size_t g = 0; g < calc::kOptionGroupCount; ++g) {
    const auto group = static_cast<calc::OptionGroup>(g);
    QButtonGroup* options = optionGroups_[g];
    if (options == nullptr || !panel->isAncestorOf(options->buttons().front())) continue;
    const auto choose = [this, group](int optionId) {
      calc::Chosen chosen = calc::ChooseOption(group, optionId, selection_);
      selection_ = chosen.selection;
      ApplyOutcome(chosen.outcome);
    };
    // An option becomes selected, by a click, a key or a screen reader's toggle: it is chosen.
    connect(options, &QButtonGroup::idToggled, this, [choose](int optionId, bool checked) {
      if (checked) choose(optionId);
    });
    for (QAbstractButton* option : options->buttons()) {
      // A click on the option already selected toggles nothing and chooses it again.
      connect(option, &QAbstractButton::pressed, option,
              [option] { option->setProperty("wasSelected", option->isChecked()); });
      connect(option, &QAbstractButton::clicked, this, [option, options, choose] {
        if (option->property("wasSelected").toBool()) choose(options->id(option));
      });
      option->installEventFilter(this);
    }
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The arrow keys in a group select the option they reach and go round its ends, also while
  // nothing is selected yet, as Windows' option groups and the page's do; Qt's own only move
  // the focus then.
  auto* option = qobject_cast<QRadioButton*>(watched);
  if (option == nullptr || event->type() != QEvent::KeyPress)
    return QMainWindow::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int step = key == Qt::Key_Right || key == Qt::Key_Down ? 1
                   : key == Qt::Key_Left || key == Qt::Key_Up  ? -1
                                                               : 0;
  if (step == 0 || option->group() == nullptr) return QMainWindow::eventFilter(watched, event);
  const QList<QAbstractButton*> options = option->group()->buttons();
  const auto count = static_cast<int>(options.size());
  QAbstractButton* next =
      options[(static_cast<int>(options.indexOf(option)) + step + count) % count];
  next->setFocus(Qt::OtherFocusReason);
  next->click();
  return true;
}

void MainWindow::ShowMode(Mode mode) {
  const std::size_t shown = Index(mode);
  assert(shown < kModeCount);
  modeLabel_->setText(Utf8(MainPanels()[shown].modeCaption));
  if (!panels_[shown]) panels_[shown] = BuildPanel(MainPanels()[shown]);
  for (std::size_t i = 0; i < kModeCount; ++i) {
    if (panels_[i]) panels_[i]->setVisible(i == shown);
  }
  // The caret follows the user into the new panel, to its first control; within the same
  // panel it stays put.
  QGroupBox* panel = panels_[shown];
  if (!panel->isAncestorOf(focusWidget())) panel->setFocus();
}

void MainWindow::ApplyOutcome(const calc::CalcOutcome& outcome) {
  for (const calc::Notice& notice : outcome.notices) ShowNotice(this, notice);
  for (const calc::Assignment& assignment : outcome.assignments) {
    const QString text = Utf8(assignment.text);
    if (const auto* id = std::get_if<calc::Box>(&assignment.target)) {
      QLineEdit* target = box(*id);
      target->setText(text);
      target->home(false);  // long results show their first digits
    } else {
      QLabel* label = captions_[Index(std::get<calc::Caption>(assignment.target))];
      label->setText(text);
      if (label->property("autoSize").toBool()) label->adjustSize();
      const auto renamed = RenamedBy(label->objectName().toStdString(), assignment.text);
      if (QWidget* labelled = label->buddy(); labelled && renamed) {
        labelled->setAccessibleName(Utf8(renamed->spokenName));
      }
    }
  }
}

void MainWindow::ShowAbout() {
  if (!about_) about_ = new AboutWindow();
  about_->Present();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (fitted_) return;
  fitted_ = true;
  // Opened on a screen too small for it, it shrinks onto the screen and its panels scroll.
  FitOnScreen(this);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // An X11 window manager tells the frame's size only once it has framed the window, after it
  // was shown: then it is fitted again, frame and all.
  if (fitted_ && !framed_ && frameGeometry() != geometry()) {
    framed_ = true;
    FitOnScreen(this);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The program lives on while the About window is open, and ends when that closes too; it
  // must not be left minimised with no window on the screen to bring it back. Qt would end the
  // program here on Windows, where it does not count the owned About window.
  if (about_) {
    if (about_->isMinimized()) about_->Present();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(about_, &QObject::destroyed, qApp, &QCoreApplication::quit);
  }
  QMainWindow::closeEvent(event);
}

}  // namespace orvane::app
