// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cmath>

#include "calc/game_rules.h"

namespace orvane::calc {

// The exact arithmetic behind the closed forms of the HP and MP steps: each step costs 500
// experience for every point of the value before it, then raises the value by its gain.

// The one wide integer of the climbs: wide enough for every exact cost and sum reckoned here.
__extension__ using Wide = __int128;

// Whole numbers below 2^53 in magnitude are exact doubles, and sums and products of them are
// exact too while every result stays below that bound.
inline constexpr double kExactLimit = 9007199254740992.0;
inline bool IsExactWhole(double x) { return std::fabs(x) < kExactLimit && x == std::trunc(x); }
inline bool IsExactWhole(Wide x) {
  constexpr auto kLimit = static_cast<Wide>(kExactLimit);
  return x > -kLimit && x < kLimit;
}

// Whole numbers know no negative zero, while the step loops keep one: the closed forms leave
// such a start to the loops.
inline bool IsNegativeZero(double x) { return x == 0 && std::signbit(x); }

// The quotient rounded toward minus infinity.
inline Wide FloorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// The total cost of the first k steps from the whole value s, c being the cost per point:
// cks + cg k(k - 1) / 2 (k(k - 1) is even, whatever c).
inline Wide StepCost(Wide start, int gain, Wide steps, int cost = kCostPerPoint) {
  return cost * steps * start + Wide{cost} * gain * (steps * (steps - 1) / 2);
}

// The step count k >= 0 (rounded down) at which StepCost is lowest; it falls before it and rises
// after it, so the extremes of any run of totals lie at its ends or beside this point.
inline Wide LowestCostSteps(Wide start, int gain) {
  // StepCost = (cg/2)·k² + (cs − cg/2)·k has its vertex at k = (g − 2s) / 2g, whatever c.
  const Wide vertex = FloorDiv(gain - 2 * start, 2 * Wide{gain});
  return vertex < 0 ? 0 : vertex;
}

}  // namespace orvane::calc
