// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/numeric.h"

#include <gtest/gtest.h>

#include "tests/matchers.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

using namespace orvane::calc;

namespace {

// A reading as the tests write it: a value, or the fault it meets.
struct Read {
  std::string text;
  std::optional<double> value;  // nullopt: overflow
};

// The value expected of a reading, or nullopt for an overflow.
template <typename T, typename U>
void ExpectRead(const Checked<T>& read, const std::optional<U>& value, const std::string& text) {
  // The row picks the matcher: a value must be held, while nullopt must come back as
  // Fault::Overflow, so a reading that meets another fault fails here too.
  if (value) {
    // Floating-point readings are compared by their bits, so a zero of the wrong sign fails where
    // == would let it pass: "-" has to read as +0.0. Other types are compared by value once the
    // row's number is cast to the reader's type.
    if constexpr (std::is_floating_point_v<T>) {
      EXPECT_THAT(read, HoldsValue(SameBitsAs(static_cast<T>(*value)))) << "\"" << text << "\"";
    } else {
      EXPECT_THAT(read, HoldsValue(static_cast<T>(*value))) << "\"" << text << "\"";
    }
  } else {
    EXPECT_THAT(read, IsFault(Fault::Overflow)) << "\"" << text << "\"";
  }
}

// Blanks are dropped even inside a number, so "4 2" reads as 42 and "& HFF" as 255. Then the
// longest valid prefix counts, and no prefix gives 0: "1e+" loses its exponent and reads as 1, and
// "-&HFF" is 0 since a sign is taken before decimal digits but not before &H. A value too large
// overflows, one too small is 0, and "0e99999" stays 0 despite its exponent. Long &H and &O
// numbers round to the nearest double, so 2^80 - 1 reads as 2^80.
TEST(ReadNumber, ReadsTheLongestNumberAtTheStart) {
  const Read cases[] = {
      {"", 0},
      {"  42  ", 42},
      {"4 2", 42},
      {"\t4\n2", 42},
      {"12abc", 12},
      {"abc12", 0},
      {"1,500", 1},
      {"3.5.1", 3.5},
      {"-7.5", -7.5},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"2.5E-1", 0.25},
      {"1e", 1},
      {"1e+", 1},
      {"1E-", 1},
      {"1d3", 1},
      {"e5", 0},
      {"-", 0},
      {".", 0},
      {"+", 0},
      {"+3", 3},
      {"+-3", 0},
      {"--3", 0},
      {"-.5e1", -5},
      {"순수체력", 0},
      {"12체력", 12},
      {"1e999", std::nullopt},
      {"-1e999", std::nullopt},
      {"1e99999999999999999999", std::nullopt},
      {"1e-999", 0},
      {"0e99999", 0},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1.8e308", std::nullopt},
      {"0.1", 0.1},
      {"9007199254740993", 9007199254740992.0},  // nearest double, ties to even
      {"&HFF", 255},
      {"&hff", 255},
      {"&H", 0},
      {"&Hxyz", 0},
      {"&H1G", 1},
      {"&HFFFFFFFF", 4294967295.0},
      {"&HFFFFFFFFFFFFFFFFFFFF", 1208925819614629174706176.0},
      {"&O17", 15},
      {"&o777", 511},
      {"&O8", 0},
      {"&O777777777777777777777", 9223372036854775807.0},
      {"& HFF", 255},
      {"-&HFF", 0},
  };
  for (const Read& c : cases) ExpectRead(ReadNumber(c.text), c.value, c.text);
}

TEST(ReadNumber, HexOfHundredsOfDigitsBeyondTheDoubleRangeOverflows) {
  // Both strings stand for 1200 bits, 300 digits of 4 bits and 400 of 3, while doubles end below
  // 2^1024. The check is that the reading fails, not which fault it meets.
  EXPECT_FALSE(ReadNumber("&H" + std::string(300, 'F')).ok());
  EXPECT_FALSE(ReadNumber("&O" + std::string(400, '7')).ok());
}

// Rounding comes before the range check, and ties go to the even side. 255.4 rounds to 255 and
// passes, but 255.5 ties to 256 and overflows; -0.5 ties to 0 and passes, while -0.6 becomes -1
// and overflows.
TEST(ReadByte, RoundsHalfToEvenAndKeepsTo0Through255) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"", 0},
      {"255", 255},
      {"255.4", 255},
      {"255.5", std::nullopt},
      {"256", std::nullopt},
      {"-0.5", 0},
      {"-1", std::nullopt},
      {"-0.6", std::nullopt},
      {"0.5", 0},
      {"1.5", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"254.5", 254},
      {"abc", 0},
      {"1e999", std::nullopt},
      {"&HFF", 255},
  };
  for (const auto& c : cases) ExpectRead(ReadByte(c.text), c.value, c.text);
}

// 0.1 + 0.2 is 0.30000000000000004 as a double, and fifteen digits bring it back to 0.3. Large
// values turn to the exponent form at 1E+15; among the small ones 0.0001 is still plain and
// 0.00001 is "1E-5", its exponent without padding zeros. Negative zero loses its sign.
TEST(NumberText, WritesAtMostFifteenSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {-50000, "-50000"},
      {425000, "425000"},
      {1234.5, "1234.5"},
      {-0.5, "-0.5"},
      {1.0 / 3, "0.333333333333333"},
      {0.1 + 0.2, "0.3"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {-1e15, "-1E+15"},
      {999999999999999.5, "1E+15"},  // the rounded magnitude decides the form
      {1125899906842624, "1.12589990684262E+15"},
      {1e300, "1E+300"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1E-5"},
      {-1.5e-7, "-1.5E-7"},
      {5e-324, "4.94065645841247E-324"},
      {160.5, "160.5"},
      {123456789012345678.0, "1.23456789012346E+17"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, NoValueIsEmptyAndWholeNumbersArePlainDigits) {
  EXPECT_EQ(NumberText(Accumulator{}), "");
  EXPECT_EQ(NumberText(Accumulator{17000}), "17000");
  EXPECT_EQ(NumberText(17000), "17000");
  EXPECT_EQ(NumberText(-5), "-5");
  // 2147483648 does not fit a 32-bit int, so the least value is reached by subtracting 1 from
  // -2147483647.
  EXPECT_EQ(NumberText(std::int32_t{-2147483647 - 1}), "-2147483648");
}

// Both operands are rounded before dividing: 19 / 6.7 becomes 19 / 7, quotient 2 and remainder 5.
// The quotient is cut toward zero and the remainder takes the dividend's sign, so -7 / 2 gives -3
// and -1, and 7 / -2 gives -3 and 1.
TEST(IntDivision, RoundsItsOperandsHalfToEven) {
  const struct {
    double dividend, divisor;
    int quotient, remainder;
  } cases[] = {
      {120, 50, 2, 20},
      {100, 50, 2, 0},
      {0.5, 50, 0, 0},
      {1.5, 50, 0, 2},
      {-120, 50, -2, -20},
      {7, 2, 3, 1},
      {-7, 2, -3, -1},
      {7, -2, -3, 1},
      {19, 6.7, 2, 5},
      {2.5, 1.5, 1, 0},
      {-2147483648.0, 1, -2147483647 - 1, 0},
      {2147483647.4, 1, 2147483647, 0},
      {-2147483648.0, -2, 1073741824, 0},
  };
  for (const auto& c : cases) {
    const auto q = IntQuotient(c.dividend, c.divisor);
    const auto r = IntRemainder(c.dividend, c.divisor);
    SCOPED_TRACE(testing::Message() << c.dividend << " / " << c.divisor);
    EXPECT_THAT(q, HoldsValue(c.quotient));
    EXPECT_THAT(r, HoldsValue(c.remainder));
  }
}

// A divisor counts as zero after rounding, so 0.4 and -0.5 both divide by zero. NaN and infinity
// have no 32-bit value and are reported as overflow.
TEST(IntDivision, FaultsAreValues) {
  const struct {
    double dividend, divisor;
    Fault fault;
  } cases[] = {
      {5, 0.4, Fault::DivisionByZero},
      {5, -0.5, Fault::DivisionByZero},
      {5, 0, Fault::DivisionByZero},
      {2147483647.5, 1, Fault::Overflow},  // rounds to 2^31
      {-2147483648.6, 1, Fault::Overflow},
      {1, 3e9, Fault::Overflow},
      {3e9, 0, Fault::Overflow},  // the operands' range is checked before the divisor
      {-2147483648.0, -1, Fault::Overflow},
      {std::numeric_limits<double>::infinity(), 1, Fault::Overflow},
      {std::numeric_limits<double>::quiet_NaN(), 1, Fault::Overflow},
      {1, std::numeric_limits<double>::quiet_NaN(), Fault::Overflow},
  };
  for (const auto& c : cases) {
    const auto q = IntQuotient(c.dividend, c.divisor);
    const auto r = IntRemainder(c.dividend, c.divisor);
    EXPECT_THAT(q, IsFault(c.fault)) << c.dividend << " / " << c.divisor;
    // The remainder must meet the same fault as the quotient, even for -2147483648 / -1: the
    // remainder would be 0, but the quotient 2^31 does not fit 32 bits.
    EXPECT_THAT(r, IsFault(c.fault)) << c.dividend << " / " << c.divisor;
  }
}

TEST(RoundHalfEven, GoesToTheEvenNeighbourOnlyAtHalves) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.5000000001), 3);
  // This is the largest double below 0.5. Adding 0.5 and taking the floor would give 1, because
  // that sum rounds up to 1.0.
  EXPECT_EQ(RoundHalfEven(0.49999999999999994), 0);
  // 2^52 + 1 is odd and already whole; adding 0.5 to it would round to 2^52 + 2, so large values
  // must pass through unchanged.
  EXPECT_EQ(RoundHalfEven(4503599627370497.0), 4503599627370497.0);
}

}  // namespace
