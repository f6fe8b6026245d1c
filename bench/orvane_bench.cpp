#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "calc/clicks.h"

namespace {

// One click as the window performs it: the box texts read, the calculator run.
void Press(benchmark::State& state, const char* button, std::vector<std::string> texts,
           Selection selection = {}) {
  const Click* click = FindClick(button);
  for (auto _ : state) benchmark::DoNotOptimize(ShownOutcome(click->run(texts, selection)));
}

// Mode 1: the most steps plain decimals allow, in closed form.
BENCHMARK_CAPTURE(Press, hp_worst_plain, "cmd_체력계산", {"-999999", "9999999999"});
BENCHMARK_CAPTURE(Press, mp_worst_plain, "cmd_마력계산", {"-999999", "9999999999"});
// A fraction runs the loop itself: about 40 thousand steps.
BENCHMARK_CAPTURE(Press, hp_worst_fraction, "cmd_체력계산", {"-99999.5", "9999999999"});
// An exponent beyond exact whole numbers: the loop runs to its bound and gives up.
BENCHMARK_CAPTURE(Press, hp_exponent_bound, "cmd_체력계산", {"0", "1e300"});

// Mode 2: the largest plain differences in closed form, and the longest loop an exponent allows.
BENCHMARK_CAPTURE(Press, target_hp_worst_plain, "cmd_obj_체력계산", {"-999999", "9999999"});
BENCHMARK_CAPTURE(Press, target_mp_worst_plain, "cmd_obj_마력계산", {"-999999", "9999999"});
BENCHMARK_CAPTURE(Press, target_both_worst_plain, "cmd_obj_체마계산",
                  {"-999999", "9999999", "-999999", "9999999"});
BENCHMARK_CAPTURE(Press, target_mp_exponent_loop, "cmd_obj_마력계산", {"0.5", "2.1e9"})
    ->Unit(benchmark::kMillisecond);

// Mode 3: every stat from 0 to its cap, one point a chunk: 745 climbs.
BENCHMARK_CAPTURE(Press, points_worst, "cmd_point_cal",
                  {"1", "0", "0", "0", "0", "0", "215", "100", "100", "180", "150", "17000"});
BENCHMARK_CAPTURE(Press, points_worst_fraction, "cmd_point_cal",
                  {"1", "0", "0", "0", "0", "0", "215", "100", "100", "180", "150", "17000.5"});

void MainWindowConstruction(benchmark::State& state) {
  for (auto _ : state) {
    MainWindow window;
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(MainWindowConstruction)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
