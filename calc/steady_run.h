// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// The steady run: costs that the grid steps evenly.
//
// Invariants, for every step j of the run:
//  - v + gain j is exact (v's grid is 1 or finer and v stays below its binade's top);
//  - the cost 500 v rounds the same way at every step: the costs' grid divides 500 x gain a
//    whole number of times (an odd number only where the first cost is no tie, so that none
//    is) and the costs stay a grid inside c0's binade, so the j-th cost is c0 + 500 gain j
//    exactly;
//  - need stays in its binade, where its grid is m units of t, t dividing need, every cost and
//    the step, and adding a cost of C units moves need by floor((C + m/2 - 1) / m) grid points,
//    except at a tie (C exactly halfway between two), where the even point wins.
// Ties come every `period` steps from the first one, and a period's costs are the previous
// period's plus `shift` whole grids each: so period after period, the tie's floor, the sum of
// the other steps and the parity that decides the next tie all follow closed forms, and need
// after k steps is a handful of floor sums.

#include <cstdint>
#include <optional>

#include "calc/climb_state.h"
#include "calc/floor_sums.h"
#include "calc/need_binade.h"
#include "calc/run_kind.h"

namespace orvane::calc {

class SteadyRun : public SumsNeedInUnits<SteadyRun> {
 public:
  // The run from here, or nothing where v or the costs do not run evenly for two steps, or its
  // numbers do not fit the bounds of run_bounds.h. c0 is the first cost, 500 v.
  static std::optional<SteadyRun> From(const ClimbState& climb, double c0);

  // The most steps whose value and costs follow the pattern.
  std::int64_t Length() const { return length_; }
  // The first of them that keep need in its binade (StepsInNeedBinade), and need
  // (NeedAfter) and v after k of those steps, exactly as the loop leaves them.
  double ValueAfter(std::int64_t k) const;

 private:
  friend SumsNeedInUnits<SteadyRun>;
  SteadyRun(double v, double gain, NeedBinade need, Wide n0, Wide c0, Wide step,
            std::int64_t length);
  // Need after k steps, in units.
  Wide UnitsAfter(Wide k) const;
  Wide Cost(Wide j) const { return c0_ + step_ * j; }
  // The grid points moved by `count` costs from the j-th on, none of them a tie.
  Wide Nearest(Wide from, Wide count) const;
  // How often the ties of periods 1..blocks-1 land on an odd point and add one.
  Wide OddLandings(Wide blocks) const;
  // The first step j in 0..limit-1 whose cost lies exactly halfway between two grid points,
  // or -1.
  Wide FirstTie(Wide limit) const;

  double v_;
  double gain_;
  NeedBinade need_;
  std::int64_t length_;
  Wide n0_;          // need, in units
  Wide c0_;          // the first cost, in units
  Wide step_;        // the step between costs, in units
  Wide m_;           // need's grid, in units
  Wide period_ = 0;  // steps from one tie to the next
  Wide shift_ = 0;   // whole grids a period adds to each cost
  Wide firstTie_ = -1;
  Wide qAtTie_ = 0;    // grid points of need when the first tie comes
  Wide tieFloor_ = 0;  // floor(C / m) of the first tie
  Wide others_ = 0;    // grid points the other steps of the first period move
};

}  // namespace orvane::calc
