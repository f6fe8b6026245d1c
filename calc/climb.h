// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdint>

#include "calc/checked.h"
#include "calc/game_rules.h"
#include "calc/numeric.h"

namespace orvane::calc {

// Raising a pure value (HP or MP) in steps: each step costs 500 experience for every point of
// the value before the step, then raises the value by its gain (50 for HP, 25 for MP).

// Adds the costs of `steps` steps from `start` to `need`, exactly as taking them one by one would:
// need = need + 500 x v, then v = v + gain. Where every value involved stays a whole number
// below 2^53 the sum is taken in closed form; otherwise a climb of 1000 steps or more goes by
// runs of steps (ClimbByRuns), which spending experience shares, and a shorter one (the
// stat points' chunks) step by step. Each gives the identical double.
// The cost per point is the game's unless given.
Checked<Accumulator> Climb(Accumulator need, double start, int gain, std::int64_t steps,
                           int cost = kCostPerPoint);

}  // namespace orvane::calc
