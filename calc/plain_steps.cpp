// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/plain_steps.h"

#include <algorithm>
#include <cmath>

#include "calc/game_rules.h"

namespace orvane::calc {

namespace {

// One step as the loop takes it; false when the cost or need leaves the double range.
bool PlainStep(ClimbState& climb) {
  const double cost = climb.cost * climb.v;
  climb.need = Add(climb.need, cost);
  climb.v = climb.v + climb.gain;
  --climb.stepsLeft;
  ++climb.plainSteps;
  return std::isfinite(cost) && std::isfinite(*climb.need);
}

// `count` steps as the loop takes them, on plain doubles: the need after them, and the value.
// Kept out of line: inlined into the climb, the loop kept its constant in memory and ran about
// 13% slower (measured on climbs past 2^46, when those still went by plain steps).
__attribute__((noinline)) double SumOfSteps(double sum, double& v, int gain, double perPoint,
                                            std::int64_t count) {
  double value = v;
  for (std::int64_t i = 0; i < count; ++i) {
    const double cost = perPoint * value;
    sum = sum + cost;
    value = value + gain;
  }
  v = value;
  return sum;
}

// Up to `count` spending steps as the loop takes them, on what is left (minus need): it stops
// before the first step that what is left does not cover. A step that changes neither the value
// nor what is left leaves the loop where it was, so it would never end.
__attribute__((noinline)) ClimbEnd SpendSteps(double& left, double& v, int gain, double perPoint,
                                              std::int64_t count, std::int64_t& taken) {
  for (std::int64_t& i = taken; i < count; ++i) {
    const double cost = perPoint * v;
    const double after = left - cost;
    if (!std::isfinite(cost) || !std::isfinite(after)) return ClimbEnd::Overflow;
    if (after < 0) return ClimbEnd::Stopped;
    const double next = v + gain;
    // The same double, a zero's sign too (both are finite here).
    if (after == left && std::signbit(after) == std::signbit(left) && next == v) {
      return ClimbEnd::Endless;
    }
    left = after;
    v = next;
  }
  return ClimbEnd::Going;
}

// Spending steps on the climb's need, which is minus what is left.
ClimbEnd Spend(ClimbState& climb, std::int64_t count) {
  double left = -*climb.need;
  std::int64_t taken = 0;
  const ClimbEnd ended = SpendSteps(left, climb.v, climb.gain, climb.cost, count, taken);
  climb.need = -left;
  climb.plainSteps += taken;
  return ended;
}

}  // namespace

ClimbEnd OnePlainStep(ClimbState& climb) {
  if (!climb.spending) return PlainStep(climb) ? ClimbEnd::Going : ClimbEnd::Overflow;
  return Spend(climb, 1);
}

ClimbEnd PlainBatches::Take(ClimbState& climb) {
  const std::int64_t count = Open() ? std::min({size_, kBatchSteps - taken_, climb.stepsLeft}) : 1;
  size_ = std::min(2 * size_, kLargestBatch);
  taken_ += count;
  if (climb.spending) return Spend(climb, count);
  const double sum = SumOfSteps(climb.need.value_or(0), climb.v, climb.gain, climb.cost, count);
  climb.need = sum;
  climb.stepsLeft -= count;
  climb.plainSteps += count;
  return std::isfinite(sum) ? ClimbEnd::Going : ClimbEnd::Overflow;
}

}  // namespace orvane::calc
