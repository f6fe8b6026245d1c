// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// The bounds every run of the climb keeps, so that each number of its sums stays well inside
// the 127 bits a Wide holds and every count of steps inside an int64_t, and the checks of them.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/floor_sums.h"

namespace orvane::calc {

// A count of steps, as a double, is cut to this before it is converted: far beyond any run.
inline constexpr double kMostSteps = 0x1p62;
// Need and a cost, in units of t (a need of 1e30 beside costs of 0.5 would be 2^153).
inline constexpr double kMostUnits = 0x1p100;
// A run of rounded costs sums need's grid points, not its units: need itself may reach this.
inline constexpr double kMostRoundedNeedUnits = 0x1p120;
// The step between costs, in units: its products with counts of steps stay below kMostSum.
inline constexpr double kMostStepUnits = 0x1p80;
// The sums, which grow as the step times the length squared, or as a cost times the length.
inline constexpr double kMostSum = 0x1p110;

// Whether need (up to needBound units), the cost and the step fit the bounds above.
inline bool FitsInUnits(double need, double cost, double stepUnits, double t, double needBound) {
  return std::fabs(need) / t <= needBound && std::fabs(cost) / t <= kMostUnits &&
         stepUnits <= kMostStepUnits;
}

// A run's length cut so that its sums stay below kMostSum.
inline std::int64_t LengthInUnits(std::int64_t length, double cost, double stepUnits, double t) {
  const double byStep = stepUnits > 0 ? std::sqrt(kMostSum / stepUnits) : kMostSteps;
  const double byCost = kMostSum / std::max(std::fabs(cost) / t, 1.0);
  return std::min({length, static_cast<std::int64_t>(std::min(byStep, kMostSteps)),
                   static_cast<std::int64_t>(std::min(byCost, kMostSteps))});
}

// A binade's top in units of t: for the highest binade, 2^1024 is no double.
inline Wide HighUnits(const Binade& binade, double t) {
  return 2 * static_cast<Wide>(binade.low / t);
}

// 0 or 1, for any sign.
inline Wide Parity(Wide x) { return ((x % 2) + 2) % 2; }

}  // namespace orvane::calc
