// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/double_chars.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace orvane::calc {

namespace c_library {

namespace {

// strtod reads in the C locale here: the program never calls setlocale, and the browser's
// C library has no other.
DoubleRead ReadWithStrtod(const std::string& text) {
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  // strtod also flags a result that is merely subnormal; from_chars, whose answers these must
  // match, only one that overflowed or came to zero.
  const bool outOfRange = std::isinf(value) || (value == 0 && errno == ERANGE);
  return {outOfRange ? 0.0 : value, outOfRange};
}

}  // namespace

DoubleRead ReadDecimalChars(std::string_view text) { return ReadWithStrtod(std::string(text)); }

DoubleRead ReadHexChars(std::string_view digits) {
  return ReadWithStrtod("0x" + std::string(digits));
}

std::string ScientificChars(double value, int precision) {
  char buffer[48];
  const int written = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
  return std::string(buffer, written > 0 ? static_cast<std::size_t>(written) : 0);
}

}  // namespace c_library

#if defined(__cpp_lib_to_chars)

namespace {

DoubleRead FromChars(std::string_view text, std::chars_format format) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, format);
  if (result.ec == std::errc::result_out_of_range) return {0.0, true};
  return {value, false};
}

}  // namespace

DoubleRead ReadDecimalChars(std::string_view text) {
  return FromChars(text, std::chars_format::general);
}

DoubleRead ReadHexChars(std::string_view digits) {
  if (digits.empty()) return {};
  return FromChars(digits, std::chars_format::hex);
}

std::string ScientificChars(double value, int precision) {
  char buffer[48];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::scientific, precision);
  return std::string(buffer, written.ptr);
}

#else

DoubleRead ReadDecimalChars(std::string_view text) { return c_library::ReadDecimalChars(text); }

DoubleRead ReadHexChars(std::string_view digits) {
  if (digits.empty()) return {};
  return c_library::ReadHexChars(digits);
}

std::string ScientificChars(double value, int precision) {
  return c_library::ScientificChars(value, precision);
}

#endif

}  // namespace orvane::calc
