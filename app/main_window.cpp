#include "app/main_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <string_view>

#include "app/about_window.h"
#include "app/controls.h"
#include "app/layout.h"
#include "app/notice_box.h"
#include "calc/class_table.h"
#include "calc/numeric.h"
#include "calc/second_class_table.h"

namespace {

constexpr Twips kClientArea{0, 0, 8790, 6495};
// Its caption is the current mode's, set by ShowMode.
constexpr ControlSpec kModeLabel{
    .kind = ControlKind::Label, .name = "lbl_mode", .place = {360, 240, 6495, 495}};

}  // namespace

MainWindow::MainWindow() {
  setObjectName("main");
  setWindowTitle("Orvane(v1.11)");
  setWindowIcon(AppIcon());
  setFont(UiFont(FontSize::Window));

  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  BuildMenus();
  modeLabel_ = static_cast<QLabel*>(CreateControl(kModeLabel, client));
  BuildPanels();
  WireCalculateButtons();
  WireOptionButtons();
  ShowMode(1);  // mode 1's caption and panel, and the caret in its first box

  // Resizing moves nothing: the controls keep their places and the client area its first size.
  const QRect area = ToPixels(kClientArea, this);
  resize(area.width(), area.height() + menuBar()->sizeHint().height());
}

void MainWindow::BuildMenus() {
  QMenu* mode = menuBar()->addMenu(QStringLiteral("모드변경(&M)"));
  mode->setObjectName("mode");
  for (const ModeItemSpec& item : ModeMenuItems()) {
    QAction* action = mode->addAction(Utf8(item.caption));
    action->setObjectName(Utf8(item.name));
    const int shown = item.mode;
    connect(action, &QAction::triggered, this, [this, shown] { ShowMode(shown); });
  }
  QMenu* help = menuBar()->addMenu(QStringLiteral("도움말(&H)"));
  help->setObjectName("help");
  QAction* maker = help->addAction(QStringLiteral("만든사람"));
  maker->setObjectName("maker");
  connect(maker, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::BuildPanels() {
  controls_.insert(modeLabel_->objectName(), modeLabel_);
  for (const PanelSpec& layout : MainPanels()) {
    // A plain frame without a caption; the controls lie in it at their twips places.
    auto* panel = new QGroupBox(centralWidget());
    panel->setObjectName(Utf8(layout.name));
    panel->setGeometry(ToPixels(layout.place, this));
    for (const ControlSpec& control : layout.controls) {
      QWidget* container = control.container ? Control(control.container) : panel;
      controls_.insert(Utf8(control.name), CreateControl(control, container));
    }
    for (const ControlSpec& control : layout.controls) {
      if (control.labelFor)
        qobject_cast<QLabel*>(Control(control.name))->setBuddy(Control(control.labelFor));
    }
    for (std::size_t i = 1; i < layout.focusOrder.size(); ++i) {
      setTabOrder(Control(layout.focusOrder[i - 1]), Control(layout.focusOrder[i]));
    }
    panels_.push_back(panel);
  }
}

void MainWindow::WireCalculateButtons() {
  for (const Click& click : Clicks()) {
    auto* button = qobject_cast<QPushButton*>(Control(click.button));
    connect(button, &QPushButton::clicked, this, [this, &click] {
      std::vector<std::string> texts;
      for (std::string_view input : click.inputs) {
        const auto* box = qobject_cast<QLineEdit*>(Control(input));
        texts.push_back(box->text().toStdString());
      }
      ApplyOutcome(ShownOutcome(click.run(texts, selection_)));
    });
  }
}

void MainWindow::WireOptionButtons() {
  // A click selects the option, or selects it again; the arrow keys in a group click too.
  for (const CharacterClass& row : kCharacterClasses) {
    auto* option = qobject_cast<QRadioButton*>(Control(row.option));
    connect(option, &QRadioButton::clicked, this, [this, &row] {
      qobject_cast<QLineEdit*>(Control("txt_point_hp"))
          ->setText(QString::fromStdString(NumberText(row.baseHp)));
      selection_.selectedClass = row.index;
    });
  }
  for (const SecondClass& row : kSecondClasses) {
    for (const char* name : {row.abilityOption, row.aexpOption}) {
      auto* option = qobject_cast<QRadioButton*>(Control(name));
      connect(option, &QRadioButton::clicked, this,
              [this, &row] { selection_.selectedSecondClass = row.index; });
    }
  }
}

void MainWindow::ShowMode(int mode) {
  const PanelSpec& shown = MainPanels()[static_cast<std::size_t>(mode - 1)];
  modeLabel_->setText(Utf8(shown.modeCaption));
  for (const PanelSpec& layout : MainPanels()) {
    panels_[static_cast<std::size_t>(layout.mode - 1)]->setVisible(layout.mode == mode);
  }
  // The caret follows the user into the new panel; within the same panel it stays put.
  QWidget* panel = panels_[static_cast<std::size_t>(mode - 1)];
  if (!panel->isAncestorOf(focusWidget())) Control(shown.focusOrder.front())->setFocus();
}

void MainWindow::ApplyOutcome(const CalcOutcome& outcome) {
  for (const Notice& notice : outcome.notices) ShowNotice(this, notice);
  for (const Assignment& assignment : outcome.assignments) {
    QWidget* control = Control(assignment.control);
    const QString text = QString::fromStdString(assignment.text);
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
      box->setText(text);
      box->home(false);  // long results show their first digits
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(text);
      if (label->property("autoSize").toBool()) label->adjustSize();
    }
  }
}

void MainWindow::ShowAbout() {
  if (!about_) about_ = new AboutWindow();
  about_->Present();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The program lives on while the About window is open; it must not be left minimised with no
  // window on the screen to bring it back.
  if (about_ && about_->isMinimized()) about_->Present();
  QMainWindow::closeEvent(event);
}

QWidget* MainWindow::Control(std::string_view name) const { return controls_.value(Utf8(name)); }
