// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// A climb under way, as every part of it sees it: the need so far, the value, the steps still
// to take.

#include <cstdint>

#include "calc/game_rules.h"
#include "calc/numeric.h"

namespace orvane::calc {

// Spending has no count of steps: it goes on while the next cost is covered, need being minus
// what is left.
struct ClimbState {
  Accumulator need;
  double v;
  std::int64_t stepsLeft;
  int gain;
  bool spending = false;
  std::int64_t plainSteps = 0;  // taken as the loop takes them: the work runs did not save
  int cost = kCostPerPoint;     // the experience a step costs for each point of v
};

// How steps ended: going on, stopped before a step what is left does not cover, out of the
// double range, or at a step that changes nothing and so would repeat for ever.
enum class ClimbEnd { Going, Stopped, Overflow, Endless };

// How many of the steps from here, with costs c0 + step j, a run may take while spending: as
// far as every one of them is covered. Climbing, all the steps left.
std::int64_t CoveredSteps(const ClimbState& climb, double c0, double step);

}  // namespace orvane::calc
