// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/climb_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/game_rules.h"

namespace orvane::calc {

namespace {

// The climb takes, step by step: cost = 500 x v; need = need + cost; v = v + gain, each rounded
// to the nearest double, ties to even. Within a run of steps where v, the cost and need each
// stay in one binade (one sign and one power of two), every rounding follows a pattern:
//  - v + gain is exact, so v runs through an arithmetic progression;
//  - the cost's grid U divides 500 x gain an even number of times, so rounding the cost moves
//    by the same amount each step: the costs are an arithmetic progression too;
//  - adding a cost to need rounds to need's grid A; in units t that divide every value, the
//    rounded sum is floor((C + m/2 - 1) / m) whole grid steps for a cost of C units, m = A / t,
//    except at a tie (C exactly halfway), where the even neighbour wins (see Run).
// So a run is summed with floor sums. Where need or v changes binade, and wherever the argument
// does not hold, plain steps are taken, exactly as the loop takes them.

__extension__ using Wide = __int128;
__extension__ using UWide = unsigned __int128;

// Reckoning a run costs about as much as a few thousand plain steps. After a run shorter than
// that, a batch of plain steps follows before the next reckoning, doubling while runs stay
// short: where ties are mixed in among other steps, the climb goes on as fast as the loop.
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

Wide FloorDiv(Wide x, Wide m) {
  Wide q = x / m;
  if (x % m != 0 && (x < 0) != (m < 0)) --q;
  return q;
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

// The number of steps j >= 0 for which v + gain j stays in v's binade, with its sign.
std::int64_t StepsInBinade(double v, int gain) {
  const Binade binade = BinadeOf(v);
  // On a grid of at most 1 every v + gain j is a double of the binade.
  if (Ulp(v) > 1) return 1;
  // One step fewer than the division says, so that its rounding cannot count one too many.
  if (v > 0) return static_cast<std::int64_t>(std::ceil((binade.high - v) / gain)) - 1;
  // Negative and rising toward 0: |v| falls until it leaves the binade at its low end.
  return static_cast<std::int64_t>(std::floor((-v - binade.low) / gain));
}

// The number of steps j >= 0 for which the cost is c0 + 500 gain j exactly: the costs' exact
// values stay half a grid inside c0's binade, and the grid divides the step an even number of
// times.
std::int64_t StepsOfSteadyCost(double c0, int gain) {
  const double step = double{kCostPerPoint} * gain;
  const double grid = Ulp(c0);
  const double times = step / grid;
  if (times != std::trunc(times) || std::fmod(times, 2) != 0) return 1;
  const Binade binade = BinadeOf(c0);
  // c0 + step j within [low + grid, high - grid] in magnitude, j >= 1; j = 0 always holds.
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
// sum it was rounded from lay inside too, and was rounded to that same grid.
bool InBinade(Wide units, Wide m, double t, double low, double high, bool negative) {
  const Wide lowUnits = static_cast<Wide>(low / t);
  const Wide highUnits = static_cast<Wide>(high / t);
  const Wide magnitude = negative ? -units : units;
  return magnitude >= lowUnits + m && magnitude < highUnits - m;
}

}  // namespace

Checked<Accumulator> ClimbBySegments(Accumulator need, double start, int gain, std::int64_t steps) {
  double v = start;
  std::int64_t left = steps;
  std::int64_t batch = kFirstBatch;  // plain steps after a short run
  // Each plain step or batch says whether need is still a Number, exactly where the loop would
  // stop with its overflow.
  const auto plainStep = [&] {
    const double cost = kCostPerPoint * v;
    need = Add(need, cost);
    v = v + gain;
    --left;
    return std::isfinite(cost) && std::isfinite(*need);
  };
  // Where no run can be reckoned, a batch of plain steps, on plain doubles (need has a value by
  // then). It checks once, at its end: a sum that left the double range stays infinite or NaN
  // whatever is added after it, so the end shows it whenever some step of the batch overflowed.
  const auto plainBatch = [&] {
    const std::int64_t count = std::min(batch, left);
    double sum = need.value_or(0);
    double value = v;
    for (std::int64_t i = 0; i < count; ++i) {
      const double cost = kCostPerPoint * value;
      sum = sum + cost;
      value = value + gain;
    }
    need = sum;
    v = value;
    left -= count;
    batch = std::min(2 * batch, kLargestBatch);
    return std::isfinite(sum);
  };
  while (left > 0) {
    if (!need || *need == 0 || v == 0) {
      if (!plainStep()) return Fault::Overflow;
      continue;
    }
    const double c0 = kCostPerPoint * v;
    if (c0 == 0 || !std::isfinite(c0)) {
      if (!plainBatch()) return Fault::Overflow;
      continue;
    }
    std::int64_t length = std::min({left, StepsInBinade(v, gain), StepsOfSteadyCost(c0, gain)});
    if (length < 2) {
      if (!plainBatch()) return Fault::Overflow;
      continue;
    }
    // Units small enough for need, the cost and its step.
    const double grid = Ulp(*need);
    const double t = std::min({grid, Ulp(c0), 1.0});
    // Every number below stays well inside 128 bits.
    const double stepUnits = double{kCostPerPoint} * gain / t;
    if (std::fabs(*need) / t > 0x1p100 || std::fabs(c0) / t > 0x1p100 || stepUnits > 0x1p80) {
      if (!plainBatch()) return Fault::Overflow;
      continue;
    }
    // The run's sums grow as the step times its length squared.
    length = std::min(length, static_cast<std::int64_t>(std::sqrt(0x1p110 / stepUnits)));
    const Wide m = static_cast<Wide>(grid / t);
    const Run run(static_cast<Wide>(*need / t), static_cast<Wide>(c0 / t),
                  static_cast<Wide>(double{kCostPerPoint} * gain / t), m, length);
    // Need stays in its binade for a first stretch of the run: it moves one way only, since
    // every cost has the sign of v.
    const Binade binade = BinadeOf(*need);
    const bool negative = *need < 0;
    std::int64_t low = 0;  // need stays in its binade through `low` steps
    std::int64_t high = length + 1;
    const auto inside = [&](std::int64_t k) {
      return InBinade(run.NeedAfter(k), m, t, binade.low, binade.high, negative);
    };
    if (inside(length)) {
      low = length;
    } else {
      while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (inside(middle) ? low : high) = middle;
      }
    }
    const std::int64_t taken = low;
    if (taken < kShortRun && taken < left) {
      if (!plainBatch()) return Fault::Overflow;
      continue;
    }
    batch = kFirstBatch;
    need = static_cast<double>(run.NeedAfter(taken)) * t;
    v = v + static_cast<double>(gain) * static_cast<double>(taken);
    left -= taken;
  }
  return need;
}

}  // namespace orvane::calc
