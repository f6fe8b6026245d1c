// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// The run of one cost: v so large that its grid rounds the gain away, so every step costs the
// same rounded c0.
//
// Invariants, for every step of the run:
//  - v + gain rounds back to v;
//  - need stays in its binade, on a grid of m units of t, and c0 is a whole number of units:
//    need moves by the nearest number of its grid points to c0, the same at every step; where
//    c0 lies exactly halfway between two, the first step lands on the even point, and every
//    later one moves by the even one of the two.

#include <cstdint>
#include <optional>

#include "calc/climb_state.h"
#include "calc/floor_sums.h"
#include "calc/need_binade.h"
#include "calc/run_kind.h"

namespace orvane::calc {

class SameCostRun : public SumsNeedInUnits<SameCostRun> {
 public:
  // The run from here, or nothing where v still moves, fewer than two steps fit run_bounds.h,
  // or, spending, not every one of them is covered.
  static std::optional<SameCostRun> From(const ClimbState& climb, double c0);

  // The most steps whose sums fit: v stays where it is for ever.
  std::int64_t Length() const { return length_; }
  // The first of them that keep need in its binade (StepsInNeedBinade), and need
  // (NeedAfter) and v after k of those steps, exactly as the loop leaves them.
  double ValueAfter(std::int64_t) const { return v_; }

 private:
  friend SumsNeedInUnits<SameCostRun>;
  SameCostRun(double v, NeedBinade need, Wide n0, Wide cost, std::int64_t length)
      : v_(v), need_(need), n0_(n0), cost_(cost), length_(length) {}
  Wide UnitsAfter(Wide k) const;

  double v_;
  NeedBinade need_;
  Wide n0_;    // need, in units
  Wide cost_;  // c0, in units
  std::int64_t length_;
};

}  // namespace orvane::calc
