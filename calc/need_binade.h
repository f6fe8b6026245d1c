// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// Need's binade through a run: every run but the still one sums need in whole units of t on a
// grid of m units, and holds only while need stays in the binade it started in, where that grid
// is need's. Need moves one way through a run, since every cost has the sign of v, so the steps
// that keep it there are a first stretch of the run.

#include <cstdint>

#include "calc/floor_sums.h"

namespace orvane::calc {

struct NeedBinade {
  double t;               // the unit every value of the run is a whole number of
  Wide m;                 // need's grid, in units
  Wide low;               // need's binade, which it must not leave, in units: its lower end
  Wide high;              // and its top
  bool negative;          // need below zero
  bool growing;           // need's magnitude grows: its costs have its sign
  std::int64_t exitHint;  // about where need leaves its binade, reckoned in doubles

  // For a need, its grid of m units of t, and costs c0 + step j.
  static NeedBinade Of(double need, double t, Wide m, double c0, double step);

  // Whether need, in units, is on the grid and room of its binade.
  bool Holds(Wide units) const;

  // How many of the first `length` steps keep need in its binade, `unitsAfter(k)` being need
  // after k steps: found by bisection from the hint.
  template <typename UnitsAfter>
  std::int64_t StepsWithin(std::int64_t length, UnitsAfter unitsAfter) const {
    return static_cast<std::int64_t>(LastHolding(
        length, [&](Wide k) { return Holds(unitsAfter(k)); }, exitHint));
  }
};

}  // namespace orvane::calc
