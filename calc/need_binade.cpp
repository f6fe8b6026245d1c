// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/need_binade.h"

#include <algorithm>
#include <cmath>

#include "calc/run_bounds.h"

namespace orvane::calc {

namespace {

// About how many steps bring need, with costs c0 + step j, to its binade's edge: the smaller
// positive root of n + c0 k + step k^2 / 2 = edge, in doubles. Only a place to start looking.
std::int64_t ExitHint(double need, double c0, double step, bool growing) {
  const Binade binade = BinadeOf(need);
  const double edge = std::copysign(growing ? binade.high : binade.low, need);
  const double gap = edge - need;  // has the costs' sign when growing
  double k = 0;
  // The step is the cost per point times v's gain: zero, or at least one.
  if (step == 0) {
    k = gap / c0;
  } else {
    const double a = step / 2;
    const double b = c0 - step / 2;
    const double disc = b * b + 4 * a * gap;
    if (!(disc >= 0)) return 0;
    const double root = (-b + std::copysign(std::sqrt(disc), b == 0 ? 1.0 : -b)) / (2 * a);
    const double other = root != 0 ? -gap / (a * root) : 0;
    const double r1 = std::min(root, other);
    const double r2 = std::max(root, other);
    k = r1 > 0 ? r1 : r2;
  }
  if (!(k > 0) || !std::isfinite(k) || k > kMostSteps) return 0;
  return static_cast<std::int64_t>(k);
}

}  // namespace

NeedBinade NeedBinade::Of(double need, double t, Wide m, double c0, double step) {
  const bool growing = (c0 < 0) == (need < 0);
  const Binade binade = BinadeOf(need);
  return NeedBinade{.t = t,
                    .m = m,
                    .low = static_cast<Wide>(binade.low / t),
                    .high = HighUnits(binade, t),
                    .negative = need < 0,
                    .growing = growing,
                    .exitHint = ExitHint(need, c0, step, growing)};
}

// The run rounds every exact sum to need's grid of m units. That is the loop's rounding while
// the exact sum lies in need's binade, and a rounded need in the binade shows that it did:
//  - at the top, a rounded need below the binade's top comes from a sum below it, since the
//    top is itself a grid point (and wins a tie, being even); so no room is kept there;
//  - at the lower end, a sum just below it, on the finer grid there, would round up onto the
//    end: a need whose magnitude falls keeps a grid step of room above it. Without that room,
//    from 66676.5 with a need of -9.4447329658975751e+21 (5121 HP steps) the run takes the
//    coarse grid where the loop takes the finer one below. A growing need never falls there.
bool NeedBinade::Holds(Wide units) const {
  const Wide magnitude = negative ? -units : units;
  return (growing ? magnitude >= low : magnitude >= low + m) && magnitude < high;
}

}  // namespace orvane::calc
