// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/climb_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "calc/floor_sums.h"
#include "calc/game_rules.h"
#include "calc/step_cost.h"

namespace orvane::calc {

namespace {

// The climb takes, step by step: cost = 500 x v; need = need + cost; v = v + gain, each rounded
// to the nearest double, ties to even. Within a run of steps where the cost and need each stay
// in one binade (one sign and one power of two) and v on a grid no coarser than 1, every
// rounding follows a pattern:
//  - v + gain is exact, so v runs through an arithmetic progression;
//  - the cost's grid U divides 500 x gain an even number of times, so rounding the cost moves
//    by the same amount each step: the costs are an arithmetic progression too;
//  - adding a cost to need rounds to need's grid A; in units t that divide every value, the
//    rounded sum is floor((C + m/2 - 1) / m) whole grid steps for a cost of C units, m = A / t,
//    except at a tie (C exactly halfway), where the even neighbour wins (see Run).
// So a run is summed with floor sums. Where the grid does not step the costs evenly (an odd
// number of grid points a step from a cost halfway between two, or a step that is no whole
// number of them), or v's grid is coarser than 1, the exact costs still run through an
// arithmetic progression, and the two roundings of a step (the cost's, then need's) make one
// floor (RoundedCostRun). The climb goes: where a run can be reckoned (Reckon), as far as need
// stays in its binade (StepsInNeedBinade), it is taken at once (Commit); elsewhere plain steps
// are taken in batches (PlainBatches), exactly as the loop takes them. Spending experience is
// the same climb with need = -experience, taken while the next cost is covered.

// A run shorter than kShortRun steps is not worth what reckoning it costs: after one, a batch of
// plain steps follows before the next reckoning, doubling while runs stay short. Where ties are
// mixed in among other steps, the climb goes on as fast as the loop. Runs of 64 steps between
// costs near half of need's grid (costs in the 2^55 to 2^56 binades, v near ±1e14) are worth
// taking: batches in their place took half a million plain steps, 2.4 ms a click.
constexpr std::int64_t kShortRun = 32;
constexpr std::int64_t kCutRun = 32;
constexpr std::int64_t kFirstBatch = 64;
constexpr std::int64_t kLargestBatch = std::int64_t{1} << 20;

// The bounds that keep every number of a run's sums well inside the 127 bits a Wide holds, and
// every count of steps inside an int64_t:
// A count of steps, as a double, is cut to this before it is converted: far beyond any run.
constexpr double kMostSteps = 0x1p62;
// Need and a cost, in units of t (a need of 1e30 beside costs of 0.5 would be 2^153).
constexpr double kMostUnits = 0x1p100;
// A run of rounded costs sums need's grid points, not its units: need itself may reach this.
constexpr double kMostRoundedNeedUnits = 0x1p120;
// The step between costs, in units: its products with counts of steps stay below kMostSum.
constexpr double kMostStepUnits = 0x1p80;
// The sums, which grow as the step times the length squared, or as a cost times the length.
constexpr double kMostSum = 0x1p110;

// A binade's top in units of t: for the highest binade, 2^1024 is no double.
Wide HighUnits(const Binade& binade, double t) { return 2 * static_cast<Wide>(binade.low / t); }

// The number of steps j >= 0 for which v + gain j is exact, so that v runs through an
// arithmetic progression.
std::int64_t StepsOfExactValue(double v, int gain) {
  // On a grid coarser than 1 an odd gain would round.
  if (Ulp(v) > 1) return 1;
  // Rising toward zero the grid only gets finer; the costs' binade ends the run before v can
  // change its sign.
  if (v < 0) return std::numeric_limits<std::int64_t>::max();
  // Rising from below the binade's top: every value short of it, ceil((high - v) / gain) of
  // them. The subtraction is exact and the division can only round the count down; one step
  // more would round once v has crossed the top (from 2147274347.9999998 with a need of
  // 1.0167181247386635e+17, 4188 HP steps).
  return static_cast<std::int64_t>(std::ceil((BinadeOf(v).high - v) / gain));
}

// The number of steps j >= 0 for which the cost is c0 + 500 gain j exactly: the grid divides
// the step an even number of times, so every cost rounds the way the first one did, while the
// costs stay in c0's binade. A rounded cost a grid inside the binade comes from an exact product
// that lay inside too (it is at most half a grid away): that grid of room at each end is kept
// for that argument, though a search with it dropped found no input that needs it (100,000
// climbs near powers of two, 400,000 whose costs climb to a binade's top with v a fraction off
// a whole number, 10,000 of box-like texts, each against the loop).
std::int64_t StepsOfSteadyCost(double v, double c0, int gain) {
  const double step = double{kCostPerPoint} * gain;
  const double grid = Ulp(c0);
  const double times = step / grid;
  if (times != std::trunc(times)) return 1;
  // An odd number of grid points per step makes ties go up and down in turn (a start of
  // 4e13 + 0.5 for MP, 8e13 + 1 for HP); a first cost that is no tie rounds the same way at
  // every step (whole numbers past 2^46).
  const double error = std::fma(double{kCostPerPoint}, v, -c0);  // exact
  if (std::fmod(times, 2) != 0 && std::fabs(error) == grid / 2) return 1;
  const Binade binade = BinadeOf(c0);
  const double room = c0 > 0 ? binade.high - grid - c0 : -c0 - binade.low - grid;
  return room < 0 ? 1 : static_cast<std::int64_t>(std::floor(room / step));
}

Wide Parity(Wide x) { return ((x % 2) + 2) % 2; }

// Exact integer arithmetic on need and the costs, in units of t: need is q grid points of m
// units, and the j-th cost of the run is c0 + step j units.
//
// A cost that is no tie moves need to the nearest grid point: floor((C + m/2 - 1) / m) points.
// A tie moves it floor(C / m) points and one more when that lands on an odd point. Ties come
// every `period` steps from the first one, and a period's costs are the previous period's
// plus `shift` whole grids each: so period after period, the tie's floor, the sum of the other
// steps and the parity that decides the next tie all follow closed forms.
class Run {
 public:
  Run(Wide n0, Wide c0, Wide step, Wide m, Wide limit) : n0_(n0), c0_(c0), step_(step), m_(m) {
    if (m_ == 1) return;
    Wide common = 1;  // gcd(step, m): a power of two
    while (common < m_ && step_ % (2 * common) == 0) common *= 2;
    period_ = m_ / common;
    shift_ = step_ / common;  // step x period / m
    firstTie_ = FirstTie(limit);
    if (firstTie_ < 0) return;
    qAtTie_ = FloorDiv(n0_, m_) + Nearest(0, firstTie_);
    tieFloor_ = FloorDiv(Cost(firstTie_), m_);
    others_ = Nearest(firstTie_ + 1, period_ - 1);
  }

  // Need after k steps, in units, for 0 <= k <= the limit given.
  Wide NeedAfter(Wide k) const {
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

 private:
  Wide Cost(Wide j) const { return c0_ + step_ * j; }
  // The grid points moved by `count` costs from the j-th on, none of them a tie.
  Wide Nearest(Wide from, Wide count) const {
    return FloorSumAny(count, m_, step_, Cost(from) + m_ / 2 - 1);
  }
  // How often the ties of periods 1..blocks-1 land on an odd point and add one: the parity is
  // (others + tieFloor + shift (1 - period) + shift period b) for the tie of period b.
  Wide OddLandings(Wide blocks) const {
    if (blocks <= 1) return 0;
    const Wide first = Parity(others_ + tieFloor_ + shift_ * (1 - period_));
    const Wide count = blocks - 1;  // periods 1..blocks-1
    if (Parity(shift_ * period_) == 0) return first * count;
    // Otherwise the parity alternates with b: the odd b count when first is 0, the even ones
    // when it is 1.
    const Wide odd = blocks / 2;  // odd b in 1..blocks-1
    return first == 0 ? odd : count - odd;
  }
  // The first step j in 0..limit-1 whose cost lies exactly halfway between two grid points,
  // or -1: the j with c0 + step j = m/2 (mod m).
  Wide FirstTie(Wide limit) const {
    if (limit <= 0) return -1;
    return FirstNear(step_, c0_ - m_ / 2, m_, 0, limit);
  }

  Wide n0_;
  Wide c0_;
  Wide step_;
  Wide m_;
  Wide period_ = 0;
  Wide shift_ = 0;
  Wide firstTie_ = -1;
  Wide qAtTie_ = 0;    // grid points of need when the first tie comes
  Wide tieFloor_ = 0;  // floor(C / m) of the first tie
  Wide others_ = 0;    // grid points the other steps of the first period move
};

// Whether need, rounded to its grid of m units, is a grid step inside its binade: then the exact
// sum it was rounded from lay inside too, and was rounded to that same grid. Without the step of
// room a need whose magnitude falls to its binade's lower end takes the coarse grid where the
// loop takes the finer one below (from 66676.5 with a need of -9.4447329658975751e+21, 5121 HP
// steps). Need moves one way through a run: growing, only the top needs its step of room, and a
// need that has just come into its binade is inside.
bool InBinade(Wide units, Wide m, double t, const Binade& binade, bool negative, bool growing) {
  const auto lowUnits = static_cast<Wide>(binade.low / t);
  const Wide highUnits = HighUnits(binade, t);
  const Wide magnitude = negative ? -units : units;
  return (growing ? magnitude >= lowUnits : magnitude >= lowUnits + m) && magnitude < highUnits - m;
}

// A run whose exact costs e + S j (units) are rounded to the costs' grid u, then added to need
// (n0 units, on its grid of m units, at least four of the costs'). The rounded cost is within
// u/2 of the exact one, so need moves by the nearest number of its grid points to the exact
// cost, floor((e + m/2) / m), except where e lies within u/2 of halfway between two of them:
// there the cost's own rounding decides, and a rounded cost exactly halfway goes to the even
// point, which depends on need. The run stops short of the first such step, which the loop then
// takes plainly. (With need's grid two of the costs', a cost tie rounded to even could itself
// land halfway; with need's grid no coarser than the costs', need is never more than a few
// costs, and such runs are a few steps long.)
class RoundedCostRun {
 public:
  RoundedCostRun(Wide n0, Wide e0, Wide S, Wide u, Wide m, Wide limit)
      : n0_(n0), e0_(e0), S_(S), m_(m), length_(limit) {
    if (S_ == 0 || limit <= 0) return;
    // e - (m/2 - u/2): near halfway where it is in [0, u] mod m.
    const Wide first = FirstNear(S_, e0_ - m_ / 2 + u / 2, m_, u, limit);
    if (first >= 0) length_ = first;
  }

  // The steps it may take: the limit given, or up to the first step near halfway.
  Wide Length() const { return length_; }

  // Need after k steps, in units, for 0 <= k <= Length().
  Wide NeedAfter(Wide k) const { return n0_ + m_ * FloorSumAny(k, m_, S_, e0_ + m_ / 2); }

  // The same cost c at every step (v no longer moves), rounded already (units): need moves by
  // the nearest number of its grid points, the same at every step; where c is exactly halfway
  // between two, the first step lands on the even point, and every later one moves by the even
  // one of the two.
  static Wide NeedAfterSameCost(Wide n0, Wide c, Wide m, Wide k) {
    if (k == 0) return n0;
    const Wide whole = FloorDiv(c, m);
    const Wide rest = c - whole * m;
    if (2 * rest != m) return n0 + m * k * (whole + (2 * rest > m ? 1 : 0));
    const Wide first = n0 / m + whole + Parity(n0 / m + whole);
    return m * (first + (k - 1) * (whole + Parity(whole)));
  }

 private:
  Wide n0_;
  Wide e0_;
  Wide S_;
  Wide m_;
  Wide length_;
};

// A climb under way: the need so far, the value, and the steps still to take. Spending has no
// count of steps: it goes on while the next cost is covered, need being minus what is left.
struct Climbing {
  Accumulator need;
  double v;
  std::int64_t left;
  int gain;
  bool spending = false;
};

// One step as the loop takes it; false when the cost or need leaves the double range.
bool PlainStep(Climbing& climb) {
  const double cost = kCostPerPoint * climb.v;
  climb.need = Add(climb.need, cost);
  climb.v = climb.v + climb.gain;
  --climb.left;
  return std::isfinite(cost) && std::isfinite(*climb.need);
}

// `count` steps as the loop takes them, on plain doubles: the need after them, and the value.
// Kept out of line: inlined into the climb, the loop kept its constant in memory and ran about
// 13% slower (the benchmark's climbs past 2^46, which are plain steps throughout).
__attribute__((noinline)) double SumOfSteps(double sum, double& v, int gain, std::int64_t count) {
  double value = v;
  for (std::int64_t i = 0; i < count; ++i) {
    const double cost = kCostPerPoint * value;
    sum = sum + cost;
    value = value + gain;
  }
  v = value;
  return sum;
}

// How a batch of spending steps ended.
enum class Spending { Going, Stopped, Overflow, Endless };

// Up to `count` spending steps as the loop takes them, on what is left (minus need): it stops
// before the first step that what is left does not cover. A step that changes neither the value
// nor what is left leaves the loop where it was, so it would never end.
__attribute__((noinline)) Spending SpendSteps(double& left, double& v, int gain,
                                              std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    const double cost = kCostPerPoint * v;
    const double after = left - cost;
    if (!std::isfinite(cost) || !std::isfinite(after)) return Spending::Overflow;
    if (after < 0) return Spending::Stopped;
    const double next = v + gain;
    // The same double, a zero's sign too (both are finite here).
    if (after == left && std::signbit(after) == std::signbit(left) && next == v) {
      return Spending::Endless;
    }
    left = after;
    v = next;
  }
  return Spending::Going;
}

// Where no run can be reckoned, batches of plain steps on plain doubles, doubling while runs
// stay short, so that a climb with no long runs goes as fast as the loop.
class PlainBatches {
 public:
  // A batch of steps (need has a value by then). It checks once, at its end: a sum that left
  // the range stays infinite or NaN whatever is added after it, so the end shows it whenever
  // some step of the batch overflowed. Spending checks every step.
  Spending Take(Climbing& climb) {
    const std::int64_t count = std::min(size_, climb.left);
    size_ = std::min(2 * size_, kLargestBatch);
    if (climb.spending) {
      double left = -*climb.need;
      const Spending ended = SpendSteps(left, climb.v, climb.gain, count);
      climb.need = -left;
      return ended;
    }
    const double sum = SumOfSteps(climb.need.value_or(0), climb.v, climb.gain, count);
    climb.need = sum;
    climb.left -= count;
    return std::isfinite(sum) ? Spending::Going : Spending::Overflow;
  }
  // After a long run, the next batch is short again.
  void Restart() { size_ = kFirstBatch; }

 private:
  std::int64_t size_ = kFirstBatch;
};

// How v runs: v + gain' j for the first `length` steps, gain' being the gain as v's grid rounds
// it (the gain itself where the grid is 1 or finer, 0 where v no longer moves).
struct ValueRun {
  double gain;
  std::int64_t length;
};

// v's run from here, or nothing where the next steps round the gain differently (a tie of the
// gain on v's grid goes to even: after one step the rounding stays the same).
std::optional<ValueRun> ValueRunFrom(double v, int gain) {
  constexpr std::int64_t kEndless = std::numeric_limits<std::int64_t>::max();
  const double grid = Ulp(v);
  // Toward zero with the gain itself: every value up to zero, whatever the grid, and no further
  // (past zero v climbs grids of its own).
  const auto upToZero = [&] {
    return -v < gain ? 0 : static_cast<std::int64_t>(std::min((-v - gain) / gain, kMostSteps)) + 1;
  };
  if (grid <= 1) {
    // v + gain is exact; rising from below its binade's top, every value short of it (see
    // StepsOfExactValue).
    if (v < 0) return ValueRun{static_cast<double>(gain), upToZero()};
    return ValueRun{static_cast<double>(gain), StepsOfExactValue(v, gain)};
  }
  const double first = (v + gain) - v;
  const double second = ((v + first) + gain) - (v + first);
  if (first != second) return std::nullopt;
  if (first == 0) return ValueRun{0, kEndless};  // v no longer moves
  // The grid is at most 2 x gain here, so these are small whole numbers of it.
  const Binade binade = BinadeOf(v);
  const double room = v > 0 ? binade.high - v : -v - binade.low;  // exact
  // Rising: v + gain must stay below the binade's top, where the grid doubles; rising toward
  // zero with a rounded gain, v + gain must stay in the binade, where the grid halves below.
  if (v > 0) return ValueRun{first, static_cast<std::int64_t>(std::ceil((room - gain) / first))};
  if (first == gain) return ValueRun{first, upToZero()};
  const double reach = room - gain;  // v + gain j + gain >= -low while gain' j <= reach
  return ValueRun{first, reach < 0 ? 0 : static_cast<std::int64_t>(reach / first) + 1};
}

// A run ready to be taken: its sums in units of t, and how far it may go.
struct Reckoning {
  std::optional<Run> steady;              // costs that the grid steps evenly
  std::optional<RoundedCostRun> rounded;  // or not
  bool still = false;                     // or costs too small to move need at all
  std::optional<Wide> sameCost;           // or one rounded cost (units) at every step
  double gain;                            // v's step
  double t;                               // the unit every value is a whole number of
  Wide m;                                 // need's grid, in units
  Binade need;                            // need's binade, which it must not leave
  bool negative;                          // need below zero
  std::int64_t length;                    // the most steps whose value and cost follow the pattern
  bool growing = false;                   // need's magnitude grows: its costs have its sign
  std::int64_t exitHint = 0;              // about where need leaves its binade, reckoned in doubles

  Wide NeedAfter(Wide k) const {
    if (still) return static_cast<Wide>(*startNeed / t);
    if (sameCost) {
      return RoundedCostRun::NeedAfterSameCost(static_cast<Wide>(*startNeed / t), *sameCost, m, k);
    }
    return steady ? steady->NeedAfter(k) : rounded->NeedAfter(k);
  }
  std::optional<double> startNeed = std::nullopt;
};

// Whether need (up to needBound units), the cost and the step fit the bounds above.
bool FitsInUnits(double need, double cost, double stepUnits, double t, double needBound) {
  return std::fabs(need) / t <= needBound && std::fabs(cost) / t <= kMostUnits &&
         stepUnits <= kMostStepUnits;
}
std::int64_t LengthInUnits(std::int64_t length, double cost, double stepUnits, double t) {
  const double byStep = stepUnits > 0 ? std::sqrt(kMostSum / stepUnits) : kMostSteps;
  const double byCost = kMostSum / std::max(std::fabs(cost) / t, 1.0);
  return std::min({length, static_cast<std::int64_t>(std::min(byStep, kMostSteps)),
                   static_cast<std::int64_t>(std::min(byCost, kMostSteps))});
}

// While spending, a run goes only as far as its costs stay below need's binade, so that each
// step stays covered (need, minus what is left, stays below zero in its binade); the step that
// is not covered is taken plainly.
// A grid of the costs' is kept in hand for the rounding of each (without it, the same search as
// for StepsOfSteadyCost's room, with spendings from just above a power of two, found no input
// that needs it; the rounding keeps it). With less than nothing left,
// a step either is not covered or brings it back to zero or more: the loop takes it plainly.
std::int64_t CoveredSteps(const Climbing& climb, double c0, double step) {
  if (!climb.spending) return climb.left;
  if (*climb.need > 0) return 0;
  if (c0 < 0) return climb.left;
  const double room = BinadeOf(*climb.need).low - c0 - Ulp(c0);
  if (room <= 0) return 0;
  if (step == 0) return climb.left;
  return std::min(climb.left,
                  static_cast<std::int64_t>(std::min(std::ceil(room / step), kMostSteps)));
}

// The run whose costs the grid steps evenly: v exact, each cost c0 + 500 gain j.
std::optional<Reckoning> ReckonSteady(const Climbing& climb, double c0) {
  std::int64_t length = std::min({climb.left, StepsOfExactValue(climb.v, climb.gain),
                                  StepsOfSteadyCost(climb.v, c0, climb.gain)});
  if (length < 2) return std::nullopt;
  // Units small enough for need, the cost and its step.
  const double grid = Ulp(*climb.need);
  const double t = std::min({grid, Ulp(c0), 1.0});
  const double stepUnits = double{kCostPerPoint} * climb.gain / t;
  if (!FitsInUnits(*climb.need, c0, stepUnits, t, kMostUnits)) return std::nullopt;
  length = std::min(length, static_cast<std::int64_t>(std::sqrt(kMostSum / stepUnits)));
  length = std::min(length, CoveredSteps(climb, c0, double{kCostPerPoint} * climb.gain));
  const auto m = static_cast<Wide>(grid / t);
  return Reckoning{Run(static_cast<Wide>(*climb.need / t), static_cast<Wide>(c0 / t),
                       static_cast<Wide>(stepUnits), m, length),
                   std::nullopt,
                   false,
                   std::nullopt,
                   static_cast<double>(climb.gain),
                   t,
                   m,
                   BinadeOf(*climb.need),
                   *climb.need < 0,
                   length};
}

// The run whose costs the grid rounds unevenly, or whose v rounds its gain.
std::optional<Reckoning> ReckonRounded(const Climbing& climb, double c0) {
  const std::optional<ValueRun> value = ValueRunFrom(climb.v, climb.gain);
  if (!value || value->length < 2) return std::nullopt;
  // The exact first cost: where it rounded onto a power of two, its binade is unclear.
  const double error = std::fma(double{kCostPerPoint}, climb.v, -c0);
  const Binade costs = BinadeOf(c0);
  if (error != 0 && std::fabs(c0) == costs.low) return std::nullopt;
  const double u = Ulp(c0);
  const double grid = Ulp(*climb.need);
  // Every exact cost is a whole number of 4 x v's grid (500 = 4 x 125).
  const double t = std::min({grid, u / 2, 4 * Ulp(climb.v)});
  const double step = double{kCostPerPoint} * value->gain;  // exact
  const double stepUnits = step / t;
  if (!FitsInUnits(*climb.need, c0, stepUnits, t, kMostRoundedNeedUnits)) return std::nullopt;
  const auto m = static_cast<Wide>(grid / t);
  const auto uUnits = static_cast<Wide>(u / t);
  if (value->gain == 0) {
    // v no longer moves: one cost at every step, as far as need stays in its binade.
    const std::int64_t length = LengthInUnits(std::min(value->length, climb.left), c0, 0, t);
    if (length < 2 || CoveredSteps(climb, c0, 0) < length) return std::nullopt;
    Reckoning same{
        std::nullopt,          std::nullopt,    false, static_cast<Wide>(c0 / t), 0.0, t, m,
        BinadeOf(*climb.need), *climb.need < 0, length};
    same.startNeed = *climb.need;
    return same;
  }
  // Need's grid at least four of the costs' keeps a rounded cost's tie from landing halfway
  // (see RoundedCostRun). With one grid instead, the same search as for StepsOfSteadyCost's
  // room found no input that needs the four; the argument keeps them.
  if (m < 4 * uUnits) return std::nullopt;
  // The exact costs stay in the binade of the first: rising, below its top; toward zero, at
  // or above its bottom.
  const Wide e0 = static_cast<Wide>(c0 / t) + static_cast<Wide>(error / t);
  const auto S = static_cast<Wide>(stepUnits);
  Wide inCosts = std::numeric_limits<std::int64_t>::max();
  if (S > 0) {
    inCosts = e0 > 0 ? FloorDiv(HighUnits(costs, t) - e0 + S - 1, S)
                     : FloorDiv(-static_cast<Wide>(costs.low / t) - e0, S) + 1;
  }
  std::int64_t length = std::min(value->length, climb.left);
  length = static_cast<std::int64_t>(std::min<Wide>(length, std::max<Wide>(inCosts, 0)));
  length = LengthInUnits(length, c0, stepUnits, t);
  length = std::min(length, CoveredSteps(climb, c0, step));
  if (length < 2) return std::nullopt;
  const RoundedCostRun run(static_cast<Wide>(*climb.need / t), e0, S, uUnits, m, length);
  return Reckoning{std::nullopt,
                   run,
                   false,
                   std::nullopt,
                   value->gain,
                   t,
                   m,
                   BinadeOf(*climb.need),
                   *climb.need < 0,
                   static_cast<std::int64_t>(run.Length())};
}

// The run whose costs are all below half of need's grid: need + cost rounds back to need, so
// need stays as it is while v goes on, however its costs round. Need on its grid and no power of
// two lies at least a grid point from its binade's edges, so need + cost stays in the binade,
// where the grid is need's. Need a power of two, costs that take it toward zero reach the binade
// below, whose grid is half as fine: there the bound is a quarter. With experience left (need
// below zero), each such cost is covered. v rising, its costs stay so while 500 v, one of their
// grids above, stays below the bound.
std::optional<Reckoning> ReckonStill(const Climbing& climb, double c0) {
  const double grid = Ulp(*climb.need);
  const bool intoFinerGrid =
      std::fabs(*climb.need) == BinadeOf(*climb.need).low && (c0 < 0) != (*climb.need < 0);
  const double bound = intoFinerGrid ? grid / 4 : grid / 2;
  if (std::fabs(c0) >= bound || (climb.spending && *climb.need > 0)) return std::nullopt;
  const std::optional<ValueRun> value = ValueRunFrom(climb.v, climb.gain);
  if (!value) return std::nullopt;
  std::int64_t length = std::min(value->length, climb.left);
  if (value->gain > 0) {
    const double reach = (bound - 2 * Ulp(bound)) / kCostPerPoint - climb.v;
    if (reach <= 0) return std::nullopt;
    length = std::min(
        length, static_cast<std::int64_t>(std::min(std::ceil(reach / value->gain), kMostSteps)));
  }
  if (length < 1) return std::nullopt;
  Reckoning still{std::nullopt,          std::nullopt,    true,  std::nullopt, value->gain, grid, 1,
                  BinadeOf(*climb.need), *climb.need < 0, length};
  still.startNeed = *climb.need;
  return still;
}

// About how many steps bring need, with costs c0 + step j, to its binade's edge: the smaller
// positive root of n + c0 k + step k^2 / 2 = edge, in doubles. Only a place to start looking.
std::int64_t ExitHint(double need, double c0, double step, bool growing) {
  const Binade binade = BinadeOf(need);
  const double edge = std::copysign(growing ? binade.high : binade.low, need);
  const double gap = edge - need;  // has the costs' sign when growing
  double k = 0;
  if (step == 0 || std::fabs(step) < 1e-300) {
    k = gap / c0;
  } else {
    const double a = step / 2;
    const double b = c0 - step / 2;
    const double disc = b * b + 4 * a * gap;
    if (!(disc >= 0)) return 0;
    const double root = (-b + std::copysign(std::sqrt(disc), b == 0 ? 1.0 : -b)) / (2 * a);
    const double other = root != 0 ? -gap / (a * root) : 0;
    const double r1 = std::min(root, other);
    const double r2 = std::max(root, other);
    k = r1 > 0 ? r1 : r2;
  }
  if (!(k > 0) || !std::isfinite(k) || k > kMostSteps) return 0;
  return static_cast<std::int64_t>(k);
}

// The run that starts here, or nothing where the argument does not hold: a cost of zero or
// beyond the double range, or numbers too large for 128 bits. Need has a nonzero value and v is
// nonzero: the climb takes steps from a zero itself.
std::optional<Reckoning> Reckon(const Climbing& climb) {
  const double c0 = kCostPerPoint * climb.v;
  if (c0 == 0 || !std::isfinite(c0)) return std::nullopt;
  std::optional<Reckoning> run = ReckonStill(climb, c0);
  if (!run) run = ReckonSteady(climb, c0);
  if (!run) run = ReckonRounded(climb, c0);
  if (run) {
    run->growing = (c0 < 0) == (*climb.need < 0);
    run->exitHint = ExitHint(*climb.need, c0, kCostPerPoint * run->gain, run->growing);
  }
  return run;
}

// How many steps of the run keep need in its binade. Need moves one way only, since every cost
// has the sign of v, so those steps are a first stretch of the run, found by bisection.
std::int64_t StepsInNeedBinade(const Reckoning& reckoning) {
  if (reckoning.still) return reckoning.length;
  return static_cast<std::int64_t>(LastHolding(
      reckoning.length,
      [&](Wide k) {
        return InBinade(reckoning.NeedAfter(k), reckoning.m, reckoning.t, reckoning.need,
                        reckoning.negative, reckoning.growing);
      },
      reckoning.exitHint));
}

// Takes `steps` steps of the run at once.
void Commit(Climbing& climb, const Reckoning& reckoning, std::int64_t steps) {
  if (!reckoning.still) climb.need = static_cast<double>(reckoning.NeedAfter(steps)) * reckoning.t;
  climb.v = climb.v + reckoning.gain * static_cast<double>(steps);
  if (!climb.spending) climb.left -= steps;
}

// One step as the loop takes it, spending or not.
Spending OnePlainStep(Climbing& climb) {
  if (!climb.spending) return PlainStep(climb) ? Spending::Going : Spending::Overflow;
  double left = -*climb.need;
  const Spending ended = SpendSteps(left, climb.v, climb.gain, 1);
  climb.need = -left;
  return ended;
}

// The climb, run by run: Going while steps are left; for spending, how it ended.
Spending Go(Climbing& climb) {
  PlainBatches plain;
  while (climb.left > 0) {
    // The first step, and steps from a zero, are taken as the loop takes them.
    if (!climb.need || *climb.need == 0 || climb.v == 0) {
      const Spending ended = OnePlainStep(climb);
      if (ended != Spending::Going) return ended;
      continue;
    }
    const std::optional<Reckoning> reckoning = Reckon(climb);
    const std::int64_t taken = reckoning ? StepsInNeedBinade(*reckoning) : 0;
    // A short run is not worth its reckoning, unless need's binade cut it short: the next
    // binade's run is longer by as much as need has grown. The last steps of a climb always are.
    const bool cutByNeed = reckoning && taken < reckoning->length && taken >= kCutRun;
    if (taken < kShortRun && !cutByNeed && (climb.spending || taken < climb.left)) {
      const Spending ended = plain.Take(climb);
      if (ended != Spending::Going) return ended;
      continue;
    }
    plain.Restart();
    // A run that moves neither v nor need would repeat for ever: spending never ends.
    if (climb.spending && reckoning->gain == 0 &&
        reckoning->NeedAfter(1) == static_cast<Wide>(*climb.need / reckoning->t)) {
      return Spending::Endless;
    }
    Commit(climb, *reckoning, taken);
    // A run that need's binade ended leaves need a step from its edge: that step, plainly, so
    // that the next reckoning starts in the next binade.
    if (taken < reckoning->length && climb.left > 0) {
      const Spending ended = OnePlainStep(climb);
      if (ended != Spending::Going) return ended;
    }
  }
  return Spending::Going;
}

}  // namespace

Checked<Accumulator> ClimbBySegments(Accumulator need, double start, int gain, std::int64_t steps) {
  Climbing climb{need, start, steps, gain};
  if (Go(climb) == Spending::Overflow) return Fault::Overflow;
  return climb.need;
}

Checked<Spent> SpendBySegments(double pure, double experience, int gain) {
  // What is left is kept as need = -left: a run adds the costs to it. The negation is exact,
  // and runs keep need away from zero, whose sign is the only one that negating loses.
  Climbing climb{-experience, pure, std::numeric_limits<std::int64_t>::max(), gain, true};
  switch (Go(climb)) {
    case Spending::Stopped:
      return Spent{climb.v, -*climb.need};
    case Spending::Going:  // spending has no count of steps to run out of
    case Spending::Overflow:
    case Spending::Endless:
      break;
  }
  return Fault::Overflow;
}

}  // namespace orvane::calc
