// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/still_run.h"

#include <algorithm>
#include <cmath>

#include "calc/floor_sums.h"
#include "calc/game_rules.h"
#include "calc/run_bounds.h"
#include "calc/value_run.h"

namespace orvane::calc {

// Refuses a first cost that could move need, then takes the shortest of three limits as the run's
// length: v's even run, the steps left and, for a rising v, the cost bound.
std::optional<StillRun> StillRun::From(const ClimbState& climb, double c0) {
  const double need = *climb.need;
  const double grid = Ulp(need);
  const bool intoFinerGrid = std::fabs(need) == BinadeOf(need).low && (c0 < 0) != (need < 0);
  // With need at -2^60 the grid is 256, so a positive cost must stay under 64 and a negative one
  // under 128.
  const double bound = intoFinerGrid ? grid / 4 : grid / 2;
  if (std::fabs(c0) >= bound || (climb.spending && need > 0)) return std::nullopt;
  const std::optional<ValueRun> value = ValueRunFrom(climb.v, climb.gain);
  if (!value) return std::nullopt;
  std::int64_t length = std::min(value->length, climb.stepsLeft);
  if (value->gain > 0) {
    // No room left (reach <= 0) leaves no step, which the check below refuses.
    const double reach = (bound - 2 * Ulp(bound)) / climb.cost - climb.v;
    // Counts the steps that start short of the limit: room of 10 at a gain of 4 gives ceil(2.5) =
    // 3, at offsets 0, 4 and 8. Capping comes before the cast because a double beyond the int64
    // range has no defined conversion.
    length = std::min(
        length, static_cast<std::int64_t>(std::min(std::ceil(reach / value->gain), kMostSteps)));
  }
  if (length < 1) return std::nullopt;
  return StillRun(need, climb.v, value->gain, length);
}

}  // namespace orvane::calc
