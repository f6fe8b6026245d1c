// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/steady_run.h"

#include <algorithm>
#include <cmath>

#include "calc/game_rules.h"
#include "calc/run_bounds.h"
#include "calc/step_cost.h"
#include "calc/value_run.h"

namespace orvane::calc {

namespace {

// The number of steps j >= 0 for which the cost is c0 + cost x gain x j exactly: the grid divides
// the step an even number of times, so every cost rounds the way the first one did, while the
// costs stay in c0's binade. A rounded cost a grid inside the binade comes from an exact product
// that lay inside too (it is at most half a grid away): that grid of room at each end is kept
// for that argument, though a search with it dropped found no input that needs it (100,000
// climbs near powers of two, 400,000 whose costs climb to a binade's top with v a fraction off
// a whole number, 10,000 of box-like texts, each against the loop).
std::int64_t StepsOfSteadyCost(double v, double c0, int gain, int cost) {
  const double step = static_cast<double>(cost) * gain;
  const double grid = Ulp(c0);
  const double times = step / grid;
  if (times != std::trunc(times)) return 1;
  // An odd number of grid points per step makes ties go up and down in turn (a start of
  // 4e13 + 0.5 for MP, 8e13 + 1 for HP); a first cost that is no tie rounds the same way at
  // every step (whole numbers past 2^46).
  const double error = std::fma(static_cast<double>(cost), v, -c0);  // exact
  if (std::fmod(times, 2) != 0 && std::fabs(error) == grid / 2) return 1;
  const Binade binade = BinadeOf(c0);
  const double room = c0 > 0 ? binade.high - grid - c0 : -c0 - binade.low - grid;
  return room < 0 ? 1 : static_cast<std::int64_t>(std::floor(room / step));
}

}  // namespace

std::optional<SteadyRun> SteadyRun::From(const ClimbState& climb, double c0) {
  std::int64_t length = std::min({climb.stepsLeft, StepsOfExactValue(climb.v, climb.gain),
                                  StepsOfSteadyCost(climb.v, c0, climb.gain, climb.cost)});
  if (length < 2) return std::nullopt;
  // Units small enough for need, the cost and its step.
  const double grid = Ulp(*climb.need);
  const double t = std::min({grid, Ulp(c0), 1.0});
  const double step = static_cast<double>(climb.cost) * climb.gain;
  const double stepUnits = step / t;
  if (!FitsInUnits(*climb.need, c0, stepUnits, t, kMostUnits)) return std::nullopt;
  length = std::min(length, static_cast<std::int64_t>(std::sqrt(kMostSum / stepUnits)));
  length = std::min(length, CoveredSteps(climb, c0, step));
  const auto m = static_cast<Wide>(grid / t);
  return SteadyRun(climb.v, climb.gain, NeedBinade::Of(*climb.need, t, m, c0, step),
                   static_cast<Wide>(*climb.need / t), static_cast<Wide>(c0 / t),
                   static_cast<Wide>(stepUnits), length);
}

SteadyRun::SteadyRun(double v, double gain, NeedBinade need, Wide n0, Wide c0, Wide step,
                     std::int64_t length)
    : v_(v), gain_(gain), need_(need), length_(length), n0_(n0), c0_(c0), step_(step), m_(need.m) {
  if (m_ == 1) return;
  Wide common = 1;  // gcd(step, m): a power of two
  while (common < m_ && step_ % (2 * common) == 0) common *= 2;
  period_ = m_ / common;
  shift_ = step_ / common;  // step x period / m
  firstTie_ = FirstTie(length);
  if (firstTie_ < 0) return;
  qAtTie_ = FloorDiv(n0_, m_) + Nearest(0, firstTie_);
  tieFloor_ = FloorDiv(Cost(firstTie_), m_);
  others_ = Nearest(firstTie_ + 1, period_ - 1);
}

double SteadyRun::ValueAfter(std::int64_t k) const { return v_ + gain_ * static_cast<double>(k); }

Wide SteadyRun::UnitsAfter(Wide k) const {
  if (m_ == 1) return n0_ + k * c0_ + step_ * (k * (k - 1) / 2);
  if (firstTie_ < 0 || k <= firstTie_) return n0_ + m_ * Nearest(0, k);
  const Wide blocks = (k - firstTie_) / period_;
  const Wide rest = (k - firstTie_) % period_;
  const Wide triangle = blocks * (blocks - 1) / 2;
  Wide q = qAtTie_;
  if (blocks > 0) {
    q += blocks * tieFloor_ + shift_ * triangle;                // the ties' floors
    q += blocks * others_ + (period_ - 1) * shift_ * triangle;  // the other steps
    q += Parity(qAtTie_ + tieFloor_) + OddLandings(blocks);     // the ties' extra points
  }
  if (rest > 0) {
    const Wide parity =
        blocks == 0 ? Parity(qAtTie_) : Parity(others_ + (period_ - 1) * shift_ * (blocks - 1));
    const Wide floor = tieFloor_ + shift_ * blocks;
    q += floor + Parity(parity + floor);
    q += Nearest(firstTie_ + 1, rest - 1) + shift_ * blocks * (rest - 1);
  }
  return m_ * q;
}

// A cost that is no tie moves need to the nearest grid point: floor((C + m/2 - 1) / m) points.
Wide SteadyRun::Nearest(Wide from, Wide count) const {
  return FloorSumAny(count, m_, step_, Cost(from) + m_ / 2 - 1);
}

// The parity is (others + tieFloor + shift (1 - period) + shift period b) for the tie of
// period b.
Wide SteadyRun::OddLandings(Wide blocks) const {
  if (blocks <= 1) return 0;
  const Wide first = Parity(others_ + tieFloor_ + shift_ * (1 - period_));
  const Wide count = blocks - 1;  // periods 1..blocks-1
  if (Parity(shift_ * period_) == 0) return first * count;
  // Otherwise the parity alternates with b: the odd b count when first is 0, the even ones
  // when it is 1.
  const Wide odd = blocks / 2;  // odd b in 1..blocks-1
  return first == 0 ? odd : count - odd;
}

// The j with c0 + step j = m/2 (mod m).
Wide SteadyRun::FirstTie(Wide limit) const {
  if (limit <= 0) return -1;
  return FirstNear(step_, c0_ - m_ / 2, m_, 0, limit);
}

}  // namespace orvane::calc
