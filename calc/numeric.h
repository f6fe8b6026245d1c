// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/checked.h"

namespace orvane::calc {

// A Number is a finite double; an accumulator that nothing was added to yet holds no value.
using Accumulator = std::optional<double>;

// Adds x to an accumulator: no value plus x is x.
inline double Add(Accumulator acc, double x) { return acc ? *acc + x : x; }

// Rounds to the nearest whole number, a value exactly halfway going to the even neighbour.
double RoundHalfEven(double x);

// Reads a number from the start of a box's text. Text that holds no number reads as 0; only a
// value beyond the double range is a fault.
Checked<double> ReadNumber(std::string_view text);

// ReadNumber, rounded half to even; anything outside 0..255 after rounding is an overflow.
Checked<std::uint8_t> ReadByte(std::string_view text);

// The text a result box shows for a Number: at most 15 significant digits, fixed form from
// 0.0001 up to below 1E+15, scientific form outside that range.
std::string NumberText(double value);

// No value shows as the empty text.
std::string NumberText(Accumulator value);

// A whole number shows as its plain decimal digits.
template <std::integral T>
std::string NumberText(T whole) {
  return std::to_string(whole);
}

// Integer division of the operands rounded half to even; each must fit 32 bits and the divisor
// must not round to 0. The quotient is truncated toward zero.
Checked<std::int32_t> IntQuotient(double dividend, double divisor);

// The remainder that goes with IntQuotient: 0 or with the sign of the dividend.
Checked<std::int32_t> IntRemainder(double dividend, double divisor);

}  // namespace orvane::calc
