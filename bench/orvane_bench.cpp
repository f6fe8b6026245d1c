// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/controls.h"
#include "app/main_window.h"
#include "calc/clicks.h"
#include "calc/climb.h"
#include "calc/hp_from_exp.h"
#include "layout/layout.h"
#include "tests/step_loops.h"

namespace {

using namespace orvane::app;
using namespace orvane::layout;
using namespace orvane::calc;

// One click as the window performs it: the box texts read, the calculator run. The texts are
// given in the button's reading order.
void Press(benchmark::State& state, Button button, std::vector<std::string> texts,
           Selection selection = {}) {
  const Click& click = ClickOf(button);
  const BoxTexts boxes = InReadOrder(click, std::move(texts));
  for (auto _ : state) benchmark::DoNotOptimize(ShownOutcome(click.run(boxes, selection)));
}

// Mode 1: the most steps plain decimals allow, in closed form.
BENCHMARK_CAPTURE(Press, hp_worst_plain, Button::HpFromExp, {"-999999", "9999999999"});
BENCHMARK_CAPTURE(Press, mp_worst_plain, Button::MpFromExp, {"-999999", "9999999999"});
// A fraction leaves the closed form to the climb by runs: 1,117 steps from -9999.5, a fraction
// of the most digits the 7-character box takes.
BENCHMARK_CAPTURE(Press, hp_worst_fraction, Button::HpFromExp, {"-9999.5", "9999999999"});
// An exponent beyond exact whole numbers, whose loop never ends: the value stops moving, and
// its costs are too small to change what is left.
BENCHMARK_CAPTURE(Press, hp_exponent_endless, Button::HpFromExp, {"0", "1e300"});

// Mode 2: the largest plain differences, whole and fractional, and the longest runs an exponent
// allows.
BENCHMARK_CAPTURE(Press, target_hp_worst_plain, Button::ExpToTargetHp, {"-999999", "9999999"});
BENCHMARK_CAPTURE(Press, target_mp_worst_plain, Button::ExpToTargetMp, {"-999999", "9999999"});
BENCHMARK_CAPTURE(Press, target_both_worst_plain, Button::ExpToTargetHpMp,
                  {"-999999", "9999999", "-999999", "9999999"});
BENCHMARK_CAPTURE(Press, target_both_worst_fraction, Button::ExpToTargetHpMp,
                  {"-9999.9", "9999999", "-9999.9", "9999999"});
BENCHMARK_CAPTURE(Press, target_mp_exponent_loop, Button::ExpToTargetMp, {"0.5", "2.1e9"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, target_mp_exponent_worst, Button::ExpToTargetMp, {"-483647", "2.147e9"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, target_both_exponent_worst, Button::ExpToTargetHpMp,
                  {"-483647", "2.147e9", "-483647", "2.147e9"})
    ->Unit(benchmark::kMillisecond);
// Seven-character texts past 2^46, the costs an odd number of their grid points apart:
// 99997e9 to 99999e9 for HP is 39,999,790 steps in 18 steady runs and 192 plain steps.
BENCHMARK_CAPTURE(Press, target_hp_past_2_46, Button::ExpToTargetHp, {"99997e9", "99999e9"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, target_both_past_2_46, Button::ExpToTargetHpMp,
                  {"99997e9", "99999e9", "49999e9", "50001e9"})
    ->Unit(benchmark::kMillisecond);

// Mode 3: the pure HP whose climb leaves the double range: it ends at the overflow.
BENCHMARK_CAPTURE(Press, points_overflow, Button::PointExp,
                  {"200", "", "", "", "", "", "200", "", "", "", "", "3.5e302"});
// Every stat from 0 to its cap, one point a chunk: 745 climbs.
BENCHMARK_CAPTURE(Press, points_worst, Button::PointExp,
                  {"1", "0", "0", "0", "0", "0", "215", "100", "100", "180", "150", "17000"});
BENCHMARK_CAPTURE(Press, points_worst_fraction, Button::PointExp,
                  {"1", "0", "0", "0", "0", "0", "215", "100", "100", "180", "150", "17000.5"});

// The slow inputs of the step loop, each click beside the plain loop it stands for (the loop
// named _loop): mode 1 and mode 2 typed with exponents, past 2^46, and through zero.
void SpendLoop(benchmark::State& state, double pure, double experience, int gain,
               std::int64_t bound) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvane::tests::SpendLoop(pure, experience, gain, bound));
  }
}
void BothLoop(benchmark::State& state, double hp, double targetHp, double mp, double targetMp) {
  for (auto _ : state)
    benchmark::DoNotOptimize(orvane::tests::BothLoop(hp, targetHp, mp, targetMp));
}
constexpr std::int64_t kFormerBound = 4'000'000;  // where the loop used to give up
constexpr std::int64_t kNoBound = std::int64_t{1} << 62;

BENCHMARK_CAPTURE(Press, hp_0_9p9e99, Button::HpFromExp, {"0", "9.9e99"});
BENCHMARK_CAPTURE(SpendLoop, hp_0_9p9e99_loop_to_former_bound, 0, 9.9e99, 50, kFormerBound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, mp_0_9p9e99, Button::MpFromExp, {"0", "9.9e99"});
BENCHMARK_CAPTURE(SpendLoop, mp_0_9p9e99_loop_to_former_bound, 0, 9.9e99, 25, kFormerBound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, hp_half_9e15, Button::HpFromExp, {".5", "9e15"});
BENCHMARK_CAPTURE(SpendLoop, hp_half_9e15_loop, 0.5, 9e15, 50, kNoBound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, mp_half_9e15, Button::MpFromExp, {".5", "9e15"});
BENCHMARK_CAPTURE(SpendLoop, mp_half_9e15_loop, 0.5, 9e15, 25, kNoBound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, hp_0_1e16, Button::HpFromExp, {"0", "1e16"});
BENCHMARK_CAPTURE(SpendLoop, hp_0_1e16_loop, 0, 1e16, 50, kNoBound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, mp_0_1e16, Button::MpFromExp, {"0", "1e16"});
BENCHMARK_CAPTURE(SpendLoop, mp_0_1e16_loop, 0, 1e16, 25, kNoBound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, hp_1_4e17, Button::HpFromExp, {"1", "4e17"});
BENCHMARK_CAPTURE(SpendLoop, hp_1_4e17_loop, 1, 4e17, 50, kNoBound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, hp_half_2p1e17, Button::HpFromExp, {".5", "2.1e17"});
BENCHMARK_CAPTURE(SpendLoop, hp_half_2p1e17_loop, 0.5, 2.1e17, 50, kNoBound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, mp_half_1p05e17, Button::MpFromExp, {".5", "1.05e17"});
BENCHMARK_CAPTURE(SpendLoop, mp_half_1p05e17_loop, 0.5, 1.05e17, 25, kNoBound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, mp_plain_fraction, Button::MpFromExp, {"-999999", "99999999.5"});
BENCHMARK_CAPTURE(SpendLoop, mp_plain_fraction_loop, -999999, 99999999.5, 25, kNoBound);
BENCHMARK_CAPTURE(Press, target_hp_99997e9, Button::ExpToTargetHp, {"99997e9", "99999e9"});
BENCHMARK_CAPTURE(BothLoop, target_hp_99997e9_loop, 99997e9, 99999e9, 0, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, target_mp_99997e9, Button::ExpToTargetMp, {"99997e9", "99999e9"});
BENCHMARK_CAPTURE(BothLoop, target_mp_99997e9_loop, 0, 0, 99997e9, 99999e9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, target_both_99997e9, Button::ExpToTargetHpMp,
                  {"99997e9", "99999e9", "49999e9", "50001e9"});
BENCHMARK_CAPTURE(BothLoop, target_both_99997e9_loop, 99997e9, 99999e9, 49999e9, 50001e9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, target_both_through_zero, Button::ExpToTargetHpMp,
                  {"-1407e8", "-139e9", "-4e8", "4.04e8"});
BENCHMARK_CAPTURE(BothLoop, target_both_through_zero_loop, -1407e8, -139e9, -4e8, 4.04e8)
    ->Unit(benchmark::kMillisecond);

// Clicks whose costs sit in the 2^55 to 2^57 binades with v near ±1e14: runs of rounded costs
// that end every few dozen steps at a cost near half of need's grid, each such step taken
// plainly. From -256e12 and -128e12 the loop climbs out of the negative values in 5 x 10^12
// steps, too many to time beside them.
BENCHMARK_CAPTURE(Press, hp_minus_256e12, Button::HpFromExp, {"-256e12", "1e10"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, mp_minus_128e12, Button::MpFromExp, {"-128e12", "1e10"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, target_mp_98304e9, Button::ExpToTargetMp, {"98304e9", "98305e9"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BothLoop, target_mp_98304e9_loop, 0, 0, 98304e9, 98305e9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, hp_7p20574_6p32254e17, Button::HpFromExp, {"7.20574", "6.32254e17"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpendLoop, hp_7p20574_6p32254e17_loop, 7.20574, 6.32254e17, 50, kNoBound)
    ->Unit(benchmark::kMillisecond);

// Spending through calc/ directly, from experience just below a power of two, past what the
// boxes hold: the loop would take 10^12 steps and more.
void SpendBelowPowerOfTwo(benchmark::State& state, double pure, int exponent, int gain) {
  const double experience = std::nextafter(std::ldexp(1.0, exponent), 0.0);
  for (auto _ : state) benchmark::DoNotOptimize(Spend(pure, experience, gain));
}
BENCHMARK_CAPTURE(SpendBelowPowerOfTwo, hp_1_below_2_85, 1, 85, 50);
BENCHMARK_CAPTURE(SpendBelowPowerOfTwo, hp_1_below_2_100, 1, 100, 50);
BENCHMARK_CAPTURE(SpendBelowPowerOfTwo, hp_1_below_2_105, 1, 105, 50);
BENCHMARK_CAPTURE(SpendBelowPowerOfTwo, mp_3_below_2_108, 3, 108, 25);
// The slowest spending found from a box's text and a power of two or a double just below one:
// 529,354 of its steps went by plain batches while each step near halfway ended a run and a
// batch followed it; 370 go plainly now.
void SpendAtPowerOfTwo(benchmark::State& state, double pure, int exponent, int gain) {
  const double experience = std::ldexp(1.0, exponent);
  for (auto _ : state) benchmark::DoNotOptimize(Spend(pure, experience, gain));
}
BENCHMARK_CAPTURE(SpendAtPowerOfTwo, hp_minus_256e12_at_2_62, -256e12, 62, 50)
    ->Unit(benchmark::kMillisecond);

void MainWindowConstruction(benchmark::State& state) {
  for (auto _ : state) {
    MainWindow window;
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(MainWindowConstruction)->Unit(benchmark::kMillisecond);

// Start-up: building and first showing the main window, beside a bare window with the same
// menu bar, to see what the program's own work adds to creating its widgets.
void MainWindowFirstShow(benchmark::State& state) {
  for (auto _ : state) {
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(MainWindowFirstShow)->Unit(benchmark::kMillisecond);

// The main window's menu bar, on a window of no program.
void AddMenus(QMainWindow& window) {
  QMenu* mode = window.menuBar()->addMenu(QString::fromUtf8(kModeMenu.caption));
  for (const ModeItemRow& item : ModeMenuItems()) mode->addAction(QString::fromUtf8(item.caption));
  window.menuBar()
      ->addMenu(QString::fromUtf8(kHelpMenu.caption))
      ->addAction(QString::fromUtf8(kMakerItem.caption));
}

void BareWindowFirstShow(benchmark::State& state) {
  for (auto _ : state) {
    QMainWindow window;
    AddMenus(window);
    auto* client = new QWidget;
    window.setCentralWidget(client);
    window.resize(ToPixels(kMainClientArea, client).size() +
                  QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BareWindowFirstShow)->Unit(benchmark::kMillisecond);

// The bare window plus the same widgets (kinds, parents, captions, places), made directly: what
// creating the widgets costs by itself, without the program's own work around it.
QWidget* PlainWidget(const ControlRow& row, QWidget* parent) {
  const QString caption = QString::fromUtf8(row.caption);
  switch (row.kind) {
    case ControlKind::Label:
      return new QLabel(caption, parent);
    case ControlKind::TextBox:
      return new QLineEdit(parent);
    case ControlKind::CommandButton:
      return new QPushButton(caption, parent);
    case ControlKind::OptionButton:
      return new QRadioButton(caption, parent);
    default:
      return new QGroupBox(caption, parent);
  }
}

void SameWidgetsFirstShow(benchmark::State& state) {
  for (auto _ : state) {
    QMainWindow window;
    AddMenus(window);
    auto* client = new QWidget;
    window.setCentralWidget(client);
    (new QLabel(QString::fromUtf8(kModeLabel.caption), client))
        ->setGeometry(ToPixels(kModeLabel.place, client));
    bool first = true;
    for (const PanelLayout& panel : MainPanels()) {
      auto* frame = new QGroupBox(client);
      frame->setGeometry(ToPixels(panel.place, client));
      QHash<QString, QWidget*> frames;
      for (const ControlRow& row : panel.controls) {
        QWidget* parent = row.container ? frames.value(row.container) : frame;
        QWidget* widget = PlainWidget(row, parent);
        widget->setGeometry(ToPixels(row.place, parent));
        if (row.kind == ControlKind::Frame) frames.insert(row.name, widget);
      }
      frame->setVisible(first);
      first = false;
    }
    window.resize(ToPixels(kMainClientArea, client).size() +
                  QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(SameWidgetsFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::app::SetUpApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
