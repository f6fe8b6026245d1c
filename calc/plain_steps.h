// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// Steps as the loop takes them, on plain doubles: where no run can be reckoned, and between
// runs.

#include <cstdint>

#include "calc/climb_state.h"

namespace orvane::calc {

// One step, spending or not: Going, or how the steps ended.
ClimbEnd OnePlainStep(ClimbState& climb);

// Where no run can be reckoned, batches of plain steps, doubling while runs stay short, so
// that a climb with no long runs goes as fast as the loop. Most reckonings that find no run
// are at the edge of v's binade, a few steps from the next run: a first batch of 64 steps there
// made thousands of plain steps in all (3,233 spending -42668698134.570114 HP), and one of a
// single step a reckoning for each, twice the time of a click (-9999.5 HP with 9999999999: 8 µs
// at 64, 17 at 1, 12 at 8).
// The batches of one climb take kBatchSteps at most. After those, every run found is taken
// however short, and a reckoning that finds none is followed by one step: then each plain step
// is one of those the climb's overview counts and bounds.
class PlainBatches {
 public:
  // Whether batches are still open: while they are, a short run is left to them.
  bool Open() const { return taken_ < kBatchSteps; }
  // A batch of steps (need has a value by then), or a single step once the batches have taken
  // kBatchSteps. ClimbState, it checks once, at its end: a sum that left the range stays
  // infinite or NaN whatever is added after it, so the end shows it whenever some step of the
  // batch overflowed. Spending checks every step.
  ClimbEnd Take(ClimbState& climb);
  // After a long run, the next batch is short again.
  void Restart() { size_ = kFirstBatch; }

 private:
  static constexpr std::int64_t kFirstBatch = 8;
  // Large enough that checking between batches costs nothing beside them.
  static constexpr std::int64_t kLargestBatch = std::int64_t{1} << 20;
  // The batches' share of a climb. The most that batches took in 8,000,000 random calls was
  // 809 steps, in climbs from v about -12,000 up through zero, where v's binades are a few steps
  // long. Held to 512, those climbs take 574 to 606 plain steps in all, in the same time.
  static constexpr std::int64_t kBatchSteps = 512;
  std::int64_t size_ = kFirstBatch;
  std::int64_t taken_ = 0;
};

}  // namespace orvane::calc
