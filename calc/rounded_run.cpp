// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/rounded_run.h"

#include <algorithm>
#include <limits>

#include "calc/rounded_costs.h"
#include "calc/run_bounds.h"
#include "calc/step_cost.h"

namespace orvane::calc {

std::optional<RoundedRun> RoundedRun::From(const ClimbState& climb, double c0) {
  const std::optional<RoundedCosts> costs = RoundedCostsFrom(climb, c0);
  if (!costs || costs->value.gain == 0) return std::nullopt;
  const double t = costs->t;
  // Need's grid at least four of the costs' keeps a rounded cost's tie from landing halfway.
  // With one grid instead, the same search as for the steady run's room found no input that
  // needs the four; the argument keeps them.
  if (costs->m < 4 * costs->uUnits) return std::nullopt;
  // The exact costs stay in the binade of the first: rising, below its top; toward zero, at
  // or above its bottom.
  const Wide e0 = static_cast<Wide>(c0 / t) + static_cast<Wide>(costs->error / t);
  const auto S = static_cast<Wide>(costs->stepUnits);
  Wide inCosts = std::numeric_limits<std::int64_t>::max();
  if (S > 0) {
    inCosts = e0 > 0 ? FloorDiv(HighUnits(costs->costs, t) - e0 + S - 1, S)
                     : FloorDiv(-static_cast<Wide>(costs->costs.low / t) - e0, S) + 1;
  }
  std::int64_t length = std::min(costs->value.length, climb.stepsLeft);
  length = static_cast<std::int64_t>(std::min<Wide>(length, std::max<Wide>(inCosts, 0)));
  length = LengthInUnits(length, c0, costs->stepUnits, t);
  length = std::min(length, CoveredSteps(climb, c0, costs->step));
  if (length < 2) return std::nullopt;
  return RoundedRun(climb.v, costs->value.gain,
                    NeedBinade::Of(*climb.need, t, costs->m, c0, costs->step),
                    static_cast<Wide>(*climb.need / t), e0, S, costs->uUnits, length);
}

RoundedRun::RoundedRun(double v, double gain, NeedBinade need, Wide n0, Wide e0, Wide S, Wide u,
                       std::int64_t limit)
    : v_(v), gain_(gain), need_(need), n0_(n0), e0_(e0), S_(S), length_(limit) {
  if (S_ == 0 || limit <= 0) return;
  // e - (m/2 - u/2): near halfway where it is in [0, u] mod m.
  const Wide m = need_.m;
  const Wide first = FirstNear(S_, e0_ - m / 2 + u / 2, m, u, limit);
  if (first >= 0) {
    length_ = static_cast<std::int64_t>(first);
    nearHalfway_ = true;
  }
}

double RoundedRun::ValueAfter(std::int64_t k) const { return v_ + gain_ * static_cast<double>(k); }

Wide RoundedRun::UnitsAfter(Wide k) const {
  const Wide m = need_.m;
  return n0_ + m * FloorSumAny(k, m, S_, e0_ + m / 2);
}

}  // namespace orvane::calc
