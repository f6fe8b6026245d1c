// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// What the two runs of rounded costs (rounded_run.h, same_cost_run.h) start from: v's run with
// the gain as its grid rounds it, and units t fine enough for need, the costs' grid u and
// every exact cost. An exact cost is a whole number of 4 grids of the run's values (500 =
// 4 x 125), whose grid is v's, or finer where v rises toward zero into a finer binade.

#include <optional>

#include "calc/climb_state.h"
#include "calc/floor_sums.h"
#include "calc/value_run.h"

namespace orvane::calc {

struct RoundedCosts {
  ValueRun value;    // how v runs
  double error;      // the exact first cost minus the rounded one, c0
  Binade costs;      // c0's binade
  double t;          // the unit
  double step;       // the step between exact costs, 500 gain' (exact)
  double stepUnits;  // the same in units
  Wide m;            // need's grid, in units
  Wide uUnits;       // the costs' grid u, in units
};

// Nothing where v runs for fewer than two steps, where the first cost rounded onto a power of
// two while v moves (the exact costs' binade is unclear), or where the numbers do not fit
// run_bounds.h.
std::optional<RoundedCosts> RoundedCostsFrom(const ClimbState& climb, double c0);

}  // namespace orvane::calc
