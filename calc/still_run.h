// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// The still run: costs too small to move need at all, while v goes on.
//
// Invariants, for every step of the run:
//  - the cost is below half of need's grid, so need + cost rounds back to need, however the
//    cost itself rounds. Need on its grid and no power of two lies at least a grid point from
//    its binade's edges, so need + cost stays in the binade, where the grid is need's. Need a
//    power of two, costs that take it toward zero reach the binade below, whose grid is half of
//    need's: there the bound is a quarter;
//  - v runs as value_run.h has it; v rising, its costs stay under the bound while 500 v, one
//    of their grids above, stays below it;
//  - spending, there is experience left (need below zero), and each such cost is covered.

#include <cstdint>
#include <optional>

#include "calc/climb_state.h"

namespace orvane::calc {

class StillRun {
 public:
  // The run from here, or nothing where the first cost reaches the bound, v's gain rounds
  // differently from step to step, or, spending, there is less than nothing left.
  static std::optional<StillRun> From(const ClimbState& climb, double c0);

  // The most steps whose costs stay under the bound.
  std::int64_t Length() const { return length_; }
  // Need does not move: every one of them.
  std::int64_t StepsInNeedBinade() const { return length_; }
  // Need and v after k steps, exactly as the loop leaves them.
  double NeedAfter(std::int64_t) const { return need_; }
  double ValueAfter(std::int64_t k) const { return v_ + gain_ * static_cast<double>(k); }

 private:
  StillRun(double need, double v, double gain, std::int64_t length)
      : need_(need), v_(v), gain_(gain), length_(length) {}

  double need_;
  double v_;
  double gain_;
  std::int64_t length_;
};

}  // namespace orvane::calc
