// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <string>
#include <string_view>

namespace orvane::calc {

// The three conversions between texts and doubles that the box readers and NumberText rest
// on, each correctly rounded and blind to the user's locale. They use the standard library's
// from_chars and to_chars where it has them for floating point, and the C library otherwise:
// the browser build's libc++ has neither.

struct DoubleRead {
  double value = 0;
  bool outOfRange = false;  // beyond the double range, or so small it rounded to zero
};

// A decimal number without a sign: digits with at most one point, then perhaps an exponent.
DoubleRead ReadDecimalChars(std::string_view text);

// Hexadecimal digits without a prefix, as an unsigned whole number.
DoubleRead ReadHexChars(std::string_view digits);

// A finite value in scientific form with `precision` digits after the point:
// [-]d.ddde[+-]dd, as printf's %.*e writes it.
std::string ScientificChars(double value, int precision);

// The C library's forms, used where the standard ones are missing; built everywhere, so the
// tests can compare the two.
namespace c_library {
DoubleRead ReadDecimalChars(std::string_view text);
DoubleRead ReadHexChars(std::string_view digits);
std::string ScientificChars(double value, int precision);
}  // namespace c_library

}  // namespace orvane::calc
