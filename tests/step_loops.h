// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// The step loops that define modes 1 and 2, written out plainly as the rules say them, with
// the overflow where a cost or a sum leaves the double range. They are the one definition that
// every test of the climbs, and the benchmark beside them, holds the calculators to; the
// program itself never runs them.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "calc/game_rules.h"

namespace orvane::tests {

// A climb's result: a sum (no value until a step adds to it) and the value reached, or the
// overflow.
struct Loop {
  bool overflow = false;
  std::optional<double> need = std::nullopt;
  double value = 0;
};

// `steps` steps from v: the cost is the cost per point (the game's 500 unless given) times the
// value before the step, added to the need;
// then the value is raised by the gain.
inline Loop ClimbLoop(std::optional<double> need, double v, int gain, std::int64_t steps,
                      int perPoint = calc::kCostPerPoint) {
  for (std::int64_t k = 0; k < steps; ++k) {
    const double cost = perPoint * v;
    const double sum = need ? *need + cost : cost;
    if (!std::isfinite(cost) || !std::isfinite(sum)) return {.overflow = true};
    need = sum;
    v = v + gain;
  }
  return {.need = need, .value = v};
}

// One mode 2 phase: the difference rounded half to even must fit 32 bits; its quotient by the
// gain, rounded up, is the number of steps.
inline Loop TargetLoop(std::optional<double> need, double v, double t, int gain) {
  const double d = t - v;
  if (!std::isfinite(d)) return {.overflow = true};
  const double rounded = std::nearbyint(d);  // the default mode rounds half to even
  if (rounded > 2147483647.0 || rounded < -2147483648.0) return {.overflow = true};
  const auto whole = static_cast<std::int64_t>(rounded);
  std::int64_t q = whole / gain;
  if (whole % gain != 0) ++q;
  return ClimbLoop(need, v, gain, q);
}

// Both phases of the combined button, HP and then MP into the same need.
inline Loop BothLoop(double currentHp, double targetHp, double currentMp, double targetMp) {
  const Loop hp = TargetLoop(std::nullopt, currentHp, targetHp, calc::kHpGain);
  if (hp.overflow) return hp;
  return TargetLoop(hp.need, currentMp, targetMp, calc::kMpGain);
}

// Mode 1's result: the value reached and the experience left, or the overflow; `unfinished`
// when the loop was still going after the steps it was allowed.
struct Spending {
  bool overflow = false;
  bool unfinished = false;
  double value = 0;
  double left = 0;
};

// Mode 1: steps while the experience covers the next one.
inline Spending SpendLoop(double v, double r, int gain,
                          std::int64_t maxSteps = std::numeric_limits<std::int64_t>::max(),
                          int perPoint = calc::kCostPerPoint) {
  for (std::int64_t taken = 0;; ++taken) {
    const double cost = perPoint * v;
    const double d = r - cost;
    if (!std::isfinite(cost) || !std::isfinite(d)) return {.overflow = true};
    if (d < 0) return {.value = v, .left = r};
    if (taken == maxSteps) return {.unfinished = true};
    r = d;
    v = v + gain;
  }
}

}  // namespace orvane::tests
