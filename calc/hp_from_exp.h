// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdint>

#include "calc/checked.h"
#include "calc/climb_by_runs.h"
#include "calc/outcome.h"

namespace orvane::calc {

// Spending the current experience on pure HP or pure MP: steps are taken one after another
// while the remaining experience covers the next one.

// The pure value reached and the experience left, exactly as the step loop leaves them: the
// closed form where it is provably identical, otherwise the loop's runs of steps
// (SpendByRuns). An overflow where the loop meets one, or where it would never end.
// The cost per point is the game's unless given.
Checked<Reached> Spend(double pure, double experience, int gain, int cost = kCostPerPoint);

Checked<CalcOutcome> CalcHpFromExp(double pureHp, double experience);
Checked<CalcOutcome> CalcMpFromExp(double pureMp, double experience);

}  // namespace orvane::calc
