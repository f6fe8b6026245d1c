#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <string_view>
#include <vector>

#include "calc/clicks.h"
#include "calc/outcome.h"

class AboutWindow;
class QCloseEvent;
class QLabel;
class QWidget;

// The working window: the mode menu, the mode label and the five mode panels, of which exactly
// one is visible. It owns every control and the selection the calculators read.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow();

  // Makes mode 1..5 current: its caption in the mode label, its panel alone visible.
  void ShowMode(int mode);

  // Shows every notice, one modal box after another, then performs every assignment.
  void ApplyOutcome(const CalcOutcome& outcome);

  const Selection& selection() const { return selection_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildPanels();
  void WireCalculateButtons();
  void WireOptionButtons();
  void ShowAbout();
  QWidget* Control(std::string_view name) const;

  QLabel* modeLabel_ = nullptr;
  std::vector<QWidget*> panels_;       // in mode order
  QHash<QString, QWidget*> controls_;  // every named control of the panels
  Selection selection_;
  QPointer<AboutWindow> about_;
};
