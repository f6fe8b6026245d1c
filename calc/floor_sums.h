// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// The number theory under the climb's runs, on 128-bit integers: floor sums, the first step of
// an arithmetic progression that lands in a range modulo m, and the search for the last count
// a test holds for; and the grid of doubles (a number's binade and its spacing).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/step_cost.h"

namespace orvane::calc {

__extension__ using UWide = unsigned __int128;

// The sum of floor((a i + b) / m) for i in 0..n-1, with n, m >= 1, a, b >= 0, by Euclid's
// steps, in unsigned numbers of one width (the sum itself in 128 bits). The numbers only fall
// from the first a n + b, so a width serves wherever that and m fit it.
template <typename Unsigned>
UWide FloorSumIn(Unsigned n, Unsigned m, Unsigned a, Unsigned b) {
  UWide sum = 0;
  while (true) {
    if (a >= m) {
      sum += static_cast<UWide>(n) * (n - 1) / 2 * (a / m);
      a %= m;
    }
    if (b >= m) {
      sum += static_cast<UWide>(n) * (b / m);
      b %= m;
    }
    const Unsigned top = a * n + b;
    if (top < m) break;
    n = top / m;
    b = top % m;
    const Unsigned swap = m;
    m = a;
    a = swap;
  }
  return sum;
}

// The same in 128 bits, on 64-bit numbers where they fit, which divide many times faster.
inline UWide FloorSum(UWide n, UWide m, UWide a, UWide b) {
  constexpr UWide kFits = UWide{1} << 63;
  if (n < kFits && m < kFits && a < kFits && b < kFits && a * n + b < kFits) {
    return FloorSumIn<std::uint64_t>(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(m),
                                     static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
  }
  return FloorSumIn<UWide>(n, m, a, b);
}

// FirstInRange's products stay below m a: beneath this, far from the 2^127 a Wide holds.
inline constexpr double kProductRoom = 0x1p120;

// The sum of floor((a i + b) / m) for i in 0..n-1, any b.
inline Wide FloorSumAny(Wide n, Wide m, Wide a, Wide b) {
  if (n <= 0) return 0;
  const Wide shift = FloorDiv(b, m);  // b = shift m + rest, 0 <= rest < m
  const Wide rest = b - shift * m;
  return static_cast<Wide>(FloorSum(static_cast<UWide>(n), static_cast<UWide>(m),
                                    static_cast<UWide>(a), static_cast<UWide>(rest))) +
         shift * n;
}

// The largest k in 0..limit for which holds(k), where holds(0) and holds is true up to some k
// and false after it: from the small end, doubling, then by bisection, as most runs end well
// short of their limit and each test costs floor sums.
// A hint in 0..limit where it is likely to change starts the search there instead, going out
// from it by doubling steps.
template <typename Holds>
Wide LastHolding(Wide limit, Holds holds, Wide hint = 0) {
  if (holds(limit)) return limit;
  Wide low = 0;       // holds
  Wide high = limit;  // does not hold
  if (hint > 0 && hint < limit) {
    Wide step = 1;
    if (holds(hint)) {
      low = hint;
      while (low + step < limit && holds(low + step)) {
        low += step;
        step *= 2;
      }
      high = std::min(low + step, limit);
    } else {
      high = hint;
      while (high - step > 0 && !holds(high - step)) {
        high -= step;
        step *= 2;
      }
      low = std::max<Wide>(high - step, 0);
    }
  } else {
    high = 1;
    while (high < limit && holds(high)) {
      low = high;
      high *= 2;
    }
    high = std::min(high, limit);
  }
  while (high - low > 1) {
    const Wide middle = low + (high - low) / 2;
    (holds(middle) ? low : high) = middle;
  }
  return low;
}

// The smallest x >= 0 with l <= (a x) mod m <= r, for 0 <= l <= r < m and 0 <= a < m, or -1:
// by Euclid's steps, as the floor sums go. Where the first multiple of a past l overshoots r,
// a x mod m = a x - m y lands in [l, r] exactly when -m y mod a lands in the interval's image
// mod a, a problem of the same kind on (m mod a, a). Its products stay below m a.
inline Wide FirstInRange(Wide a, Wide m, Wide l, Wide r) {
  if (l == 0) return 0;
  if (a == 0) return -1;
  const Wide k = (l + a - 1) / a;
  if (a * k <= r) return k;
  const Wide y = FirstInRange(m % a, a, (a - r % a) % a, (a - l % a) % a);
  if (y < 0) return -1;
  return (m * y + l + a - 1) / a;
}

// The first j in 0..limit-1 with (b + a j) mod m <= w (a >= 0, 0 <= w < m), or -1.
inline Wide FirstNear(Wide a, Wide b, Wide m, Wide w, Wide limit) {
  a %= m;
  b = b - FloorDiv(b, m) * m;
  Wide first = 0;
  if (b > w) {
    if (static_cast<double>(m) * static_cast<double>(a) < kProductRoom) {
      first = FirstInRange(a, m, m - b, m - b + w);
    } else {  // too large for its products: by counting, from the small end
      const auto count = [&](Wide n) {
        return FloorSumAny(n, m, a, b) - FloorSumAny(n, m, a, b - w - 1);
      };
      if (count(limit) == 0) return -1;
      first = LastHolding(limit, [&](Wide n) { return count(n) == 0; });
    }
  }
  return first >= 0 && first < limit ? first : -1;
}

// The grid of doubles around x: the spacing of its binade.
inline double Ulp(double x) {
  int exponent = 0;
  std::frexp(x, &exponent);  // |x| in [2^(exponent-1), 2^exponent)
  return std::ldexp(1.0, exponent - 53);
}

// The binade of a nonzero x: [low, high) for |x|.
struct Binade {
  double low;
  double high;
};
inline Binade BinadeOf(double x) {
  int exponent = 0;
  std::frexp(x, &exponent);
  return {std::ldexp(1.0, exponent - 1), std::ldexp(1.0, exponent)};
}

}  // namespace orvane::calc
