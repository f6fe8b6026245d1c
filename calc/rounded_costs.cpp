// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/rounded_costs.h"

#include <algorithm>
#include <cmath>

#include "calc/game_rules.h"
#include "calc/run_bounds.h"

namespace orvane::calc {

namespace {

// Every value of the run is a whole number of this: v's grid, or a finer one where the gain is
// not a whole number of it (the gain exact, v rising toward zero into a finer binade).
double GridOfValues(double v, double gain) {
  double grid = Ulp(v);
  while (std::fmod(gain, grid) != 0) grid /= 2;
  return grid;
}

// Every exact cost, the cost per point times a value, is a whole number of this many grids of
// the values: the largest power of two that divides the cost per point (4 for 500).
constexpr int ValueGridsPerCost(int cost) { return cost & -cost; }
static_assert(ValueGridsPerCost(500) == 4 && ValueGridsPerCost(999) == 1);

}  // namespace

std::optional<RoundedCosts> RoundedCostsFrom(const ClimbState& climb, double c0) {
  const std::optional<ValueRun> value = ValueRunFrom(climb.v, climb.gain);
  if (!value || value->length < 2) return std::nullopt;
  const double error = std::fma(static_cast<double>(climb.cost), climb.v, -c0);
  const Binade costs = BinadeOf(c0);
  // A cost rounded onto a power of two may come from either binade, which matters only where
  // the costs move: while v does not, every cost is that rounded one.
  if (error != 0 && std::fabs(c0) == costs.low && value->gain != 0) return std::nullopt;
  const double u = Ulp(c0);
  const double grid = Ulp(*climb.need);
  const double t =
      std::min({grid, u / 2, ValueGridsPerCost(climb.cost) * GridOfValues(climb.v, value->gain)});
  const double step = static_cast<double>(climb.cost) * value->gain;  // exact
  const double stepUnits = step / t;
  // Kept for the 128-bit sums, though no input is known to need it: a rounded cost is at least
  // half of need's grid (smaller ones are a still run's), so need is within 2^53 of its grid
  // and t at least 2^-7 of the costs' grid, need below 2^113 units; the searches that dropped
  // it (60,432 climbs and 26,585 spendings beside binade edges, 37,500 and 3,310 at 25 rules)
  // found no difference.
  if (!FitsInUnits(*climb.need, c0, stepUnits, t, kMostRoundedNeedUnits)) return std::nullopt;
  return RoundedCosts{.value = *value,
                      .error = error,
                      .costs = costs,
                      .t = t,
                      .step = step,
                      .stepUnits = stepUnits,
                      .m = static_cast<Wide>(grid / t),
                      .uUnits = static_cast<Wide>(u / t)};
}

}  // namespace orvane::calc
