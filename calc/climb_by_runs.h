// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdint>

#include "calc/checked.h"
#include "calc/game_rules.h"
#include "calc/numeric.h"

namespace orvane::calc {

// Each takes the rule of its steps as values: the gain, and the cost per point (the game's unless
// given), so that the tests hold the runs to the loop at other rules too.

// The climb of `steps` steps from `start`, its costs added to `need`, with the identical
// rounding of every operation of the step loop, taken a run of steps at a time where the
// roundings follow a pattern and plain steps elsewhere. An overflow where the loop meets one.
Checked<Accumulator> ClimbByRuns(Accumulator need, double start, int gain, std::int64_t steps,
                                 int cost = kCostPerPoint);

// Spending `experience` on steps from `pure`: steps are taken while what is left covers the next
// one's cost, by the same runs. The value reached and what is left, exactly as the loop leaves
// them; an overflow where the loop meets one, or where it would never end (a step that changes
// neither the value nor what is left).
struct Reached {
  double value;  // the pure value reached
  double left;   // the experience left over

  bool operator==(const Reached&) const = default;
};
Checked<Reached> SpendByRuns(double pure, double experience, int gain, int cost = kCostPerPoint);

// How many steps the climb and the spending above take as the loop takes them, between their
// runs: the work the runs leave, which the tests hold the slowest inputs known to.
std::int64_t PlainStepsOfClimb(Accumulator need, double start, int gain, std::int64_t steps,
                               int cost = kCostPerPoint);
std::int64_t PlainStepsOfSpending(double pure, double experience, int gain,
                                  int cost = kCostPerPoint);

}  // namespace orvane::calc
