// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/value_run.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/floor_sums.h"
#include "calc/run_bounds.h"

namespace orvane::calc {

std::int64_t StepsOfExactValue(double v, int gain) {
  // On a grid coarser than 1 an odd gain would round. (The steady run, its one caller on such a
  // grid, also refuses there for costs the grid would not step evenly, and a cost grid that
  // divides cost x gain makes the gain a whole number of v's grid: no result depends on this,
  // which keeps the count true for any caller.)
  if (Ulp(v) > 1) return 1;
  // Rising toward zero the grid only gets finer; the costs' binade ends the run before v can
  // change its sign.
  if (v < 0) return std::numeric_limits<std::int64_t>::max();
  // Rising from below the binade's top: every value short of it, ceil((high - v) / gain) of
  // them. The subtraction is exact and the division can only round the count down; one step
  // more would round once v has crossed the top (from 2147274347.9999998 with a need of
  // 1.0167181247386635e+17, 4188 HP steps).
  return static_cast<std::int64_t>(std::ceil((BinadeOf(v).high - v) / gain));
}

std::optional<ValueRun> ValueRunFrom(double v, int gain) {
  constexpr std::int64_t kEndless = std::numeric_limits<std::int64_t>::max();
  const double grid = Ulp(v);
  // Toward zero with the gain itself: every value up to zero, whatever the grid, and no further
  // (past zero v climbs grids of its own).
  const auto upToZero = [&] {
    return -v < gain ? 0 : static_cast<std::int64_t>(std::min((-v - gain) / gain, kMostSteps)) + 1;
  };
  if (grid <= 1) {
    // v + gain is exact; rising from below its binade's top, every value short of it (see
    // StepsOfExactValue).
    if (v < 0) return ValueRun{.gain = static_cast<double>(gain), .length = upToZero()};
    return ValueRun{.gain = static_cast<double>(gain), .length = StepsOfExactValue(v, gain)};
  }
  const double first = (v + gain) - v;
  const double second = ((v + first) + gain) - (v + first);
  if (first != second) return std::nullopt;
  if (first == 0) return ValueRun{.gain = 0, .length = kEndless};  // v no longer moves
  // The grid is at most 2 x gain here, so these are small whole numbers of it.
  const Binade binade = BinadeOf(v);
  const double room = v > 0 ? binade.high - v : -v - binade.low;  // exact
  // Rising: v + gain must stay below the binade's top, where the grid doubles; rising toward
  // zero with a rounded gain, v + gain must stay in the binade, where the grid halves below.
  if (v > 0) {
    return ValueRun{.gain = first,
                    .length = static_cast<std::int64_t>(std::ceil((room - gain) / first))};
  }
  if (first == gain) return ValueRun{.gain = first, .length = upToZero()};
  const double reach = room - gain;  // v + gain j + gain >= -low while gain' j <= reach
  return ValueRun{.gain = first,
                  .length = reach < 0 ? 0 : static_cast<std::int64_t>(reach / first) + 1};
}

}  // namespace orvane::calc
