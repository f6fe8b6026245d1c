// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "calc/clicks.h"
#include "calc/ids.h"
#include "calc/outcome.h"
#include "layout/layout.h"

class QButtonGroup;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orvane::app {

class AboutWindow;

// The working window: the mode menu, the mode label and the five mode panels, of which exactly
// one is visible. It owns every control and the selection the calculators read.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow();

  // Makes a mode current: its caption in the mode label, its panel alone visible.
  void ShowMode(layout::Mode mode);

  // Shows every notice, one modal box after another, then performs every assignment.
  void ApplyOutcome(const calc::CalcOutcome& outcome);

  const calc::Selection& selection() const { return selection_; }

  // The controls the calculators know, by their identities: those of a panel not yet shown are
  // null.
  QLineEdit* box(calc::Box id) const { return boxes_[calc::Index(id)]; }
  QPushButton* button(calc::Button id) const { return buttons_[calc::Index(id)]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QGroupBox* BuildPanel(const layout::PanelLayout& layout);
  void Bind(const layout::ControlRow& row, QWidget* control);
  void WireCalculateButtons(const QGroupBox* panel);
  void WireOptionButtons(const QGroupBox* panel);
  void ShowAbout();

  QWidget* client_ = nullptr;  // the layout's client area, inside its scroll area
  bool fitted_ = false;        // fitted onto its screen when first shown
  bool framed_ = false;        // and again once its frame was known
  QLabel* modeLabel_ = nullptr;
  std::array<QGroupBox*, layout::kModeCount> panels_{};  // in mode order; each built when first
                                                         // shown
  std::array<QLineEdit*, calc::kBoxCount> boxes_{};
  std::array<QLabel*, calc::kCaptionCount> captions_{};
  std::array<QPushButton*, calc::kButtonCount> buttons_{};
  std::array<QButtonGroup*, calc::kOptionGroupCount> optionGroups_{};
  calc::Selection selection_;
  QPointer<AboutWindow> about_;
};

}  // namespace orvane::app
