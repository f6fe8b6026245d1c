// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

namespace orvane::calc {

// The exact arithmetic behind the closed forms of the HP and MP steps: each step costs 500
// experience for every point of the value before it, then raises the value by its gain.

__extension__ using WideInt = __int128;  // wide enough for every exact cost reckoned here

// Whole numbers below 2^53 in magnitude are exact doubles, and sums and products of them are
// exact too while every result stays below that bound.
inline constexpr double kExactLimit = 9007199254740992.0;
bool IsExactWhole(double x);
bool IsExactWhole(WideInt x);

// Whole numbers know no negative zero, while the step loops keep one: the closed forms leave
// such a start to the loops.
bool IsNegativeZero(double x);

// The quotient rounded toward minus infinity.
WideInt FloorDiv(WideInt a, WideInt b);

// The total cost of the first k steps from the whole value s: 500ks + 250gk(k - 1).
WideInt StepCost(WideInt start, int gain, WideInt steps);

// The step count k >= 0 (rounded down) at which StepCost is lowest; it falls before it and rises
// after it, so the extremes of any run of totals lie at its ends or beside this point.
WideInt LowestCostSteps(WideInt start, int gain);

}  // namespace orvane::calc
