// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// How the value v runs through the steps of a run: v + gain j on a grid fine enough, or with
// the gain as v's grid rounds it.

#include <cstdint>
#include <optional>

namespace orvane::calc {

// The number of steps j >= 0 for which v + gain j is exact, so that v runs through an
// arithmetic progression.
std::int64_t StepsOfExactValue(double v, int gain);

// v + gain' j for the first `length` steps, gain' being the gain as v's grid rounds it (the
// gain itself where the grid is 1 or finer, 0 where v no longer moves).
struct ValueRun {
  double gain;
  std::int64_t length;
};

// v's run from here, or nothing where the next steps round the gain differently (a tie of the
// gain on v's grid goes to even: after one step the rounding stays the same).
std::optional<ValueRun> ValueRunFrom(double v, int gain);

}  // namespace orvane::calc
