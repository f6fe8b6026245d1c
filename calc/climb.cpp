// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/climb.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "calc/climb_by_runs.h"
#include "calc/game_rules.h"
#include "calc/step_cost.h"

namespace orvane::calc {

namespace {

constexpr std::int64_t kShortestReckonedClimb = 1000;

std::optional<double> ClimbInClosedForm(Accumulator need, double start, int gain,
                                        std::int64_t steps, int cost) {
  const double base = need.value_or(0);
  if (!IsExactWhole(base) || !IsExactWhole(start)) return std::nullopt;
  if (IsNegativeZero(start)) return std::nullopt;
  const auto s = static_cast<Wide>(start);
  const auto b = static_cast<Wide>(base);
  const Wide n = steps;

  // The value runs from s to s + gain·n; every step's cost is the cost per point
  // times a value before that.
  const Wide last = s + gain * (n - 1);
  if (!IsExactWhole(s + gain * n) || !IsExactWhole(cost * s) || !IsExactWhole(cost * last)) {
    return std::nullopt;
  }
  // The running total is a convex function of the step count.
  const Wide vertex = LowestCostSteps(s, gain);
  for (Wide k : {Wide{1}, n, vertex, vertex + 1}) {
    if (k >= 1 && k <= n && !IsExactWhole(b + StepCost(s, gain, k, cost))) return std::nullopt;
  }
  return static_cast<double>(b + StepCost(s, gain, n, cost));
}

// A short climb (the stat points' chunks), one step after another as the rules say.
Checked<Accumulator> ClimbOneStepAtATime(Accumulator need, double start, int gain,
                                         std::int64_t steps, int perPoint) {
  double value = start;
  for (std::int64_t i = 0; i < steps; ++i) {
    const double cost = perPoint * value;
    if (!std::isfinite(cost)) return Fault::Overflow;
    need = Add(need, cost);
    if (!std::isfinite(*need)) return Fault::Overflow;
    value = value + gain;
  }
  return need;
}

}  // namespace

Checked<Accumulator> Climb(Accumulator need, double start, int gain, std::int64_t steps, int cost) {
  if (steps <= 0) return need;
  if (const auto exact = ClimbInClosedForm(need, start, gain, steps, cost)) {
    return Accumulator{*exact};
  }
  // Short climbs (the stat points' chunks) are quicker taken step by step than reckoned.
  if (steps >= kShortestReckonedClimb) return ClimbByRuns(need, start, gain, steps, cost);
  return ClimbOneStepAtATime(need, start, gain, steps, cost);
}

}  // namespace orvane::calc
