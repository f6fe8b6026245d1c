// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/step_cost.h"

#include <cmath>

#include "calc/game_rules.h"

namespace orvane::calc {

// Sorts out which doubles and integers the exact sums can take, and totals runs of steps in whole
// numbers, without rounding.
bool IsExactWhole(double x) { return std::fabs(x) < kExactLimit && x == std::trunc(x); }

bool IsExactWhole(WideInt x) {
  constexpr auto kLimit = static_cast<WideInt>(kExactLimit);
  return x > -kLimit && x < kLimit;
}

bool IsNegativeZero(double x) { return x == 0 && std::signbit(x); }

// C++ division truncates toward zero, so -7 / 2 gives -3 and is lowered to -4.
WideInt FloorDiv(WideInt a, WideInt b) {
  WideInt q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

WideInt StepCost(WideInt start, int gain, WideInt steps) {
  return kCostPerPoint * steps * start + WideInt{kCostPerPoint / 2} * gain * steps * (steps - 1);
}

// The gain must not be 0. From -25 with gain 10, 60 / 20 = 3 steps have negative costs.
WideInt LowestCostSteps(WideInt start, int gain) {
  // StepCost = 250g·k² + (500s − 250g)·k has its vertex at k = (g − 2s) / 2g.
  const WideInt vertex = FloorDiv(gain - 2 * start, 2 * WideInt{gain});
  return vertex < 0 ? 0 : vertex;
}

}  // namespace orvane::calc
