// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/same_cost_run.h"

#include <algorithm>

#include "calc/rounded_costs.h"
#include "calc/run_bounds.h"
#include "calc/step_cost.h"

namespace orvane::calc {

// Takes the run only where v's gain rounds to zero, then gets need after k steps without looping,
// by rounding the one cost to need's grid.
std::optional<SameCostRun> SameCostRun::From(const ClimbState& climb, double c0) {
  const std::optional<RoundedCosts> costs = RoundedCostsFrom(climb, c0);
  if (!costs || costs->value.gain != 0) return std::nullopt;
  const double t = costs->t;
  const std::int64_t length =
      LengthInUnits(std::min(costs->value.length, climb.stepsLeft), c0, 0, t);
  if (length < 2 || CoveredSteps(climb, c0, 0) < length) return std::nullopt;
  return SameCostRun(climb.v, NeedBinade::Of(*climb.need, t, costs->m, c0, costs->step),
                     static_cast<Wide>(*climb.need / t), static_cast<Wide>(c0 / t), length);
}

Wide SameCostRun::UnitsAfter(Wide k) const {
  // The halfway formula below counts its first step apart, so it does not hold for k = 0.
  if (k == 0) return n0_;
  const Wide m = need_.m;
  const Wide whole = FloorDiv(cost_, m);
  const Wide rest = cost_ - whole * m;
  if (2 * rest != m) return n0_ + m * k * (whole + (2 * rest > m ? 1 : 0));
  // With m = 4, a cost of 6 and need at 12, whole is 1: the first step goes from point 3 to 4
  // (4.5, to even), later ones move 2 points, and three steps reach 32 units.
  const Wide first = n0_ / m + whole + Parity(n0_ / m + whole);
  return m * (first + (k - 1) * (whole + Parity(whole)));
}

}  // namespace orvane::calc
