// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdint>

#include "calc/checked.h"
#include "calc/outcome.h"

namespace orvane::calc {

// Spending the current experience on pure HP or pure MP: steps are taken one after another
// while the remaining experience covers the next one.

struct Reached {
  double value;  // the pure value reached
  double left;   // the experience left over

  bool operator==(const Reached&) const = default;
};

// Beyond this many steps the loop gives up with an overflow instead of running on: only values
// typed with an exponent get there, and only where the closed form cannot be proved exact.
inline constexpr std::int64_t kMaxSpendSteps = 4'000'000;

// The pure value reached and the experience left; the closed form where it is provably
// identical to the step loop, otherwise the loop itself.
Checked<Reached> Spend(double pure, double experience, int gain);

// The step loop as the game defines it, giving up after maxSteps steps.
Checked<Reached> SpendStepByStep(double pure, double experience, int gain, std::int64_t maxSteps);

Checked<CalcOutcome> CalcHpFromExp(double pureHp, double experience);
Checked<CalcOutcome> CalcMpFromExp(double pureMp, double experience);

}  // namespace orvane::calc
