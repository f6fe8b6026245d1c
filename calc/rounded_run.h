// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// The run of rounded costs: costs that the grid rounds unevenly, or a v whose grid rounds its
// gain.
//
// Invariants, for every step j of the run:
//  - v runs as value_run.h has it, with the gain gain' its grid gives, so the exact costs
//    e0 + S j (units of t) run through an arithmetic progression, and stay in the first one's
//    binade, where their grid is u;
//  - need stays in its binade, on a grid of m units, at least four of the costs' grids;
//  - the rounded cost is within u/2 of the exact one, so need moves by the nearest number of
//    its grid points to the exact cost, floor((e + m/2) / m), unless e lies within u/2 of
//    halfway between two of them; there the cost's own rounding decides, and a rounded cost
//    exactly halfway goes to the even point, which depends on need. The run stops short of the
//    first such step, which the loop then takes plainly, however short the run.
// Where 4u does not divide S, such steps are at most 129 to a binade of need: need crosses it in
// at most m/u steps (it holds 2^52 grid points, and every cost is at least 2^52 u); the exact
// costs' places modulo m repeat every m/g steps, g being the largest power of two dividing S,
// at most 2u; within a period each of the u/g + 1 places near halfway comes once; and u/g is at
// most u/t, 128, as 500 v's grid is at most 2^9 v's. Where 4u divides S, every cost rounds
// alike, and the steady run takes those, but for a few: with gains of 25 and 50, S has at most
// 8 as a factor, so 4u divides it only where v is below 2^53; there the steady run's units pass
// kMostUnits only for costs within eight binades below need's 2^-47, or past 2^52 with need
// past 2^100; and the period, at least m/8 steps, is then longer than the steps a binade of the
// costs lasts, or at least a sixth of them: such steps are at most 7 to a binade of the costs.
// (With need's grid only two of the costs', a cost tie rounded to even could itself land
// halfway; with need's grid no coarser than the costs', need is never more than a few costs,
// and such runs are a few steps long.)

#include <cstdint>
#include <optional>

#include "calc/climb_state.h"
#include "calc/floor_sums.h"
#include "calc/need_binade.h"
#include "calc/run_kind.h"

namespace orvane::calc {

class RoundedRun : public SumsNeedInUnits<RoundedRun> {
 public:
  // The run from here, or nothing where v no longer moves (same_cost_run.h), need's grid is
  // under four of the costs', or fewer than two steps follow the pattern.
  static std::optional<RoundedRun> From(const ClimbState& climb, double c0);

  // The most steps whose value and costs follow the pattern, up to the first step near halfway.
  std::int64_t Length() const { return length_; }
  // Whether a step near halfway ends them, for the loop to take.
  bool EndsNearHalfway() const { return nearHalfway_; }
  // The first of them that keep need in its binade (StepsInNeedBinade), and need
  // (NeedAfter) and v after k of those steps, exactly as the loop leaves them.
  double ValueAfter(std::int64_t k) const;

 private:
  friend SumsNeedInUnits<RoundedRun>;
  RoundedRun(double v, double gain, NeedBinade need, Wide n0, Wide e0, Wide S, Wide u,
             std::int64_t limit);
  Wide UnitsAfter(Wide k) const;

  double v_;
  double gain_;
  NeedBinade need_;
  Wide n0_;  // need, in units
  Wide e0_;  // the first exact cost, in units
  Wide S_;   // the step between exact costs, in units
  std::int64_t length_;
  bool nearHalfway_ = false;
};

}  // namespace orvane::calc
