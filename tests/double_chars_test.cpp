// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/double_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "tests/conversion_texts.h"

using namespace orvane::calc;

// The C library's conversions, which the browser build uses, against the standard library's,
// which the desktop uses: the same bits read, the same digits written.

namespace {

std::string Described(const DoubleRead& read) {
  if (read.outOfRange) return "out of range";
  return std::to_string(std::bit_cast<std::uint64_t>(read.value));
}

TEST(DoubleChars, DecimalTextsReadTheSame) {
  for (const std::string& text : orvane::testing::DecimalTexts()) {
    EXPECT_EQ(Described(c_library::ReadDecimalChars(text)), Described(ReadDecimalChars(text)))
        << "\"" << text << "\"";
  }
}

TEST(DoubleChars, HexRunsReadTheSame) {
  for (const std::string& digits : orvane::testing::HexTexts()) {
    EXPECT_EQ(Described(c_library::ReadHexChars(digits)), Described(ReadHexChars(digits)))
        << digits;
  }
}

TEST(DoubleChars, ValuesWriteTheSame) {
  for (const double value : orvane::testing::WrittenValues()) {
    EXPECT_EQ(c_library::ScientificChars(value, 14), ScientificChars(value, 14))
        << std::bit_cast<std::uint64_t>(value);
  }
}

// The readers' own answers at the edges, so that agreeing on a wrong answer fails too.
TEST(DoubleChars, EdgesOfTheRange) {
  EXPECT_TRUE(ReadDecimalChars("1.7976931348623159e308").outOfRange);
  EXPECT_TRUE(ReadDecimalChars("2.4703282292062327e-324").outOfRange);
  const DoubleRead smallest = ReadDecimalChars("2.4703282292062328e-324");
  ASSERT_FALSE(smallest.outOfRange);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(smallest.value), 1u);
  EXPECT_TRUE(ReadHexChars(std::string(257, 'f')).outOfRange);
  const DoubleRead tie = ReadHexChars("20000000000001");  // 2^53 + 1: halfway, to even
  ASSERT_FALSE(tie.outOfRange);
  EXPECT_EQ(tie.value, 9007199254740992.0);
  EXPECT_EQ(ScientificChars(0.1 + 0.2, 14), "3.00000000000000e-01");
  EXPECT_EQ(ScientificChars(-1e-100, 14), "-1.00000000000000e-100");
}

}  // namespace
