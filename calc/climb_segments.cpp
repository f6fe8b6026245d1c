// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/climb_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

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
// So a run is summed with floor sums. The climb goes: where a run can be reckoned (Reckon), as
// far as need stays in its binade (StepsInNeedBinade), it is taken at once (Commit); elsewhere
// plain steps are taken in batches (PlainBatches), exactly as the loop takes them.

using Wide = WideInt;
__extension__ using UWide = unsigned __int128;

// A run shorter than kShortRun steps is not worth what reckoning it costs: after one, a batch of
// plain steps follows before the next reckoning, doubling while runs stay short. Where ties are
// mixed in among other steps, the climb goes on as fast as the loop.
constexpr std::int64_t kShortRun = 256;
constexpr std::int64_t kFirstBatch = 64;
constexpr std::int64_t kLargestBatch = std::int64_t{1} << 20;

// The sum of floor((a i + b) / m) for i in 0..n-1, with n, m >= 1, a, b >= 0.
UWide FloorSum(UWide n, UWide m, UWide a, UWide b) {
  UWide sum = 0;
  while (true) {
    if (a >= m) {
      sum += n * (n - 1) / 2 * (a / m);
      a %= m;
    }
    if (b >= m) {
      sum += n * (b / m);
      b %= m;
    }
    const UWide top = a * n + b;
    if (top < m) break;
    n = top / m;
    b = top % m;
    const UWide swap = m;
    m = a;
    a = swap;
  }
  return sum;
}

// The sum of floor((a i + b) / m) for i in 0..n-1, any b.
Wide FloorSumAny(Wide n, Wide m, Wide a, Wide b) {
  if (n <= 0) return 0;
  const Wide shift = FloorDiv(b, m);  // b = shift m + rest, 0 <= rest < m
  const Wide rest = b - shift * m;
  return static_cast<Wide>(FloorSum(static_cast<UWide>(n), static_cast<UWide>(m),
                                    static_cast<UWide>(a), static_cast<UWide>(rest))) +
         shift * n;
}

// The grid of doubles around x: the spacing of its binade.
double Ulp(double x) {
  int exponent = 0;
  std::frexp(x, &exponent);  // |x| in [2^(exponent-1), 2^exponent)
  return std::ldexp(1.0, exponent - 53);
}

// The binade of a nonzero x: [low, high) for |x|.
struct Binade {
  double low;
  double high;
};
Binade BinadeOf(double x) {
  int exponent = 0;
  std::frexp(x, &exponent);
  return {std::ldexp(1.0, exponent - 1), std::ldexp(1.0, exponent)};
}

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
// that lay inside too (it is at most half a grid away): that grid of room at each end is kept,
// though no input has been found that needs it.
std::int64_t StepsOfSteadyCost(double c0, int gain) {
  const double step = double{kCostPerPoint} * gain;
  const double grid = Ulp(c0);
  const double times = step / grid;
  // An odd number of grid points per step makes ties go up and down in turn (a start of
  // 4e13 + 0.5 for MP, 8e13 + 1 for HP).
  if (times != std::trunc(times) || std::fmod(times, 2) != 0) return 1;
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
    const auto hits = [this](Wide count) {
      return FloorSumAny(count, m_, step_, c0_ - m_ / 2 + m_) -
             FloorSumAny(count, m_, step_, c0_ - m_ / 2 + m_ - 1);
    };
    if (limit <= 0 || hits(limit) == 0) return -1;
    Wide low = 0;       // no tie before low
    Wide high = limit;  // a tie before high
    while (high - low > 1) {
      const Wide middle = low + (high - low) / 2;
      (hits(middle) > 0 ? high : low) = middle;
    }
    return low;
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
// steps).
bool InBinade(Wide units, Wide m, double t, const Binade& binade, bool negative) {
  const auto lowUnits = static_cast<Wide>(binade.low / t);
  const auto highUnits = static_cast<Wide>(binade.high / t);
  const Wide magnitude = negative ? -units : units;
  return magnitude >= lowUnits + m && magnitude < highUnits - m;
}

// A climb under way: the need so far, the value, and the steps still to take.
struct Climbing {
  Accumulator need;
  double v;
  std::int64_t left;
  int gain;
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

// Where no run can be reckoned, batches of plain steps on plain doubles, doubling while runs
// stay short, so that a climb with no long runs goes as fast as the loop.
class PlainBatches {
 public:
  // A batch of steps (need has a value by then); false when need left the double range. It
  // checks once, at its end: a sum that left the range stays infinite or NaN whatever is added
  // after it, so the end shows it whenever some step of the batch overflowed.
  bool Take(Climbing& climb) {
    const std::int64_t count = std::min(size_, climb.left);
    const double sum = SumOfSteps(climb.need.value_or(0), climb.v, climb.gain, count);
    climb.need = sum;
    climb.left -= count;
    size_ = std::min(2 * size_, kLargestBatch);
    return std::isfinite(sum);
  }
  // After a long run, the next batch is short again.
  void Restart() { size_ = kFirstBatch; }

 private:
  std::int64_t size_ = kFirstBatch;
};

// A run ready to be taken: its sums in units of t, and how far it may go.
struct Reckoning {
  Run run;
  double t;     // the unit every value is a whole number of
  Wide m;       // need's grid, in units
  Binade need;  // need's binade, which it must not leave
  bool negative;
  std::int64_t length;  // the most steps whose value and cost follow the pattern
};

// The run that starts here, or nothing where the argument does not hold: a cost of zero or
// beyond the double range, a cost that the grid does not step evenly, or numbers too large for
// 128 bits. Need has a nonzero value and v is nonzero: the climb takes steps from a zero itself.
std::optional<Reckoning> Reckon(const Climbing& climb) {
  const double c0 = kCostPerPoint * climb.v;
  if (c0 == 0 || !std::isfinite(c0)) return std::nullopt;
  std::int64_t length = std::min(
      {climb.left, StepsOfExactValue(climb.v, climb.gain), StepsOfSteadyCost(c0, climb.gain)});
  if (length < 2) return std::nullopt;
  // Units small enough for need, the cost and its step.
  const double grid = Ulp(*climb.need);
  const double t = std::min({grid, Ulp(c0), 1.0});
  // Every number of the run's sums stays well inside 128 bits: need and the cost below 2^100
  // units (a need of 1e30 beside costs of 0.5 would be 2^153), the step below 2^80, and the
  // sums, which grow as the step times the length squared, below 2^110.
  const double stepUnits = double{kCostPerPoint} * climb.gain / t;
  if (std::fabs(*climb.need) / t > 0x1p100 || std::fabs(c0) / t > 0x1p100 || stepUnits > 0x1p80) {
    return std::nullopt;
  }
  length = std::min(length, static_cast<std::int64_t>(std::sqrt(0x1p110 / stepUnits)));
  const auto m = static_cast<Wide>(grid / t);
  return Reckoning{Run(static_cast<Wide>(*climb.need / t), static_cast<Wide>(c0 / t),
                       static_cast<Wide>(stepUnits), m, length),
                   t,
                   m,
                   BinadeOf(*climb.need),
                   *climb.need < 0,
                   length};
}

// How many steps of the run keep need in its binade. Need moves one way only, since every cost
// has the sign of v, so those steps are a first stretch of the run, found by bisection.
std::int64_t StepsInNeedBinade(const Reckoning& reckoning) {
  const auto inside = [&](std::int64_t k) {
    return InBinade(reckoning.run.NeedAfter(k), reckoning.m, reckoning.t, reckoning.need,
                    reckoning.negative);
  };
  if (inside(reckoning.length)) return reckoning.length;
  std::int64_t low = 0;  // need stays in its binade through `low` steps
  std::int64_t high = reckoning.length;
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (inside(middle) ? low : high) = middle;
  }
  return low;
}

// Takes `steps` steps of the run at once.
void Commit(Climbing& climb, const Reckoning& reckoning, std::int64_t steps) {
  climb.need = static_cast<double>(reckoning.run.NeedAfter(steps)) * reckoning.t;
  climb.v = climb.v + static_cast<double>(climb.gain) * static_cast<double>(steps);
  climb.left -= steps;
}

}  // namespace

Checked<Accumulator> ClimbBySegments(Accumulator need, double start, int gain, std::int64_t steps) {
  Climbing climb{need, start, steps, gain};
  PlainBatches plain;
  while (climb.left > 0) {
    // The first step, and steps from a zero, are taken as the loop takes them.
    if (!climb.need || *climb.need == 0 || climb.v == 0) {
      if (!PlainStep(climb)) return Fault::Overflow;
      continue;
    }
    const std::optional<Reckoning> reckoning = Reckon(climb);
    const std::int64_t taken = reckoning ? StepsInNeedBinade(*reckoning) : 0;
    // A short run is not worth its reckoning; the last steps of the climb always are.
    if (taken < kShortRun && taken < climb.left) {
      if (!plain.Take(climb)) return Fault::Overflow;
      continue;
    }
    plain.Restart();
    Commit(climb, *reckoning, taken);
  }
  return climb.need;
}

}  // namespace orvane::calc
