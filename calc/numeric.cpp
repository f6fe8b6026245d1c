// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/numeric.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "calc/double_chars.h"

namespace orvane::calc {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Blanks are dropped everywhere, even between digits, so "4 2" reads as 42.
std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') kept += c;
  }
  return kept;
}

std::string_view LeadingRun(std::string_view text, bool (*accepts)(char)) {
  std::size_t n = 0;
  while (n < text.size() && accepts(text[n])) ++n;
  return text.substr(0, n);
}

// A hexadecimal run of any length, as an unsigned whole number taken to the nearest double.
Checked<double> ReadHexDigits(std::string_view digits) {
  const DoubleRead read = ReadHexChars(digits);
  if (read.outOfRange) return Fault::Overflow;
  return read.value;
}

// Octal digits regrouped as hexadecimal ones, so that the same correctly rounding reader serves.
std::string OctalAsHex(std::string_view octal) {
  std::string bits;
  for (char c : octal) {
    const int d = c - '0';
    bits += (d & 4) ? '1' : '0';
    bits += (d & 2) ? '1' : '0';
    bits += (d & 1) ? '1' : '0';
  }
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string hex;
  for (std::size_t i = 0; i < bits.size(); i += 4) {
    const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                       (bits[i + 3] - '0');
    hex += "0123456789abcdef"[nibble];
  }
  return hex;
}

// The reader reports overflow and underflow alike; the decimal order of magnitude of the text
// tells them apart (a text out of range is either above 1e308 or below 1e-323).
bool IsHuge(std::string_view mantissa, long exponent) {
  long integerDigits = 0;  // from the first nonzero digit to the point
  long fractionPlace = 0;
  bool inFraction = false;
  for (char c : mantissa) {
    if (c == '.') {
      inFraction = true;
    } else if (!inFraction) {
      if (c != '0' || integerDigits > 0) ++integerDigits;
    } else if (integerDigits == 0) {
      ++fractionPlace;
      if (c != '0') return exponent - fractionPlace >= 0;
    }
  }
  return exponent + integerDigits - 1 >= 0;
}

Checked<double> ReadDecimal(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissaStart = i;
  bool point = false;
  int digits = 0;
  while (i < text.size()) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (digits == 0) return 0.0;
  const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);

  // An exponent letter counts only with at least one digit after it: "1e" reads as 1.
  long exponent = 0;
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponentNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      exponentNegative = text[j] == '-';
      ++j;
    }
    if (j < text.size() && IsDigit(text[j])) {
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        exponent = std::min(exponent * 10 + (text[j] - '0'), 1'000'000L);
      }
      if (exponentNegative) exponent = -exponent;
      end = j;
    }
  }

  // The reader takes no sign, so the sign is applied here.
  const DoubleRead read = ReadDecimalChars(text.substr(mantissaStart, end - mantissaStart));
  if (read.outOfRange && IsHuge(mantissa, exponent)) return Fault::Overflow;
  const double value = read.outOfRange ? 0.0 : read.value;
  return negative ? -value : value;
}

// Both results of the integer division, with the conditions of its operands.
Checked<std::pair<std::int64_t, std::int64_t>> Divide(double dividend, double divisor) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  const double a = RoundHalfEven(dividend);
  const double b = RoundHalfEven(divisor);
  // Written so that a not-a-number, which no reading produces, fails too instead of converting.
  if (!(a >= kLowest && a <= kHighest && b >= kLowest && b <= kHighest)) return Fault::Overflow;
  if (b == 0) return Fault::DivisionByZero;
  const auto wholeA = static_cast<std::int64_t>(a);
  const auto wholeB = static_cast<std::int64_t>(b);
  const std::int64_t quotient = wholeA / wholeB;
  if (quotient > std::numeric_limits<std::int32_t>::max()) return Fault::Overflow;
  return std::pair{quotient, wholeA - wholeB * quotient};
}

}  // namespace

double RoundHalfEven(double x) {
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return std::round(x);
}

Checked<double> ReadNumber(std::string_view text) {
  const std::string kept = WithoutBlanks(text);
  const std::string_view s = kept;
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return ReadHexDigits(LeadingRun(s.substr(2), IsHexDigit));
    if (s[1] == 'O' || s[1] == 'o') {
      return ReadHexDigits(OctalAsHex(LeadingRun(s.substr(2), IsOctalDigit)));
    }
  }
  return ReadDecimal(s);
}

Checked<std::uint8_t> ReadByte(std::string_view text) {
  const Checked<double> number = ReadNumber(text);
  if (!number.ok()) return number.fault();
  const double rounded = RoundHalfEven(number.value());
  if (rounded < 0 || rounded > 255) return Fault::Overflow;
  return static_cast<std::uint8_t>(rounded);
}

std::string NumberText(double value) {
  // Every calculator turns a sum that left the double range into an overflow before it writes
  // a text, so no box is ever given an infinity or a NaN.
  assert(std::isfinite(value) && "NumberText of a value beyond the double range");
  if (value == 0) return "0";  // negative zero included

  const std::string scientific = ScientificChars(value, 14);
  std::string_view s = scientific;  // [-]d.dddddddddddddde[+-]dd
  const bool negative = s.front() == '-';
  if (negative) s.remove_prefix(1);
  const std::size_t e = s.find('e');
  std::string digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
  const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = negative ? "-" : "";
  if (exponent >= 15 || exponent < -4) {
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += exponent >= 0 ? "E+" : "E-";
    text += std::to_string(std::abs(exponent));
  } else if (exponent >= 0) {
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      text += digits + std::string(integerDigits - digits.size(), '0');
    } else {
      text += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
  } else {
    text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return text;
}

std::string NumberText(Accumulator value) { return value ? NumberText(*value) : std::string(); }

Checked<std::int32_t> IntQuotient(double dividend, double divisor) {
  const auto division = Divide(dividend, divisor);
  if (!division.ok()) return division.fault();
  return static_cast<std::int32_t>(division.value().first);
}

Checked<std::int32_t> IntRemainder(double dividend, double divisor) {
  const auto division = Divide(dividend, divisor);
  if (!division.ok()) return division.fault();
  return static_cast<std::int32_t>(division.value().second);
}

}  // namespace orvane::calc
