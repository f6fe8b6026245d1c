// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/climb_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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
//    except at a tie (C exactly halfway), where the even neighbour wins and depends on need.
// So a run without ties is summed with floor sums; a tie, a change of binade, or anything the
// argument does not cover is taken as one plain step, exactly as the loop takes it.

__extension__ using Wide = __int128;
__extension__ using UWide = unsigned __int128;

// Beyond these the argument is not needed and not checked: the plain steps take over.
constexpr double kValueLimit = 0x1p50;
constexpr double kNeedLimit = 0x1p100;
// Reckoning a run costs about as much as a few thousand plain steps. After a run shorter than
// that, a batch of plain steps follows before the next reckoning, doubling while runs stay
// short: where ties are mixed in among other steps, the climb goes on as fast as the loop.
constexpr std::int64_t kShortRun = 4096;
constexpr std::int64_t kFirstBatch = 4096;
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
  // Whole gains over a grid of at most the gain's power of two: every v + gain j is on it.
  const double ulp = Ulp(v);
  if (ulp > 1 || std::fmod(gain, ulp) != 0) return 1;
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

// Exact integer arithmetic on need and the costs, in units of t.
struct Run {
  Wide n0;     // need at the start, in units
  Wide c0;     // the first cost, in units
  Wide step;   // the costs' step, in units
  Wide m;      // need's grid, in units (a power of two)
  double t;    // the unit

  // Whether every cost of the run lies halfway between two grid points of need.
  bool AllTies() const {
    return m > 1 && step % m == 0 && (c0 - m / 2) % m == 0;
  }
  // Need after k steps of the run: when none of them is a tie, or when all are and need starts
  // on an even grid point. A tie goes to the even neighbour, so need stays on even points and
  // each step adds twice ceil(floor(C / m) / 2) = floor((C + m) / 2m) grid points.
  Wide NeedAfter(Wide k) const {
    if (m == 1) return n0 + k * c0 + step * (k * (k - 1) / 2);
    if (AllTies()) return n0 + 2 * m * FloorSumAny(k, 2 * m, step, c0 + m);
    return n0 + m * FloorSumAny(k, m, step, c0 + m / 2 - 1);
  }
  // The first step j >= 0 whose cost lies exactly halfway between two grid points, or -1.
  Wide FirstTie(Wide limit) const {
    if (m == 1 || limit <= 0) return -1;
    // Ties are the j with (c0 + step j) = m/2 (mod m): the steps where the count of multiples
    // of m passed by c0 + step j - m/2 grows by an exact hit.
    const Wide hits = FloorSumAny(limit, m, step, c0 - m / 2 + m) -
                      FloorSumAny(limit, m, step, c0 - m / 2 + m - 1);
    if (hits == 0) return -1;
    Wide low = 0;  // no tie before low
    Wide high = limit;  // a tie before high
    while (high - low > 1) {
      const Wide middle = low + (high - low) / 2;
      const Wide found = FloorSumAny(middle, m, step, c0 - m / 2 + m) -
                         FloorSumAny(middle, m, step, c0 - m / 2 + m - 1);
      (found > 0 ? high : low) = middle;
    }
    return low;
  }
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

std::optional<Accumulator> ClimbBySegments(Accumulator need, double start, int gain,
                                           std::int64_t steps) {
  const double last = start + static_cast<double>(gain) * static_cast<double>(steps);
  if (!(std::fabs(start) < kValueLimit) || !(std::fabs(last) < kValueLimit)) return std::nullopt;
  if (need && !(std::fabs(*need) < kNeedLimit)) return std::nullopt;

  double v = start;
  std::int64_t left = steps;
  std::int64_t batch = kFirstBatch;  // plain steps after a short run
  const auto plainStep = [&] {
    const double cost = kCostPerPoint * v;
    need = Add(need, cost);
    v = v + gain;
    --left;
  };
  while (left > 0) {
    if (!need || *need == 0 || v == 0) {
      plainStep();
      continue;
    }
    const double c0 = kCostPerPoint * v;
    if (c0 == 0) {
      plainStep();
      continue;
    }
    std::int64_t length = std::min({left, StepsInBinade(v, gain), StepsOfSteadyCost(c0, gain)});
    if (length < 2) {
      plainStep();
      continue;
    }
    // Units small enough for need, the cost and its step.
    const double grid = Ulp(*need);
    const double t = std::min({grid, Ulp(c0), 1.0});
    // Every number below stays well inside 128 bits.
    if (std::fabs(*need) / t > 0x1p100 || std::fabs(c0) / t > 0x1p100 ||
        double{kCostPerPoint} * gain / t * static_cast<double>(length) > 0x1p100) {
      plainStep();
      continue;
    }
    const Run run{static_cast<Wide>(*need / t), static_cast<Wide>(c0 / t),
                  static_cast<Wide>(double{kCostPerPoint} * gain / t), static_cast<Wide>(grid / t),
                  t};
    if (run.AllTies()) {
      // From an odd grid point the first tie goes to an even one; from there on, all do.
      if (FloorDiv(run.n0, run.m) % 2 != 0) {
        plainStep();
        continue;
      }
    } else if (const Wide tie = run.FirstTie(length); tie >= 0) {
      length = static_cast<std::int64_t>(tie);
    }
    // Need stays in its binade for a first stretch of the run: it moves one way only, since
    // every cost has the sign of v.
    const Binade binade = BinadeOf(*need);
    const bool negative = *need < 0;
    std::int64_t low = 0;  // need stays in its binade through `low` steps
    std::int64_t high = length + 1;
    const auto inside = [&](std::int64_t k) {
      return InBinade(run.NeedAfter(k), run.m, t, binade.low, binade.high, negative);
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
      for (std::int64_t i = 0; i < batch && left > 0; ++i) plainStep();
      batch = std::min(2 * batch, kLargestBatch);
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
