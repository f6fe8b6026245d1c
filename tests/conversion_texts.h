// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

// Texts and values where two correct-looking conversions between texts and doubles are most
// likely to part: halfway cases, long hexadecimal runs, subnormals, the ends of the double
// range and 15-digit results. The same on every platform: only the engine's raw output is
// used, never a distribution, whose results the standard leaves to each library.
namespace orvane::testing {

// The draws, from a fixed seed.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : engine_(seed) {}
  std::uint64_t Bits() { return engine_(); }
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }

  double FiniteDouble() {
    for (;;) {
      double d;
      const std::uint64_t bits = Bits();
      std::memcpy(&d, &bits, sizeof d);
      if (std::isfinite(d)) return d;
    }
  }

 private:
  std::mt19937_64 engine_;
};

// The exact decimal text of a long double, which holds the midpoint of two neighbouring
// doubles exactly on x86; elsewhere the midpoints are the nearest long doubles, still good
// texts to compare two readers on.
inline std::string ExactText(long double value) {
  char buffer[1200];
  std::snprintf(buffer, sizeof buffer, "%.1100Le", value);
  std::string text = buffer;
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + text.substr(e);
}

// The point halfway between a positive double and the next one up, as an exact text.
inline std::string HalfwayAbove(double d) {
  const long double next =
      d == DBL_MAX ? std::ldexp(1.0L, 1024) : static_cast<long double>(std::nextafter(d, INFINITY));
  return ExactText((static_cast<long double>(d) + next) / 2);
}

// Unsigned decimal texts in the reader's grammar: digits, a point, an exponent.
inline std::vector<std::string> DecimalTexts() {
  std::vector<std::string> texts = {
      "0",
      "0.0",
      "0e999999",
      "1",
      "1e308",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "1e309",
      "1e-307",
      "2.2250738585072011e-308",
      "2.2250738585072012e-308",
      "2.2250738585072014e-308",
      "4.9406564584124654e-324",
      "2.4703282292062328e-324",
      "2.4703282292062327e-324",
      "3e-324",
      "1e-324",
      "1e-400",
      "9007199254740993",
      "9007199254740995",
      "0.1",
      "0.30000000000000004",
      "999999999999999",
      "9999999999999995",
      "1e15",
      "123456789012345678901234567890",
      "5.",
      ".5",
  };
  Draws draws(20261225);
  const auto add_around = [&texts](double d) {
    texts.push_back(HalfwayAbove(d));
    std::string above = HalfwayAbove(d);
    above.insert(above.find('e'), "0000001");  // just above halfway
    texts.push_back(above);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17e", d);
    texts.push_back(buffer);
  };
  for (int i = 0; i < 3000; ++i) add_around(std::fabs(draws.FiniteDouble()));
  // Subnormals, the smallest normals and the largest values.
  for (int i = 0; i < 500; ++i) {
    double d;
    const std::uint64_t bits = draws.Bits() >> (12 + draws.Below(52));
    std::memcpy(&d, &bits, sizeof d);
    add_around(d);
  }
  double top = DBL_MAX;
  for (int i = 1; i <= 50; ++i, top = std::nextafter(top, 0.0)) {
    add_around(top);
    add_around(std::ldexp(static_cast<double>(i), -1074));
    add_around(DBL_MIN * i);
  }
  // Whole numbers past 2^53, where every other whole number is halfway.
  for (int i = 0; i < 500; ++i) {
    texts.push_back(std::to_string((std::uint64_t{1} << 53) + draws.Bits() % (1u << 20)));
  }
  // Short texts as a player types them: up to 17 digits, a point anywhere, an exponent.
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int digits = 1 + draws.Below(17);
    const int point = draws.Below(digits + 2);
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + draws.Below(10));
    }
    if (draws.Below(2)) {
      text += draws.Below(2) ? "e" : "E";
      if (draws.Below(2)) text += '-';
      text += std::to_string(draws.Below(340));
    }
    texts.push_back(text);
  }
  return texts;
}

// Hexadecimal runs without a prefix: long ones, ties and near-ties at 53 bits, and the
// digits an octal text becomes (three bits a digit, with leading zeros).
inline std::vector<std::string> HexTexts() {
  std::vector<std::string> texts = {
      "0",
      "1",
      "1fffffffffffff",
      "20000000000001",
      "20000000000003",
      "fffffffffffffc00",
      "fffffffffffffbff",
      "fffffffffffffc01",
      std::string(256, 'f'),
      std::string(257, 'f'),
      "1" + std::string(256, '0'),
      "0001" + std::string(255, '0'),
      std::string(300, '0') + "1",
  };
  Draws draws(1225);
  const char* digits = "0123456789abcdefABCDEF";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int length = 1 + draws.Below(i % 10 == 0 ? 300 : 40);
    for (int k = 0; k < length; ++k) text += digits[draws.Below(22)];
    texts.push_back(text);
  }
  for (int i = 0; i < 2000; ++i) {
    // 54 significant bits with the last one set: halfway, then a sticky bit far below.
    std::string tie = "3";
    for (int k = 0; k < 13; ++k) tie += digits[draws.Below(16)];
    tie += draws.Below(2) ? "8" : "4";
    tie += std::string(static_cast<std::size_t>(draws.Below(200)), '0');
    texts.push_back(tie);
    texts.push_back(tie + "1");
  }
  for (int i = 0; i < 2000; ++i) {  // octal runs of sevens and ones, regrouped
    std::string bits;
    const int length = 1 + draws.Below(120);
    for (int k = 0; k < length; ++k) bits += draws.Below(4) ? "111" : "001";
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string text;
    for (std::size_t k = 0; k < bits.size(); k += 4) {
      text += digits[std::stoi(bits.substr(k, 4), nullptr, 2)];
    }
    texts.push_back(text);
  }
  return texts;
}

// Values to write with 15 significant digits: ties at the fifteenth digit, the range's ends,
// and doubles from their whole bit range.
inline std::vector<double> WrittenValues() {
  std::vector<double> values = {
      0.1 + 0.2,
      1e15,
      1e15 - 1,
      999999999999999.5,
      9.999999999999995e14,
      0.00001,
      0.0001,
      0.00009999999999999999,
      DBL_MAX,
      DBL_MIN,
      std::ldexp(1.0, -1074),
      -DBL_MAX,
      123456789012345.5,
      1.000000000000005,
      2.5e-5,
      1e100,
      1e-100,
  };
  Draws draws(15);
  for (int i = 0; i < 100000; ++i) values.push_back(draws.FiniteDouble());
  for (int i = 0; i < 20000; ++i) {  // whole and half whole numbers near 15 digits
    values.push_back(static_cast<double>(draws.Bits() % 4'000'000'000'000'000) / 2);
  }
  return values;
}

}  // namespace orvane::testing
