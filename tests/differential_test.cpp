// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The calculators against the step loops of tests/step_loops.h, with the overflow where a
// cost or a sum leaves the double range: named rows for the cases that once went wrong, and
// random inputs over the range the boxes can hold. Results are compared bit for bit, so a
// negative zero counts. A fixed seed makes a failure repeat.
#include <gtest/gtest.h>

#include "tests/matchers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "calc/class_table.h"
#include "calc/climb.h"
#include "calc/exp_to_target.h"
#include "calc/game_rules.h"
#include "calc/hp_from_exp.h"
#include "calc/numeric.h"
#include "calc/point_exp.h"
#include "tests/outcome_printer.h"
#include "tests/step_loops.h"

using namespace orvane::calc;
using namespace orvane::tests;

namespace {

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The calculator's result against the loop's: the same fault state first, then the same bits.
void ExpectSameAsLoop(const Checked<Accumulator>& got, const Loop& loop) {
  if (loop.overflow) {
    EXPECT_THAT(got, IsFault(Fault::Overflow));
    return;
  }
  ASSERT_THAT(got, HoldsValue(testing::_));
  ASSERT_EQ(got.value().has_value(), loop.need.has_value());
  if (loop.need) {
    EXPECT_EQ(Bits(*got.value()), Bits(*loop.need))
        << "got " << *got.value() << ", the loop gives " << *loop.need;
  }
}

Checked<Accumulator> BothPhases(double currentHp, double targetHp, double currentMp,
                                double targetMp) {
  const Checked<Accumulator> hp = TargetPhase(std::nullopt, currentHp, targetHp, 50);
  if (!hp.ok()) return hp;
  return TargetPhase(hp.value(), currentMp, targetMp, 25);
}

// A plain decimal that fits a box of `length` characters: an optional minus sign, digits, and
// sometimes a point with a fraction.
std::string PlainDecimal(std::mt19937_64& random, int length, bool fraction) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::string text;
  if (random() % 4 == 0) text += '-';
  const int room = length - static_cast<int>(text.size());
  const int digits = 1 + static_cast<int>(random() % room);
  const int point = fraction && digits >= 2 ? 1 + static_cast<int>(random() % (digits - 1)) : -1;
  for (int i = 0; i < digits; ++i) {
    if (i == point) text += '.';
    if (i == point || static_cast<int>(text.size()) < length)
      text += static_cast<char>('0' + digit(random));
  }
  return text.substr(0, length);
}

// Every plain decimal reads as a Number.
double Read(const std::string& text) {
  const Checked<double> read = ReadNumber(text);
  if (!read.ok()) {
    ADD_FAILURE() << text << " does not read";
    return 0;
  }
  return read.value();
}

constexpr std::uint64_t kSeed = 20261222;

// Each row once gave a wrong result, or guards a place where the fast ways are easy to get
// wrong. Current HP, target HP, current MP, target MP, as the combined button reads them.
TEST(Differential, RegressionsOfTheCombinedButton) {
  const struct {
    const char* name;
    double currentHp, targetHp, currentMp, targetMp;
    const char* shown;  // the box's text, or nullptr for the overflow notice
  } rows[] = {
      {"the closed form's lowest point", -1e9, 1e9, 0, 0, "-500158842088"},
      {"a negative need's parity in a run of ties", -2e8, 850000, -300000, -729,
       "-1.99997337794951E+17"},
      {"the most steps the boxes allow, both phases", -483647, 2.147e9, -483647, 2.147e9, nullptr},
      {"the MP phase alone, a tie every other step", 0, 0, -483647, 2.147e9, nullptr},
      {"a half, HP", 0.5, 2.1e9, 0, 0, nullptr},
      {"a half, MP", 0, 0, 0.5, 2.1e9, nullptr},
      {"the longest plain decimals, fractional", -9999.9, 9999999, -9999.9, 9999999, nullptr},
      {"fractions doubles do not hold", 0.1, 3e8, 0.3, 3e8, nullptr},
      {"negative starts through zero", -999999.5, 1e9, -999.3, 1e9, nullptr},
      {"mixed fractions", 123.456, 1.5e9, -77.7, 4e8, nullptr},
      {"larger values, coarser grids", 1e6 + 0.1, 2e9, 1e7 + 0.3, 2e9, nullptr},
      {"starts past 2^46, where a run's cost grid is coarse", 99997e9, 99999e9, 49999e9, 50001e9,
       nullptr},
      {"a start past 2^53", 1e16, 1e16 + 2e9, 0, 0, nullptr},
      // Seven-character texts past 2^46: the costs an odd number of their grid points apart
      // (HP), or half a grid point off every other step (MP).
      {"HP past 2^46, the costs an odd number of grid points apart", 99997e9, 99999e9, 0, 0,
       nullptr},
      {"MP past 2^46, every other cost a tie", 0, 0, 99997e9, 99999e9, nullptr},
      {"MP past 2^47, costs every other step a tie that goes up and down in turn", 0, 0, 15e13,
       1500001e8, nullptr},
      {"HP past 2^54, the gain rounded to 48 by v's grid", 2e16, 20000001e9, 0, 0, nullptr},
      {"the climb by runs, through zero", -1407e8, -139e9, -4e8, 4.04e8, nullptr},
      {"a need that leaves the double range", 1e300, 1e300 + 3e8, 0, 0, nullptr},
      // MP from below -2^53 up across it, where the gain stops being rounded by v's grid.
      {"MP across -2^53, 184,630 steps", 0, 0, -9007199256415174, -9007199251799425,
       "-8.31499599148163E+23"},
      {"MP across -2^53 from a tie of the gain", 0, 0, -9007199254865408, -9007199254660134,
       "-3.69790565404431E+22"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Loop loop = BothLoop(row.currentHp, row.targetHp, row.currentMp, row.targetMp);
    ExpectSameAsLoop(BothPhases(row.currentHp, row.targetHp, row.currentMp, row.targetMp), loop);
    if (row.shown != nullptr) {
      ASSERT_FALSE(loop.overflow);
      EXPECT_EQ(NumberText(loop.need), row.shown);
    }
  }
}

TEST(Differential, RegressionsOfOneClimb) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  const struct {
    const char* name;
    std::optional<double> need;
    double start;
    int gain;
    long long steps;
  } rows[] = {
      {"one step from a negative zero keeps its sign", std::nullopt, -0.0, 50, 1},
      {"one step from a negative zero onto a negative zero", -0.0, -0.0, 25, 1},
      {"a negative zero start with a need", 7.0, -0.0, 50, 1},
      {"a short climb that overflows in its last step", kLargest / 2, 1e305, 50, 3},
      {"a long climb whose first cost overflows", std::nullopt, 1e306, 50, 5000},
      {"a long climb from a zero need whose first cost overflows", 0.0, 1e306, 50, 5000},
      {"a long climb whose every cost overflows", 1.0, 1e306, 25, 2000},
      {"a plain batch that overflows at its end, the climb's last", std::nullopt, 3.5e302, 50,
       1200},
      {"a plain batch that overflows inside", kLargest * 0.999, 1e302, 50, 100000},
      {"a negative sum overflows", -kLargest / 2, -1e305, 25, 2000},
      {"a whole-number climb beyond the closed form's reach", std::nullopt, 0x1p60, 50, 3000000},
      // Costs on a grid of 4 (MP) or 8 (HP), each exactly halfway between two grid points: the
      // step of 500 x gain is an odd number of grid points, so the ties go up and down in turn
      // and the costs are no arithmetic progression.
      {"MP costs on a grid the step does not divide evenly", std::nullopt, 4e13 + 0.5, 25, 100000},
      {"HP costs on a grid the step does not divide evenly", std::nullopt, 8e13 + 1, 50, 100000},
      {"MP costs on such a grid after a need", 1e17, -4e13 - 0.5, 25, 100000},
      {"a value that leaves its binade just after a run's last step", 1.0167181247386635e+17,
       2147274347.9999998, 50, 4188},
      {"a need whose magnitude falls to its binade's lower end", -9.4447329658975751e+21, 66676.5,
       50, 5121},
      {"a need far larger than its costs' grid", 1e30, 0.001, 25, 5000},
      {"a value whose grid rounds the gain, past 2^56", std::nullopt, 0x1p56 + 16, 50, 200000},
      {"a value whose grid halves the gain's ties, past 2^54", 1e25, 0x1p54 + 4, 50, 200000},
      {"a value that no longer moves, past 2^59", -1e35, 0x1p59 + 128, 50, 300000},
      {"a value that no longer moves, MP, past 2^58", 1e30, -0x1p58 - 64, 25, 300000},
      {"costs below a quarter of need's grid, rising to it", -1e36, 0x1p55, 50, 400000},
      // Costs of 2^69 against need's grid of 2^70 just above 2^122: below half the grid, but
      // need + cost still rounds up once need's grid halves below its binade, so a still run
      // may take only costs below a quarter of it.
      {"falling costs under half of need's grid but not a quarter, HP", 0x1p122, -0x1p60, 50, 1000},
      {"falling costs under half of need's grid but not a quarter, MP", 0x1p122, -0x1p60, 25, 1000},
      // Rising toward zero across -2^53 (MP) or -2^54 (HP), where v's grid halves: past the
      // edge v takes odd values, whose costs lie on a grid half as fine as the run began on.
      {"MP rising across -2^53 into a finer grid", -0x1p80, -0x1p53, 25, 20000},
      {"MP rising across -2^53, from a tie of the gain", std::nullopt, -0x1.0000000002231p+53, 25,
       1500},
      {"HP rising across -2^54 into a finer grid", -0x1p80, -0x1.0000000000ea1p+54, 50, 39996},
      // v + gain == v, and 500 v rounded inexactly onto the power of two 2^68.
      {"a value that no longer moves, its cost rounded onto a power of two", std::nullopt,
       295147905179352832, 25, 85'899'344},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectSameAsLoop(Climb(row.need, row.start, row.gain, row.steps),
                     ClimbLoop(row.need, row.start, row.gain, row.steps));
  }
}

// The text a user once saw as "i.f": stat points whose climb leaves the double range.
TEST(Differential, RegressionStatPointsThatOverflowShowTheOverflow) {
  const StatPoints current{};
  const StatPoints target{200, 0, 0, 0, 0};
  EXPECT_THAT(CalcPointExp(0, 3.5e302, 200, current, target), IsFault(Fault::Overflow));
}

// Spendings whose runs once went wrong: the loop's own numbers. Where the loop takes billions of
// steps they are written out (the first from the loop itself, 8,944,271,910 steps; the others
// as the program gives them today, each checked against the loop where it ends in time).
TEST(Differential, RegressionsOfSpending) {
  const struct {
    const char* name;
    double pure, experience;
    int gain;
    double value, left;
  } rows[] = {
      // A run that moves v but not what is left is no endless one: the give-up must not take it.
      {"v moves, what is left stays, HP from 1", 1, 1e24, 50, 447213595501, 107176180991428},
      {"v moves, what is left stays, MP from a half", 0.5, 3e25, 25, 1732050807575.5,
       213738815994214},
      {"v moves, what is left stays, HP past 1e30", 1, 1e30, 50, 447213612947501,
       18872858928221216},
      // Less than nothing left: the first step is not covered, so the loop takes none.
      {"a steady run with less than nothing left, HP", 1e6, -1e22, 50, 1e6, -1e22},
      {"a steady run with less than nothing left, MP", 1e6, -1e22, 25, 1e6, -1e22},
      {"a still run with less than nothing left, HP", 1e6, -1e30, 50, 1e6, -1e30},
      {"a still run with less than nothing left, MP", 1e6, -1e30, 25, 1e6, -1e30},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THAT(Spend(row.pure, row.experience, row.gain),
                HoldsValue(SameBitsAs(Reached{row.value, row.left})));
    if (row.experience < 0) {
      const Spending loop = SpendLoop(row.pure, row.experience, row.gain);
      EXPECT_FALSE(loop.overflow);
      EXPECT_TRUE(SameBits(loop.value, row.value) && SameBits(loop.left, row.left));
    }
  }
}

// Mode 1 against its loop, HP and MP, bit for bit.
void ExpectSpendingAsLoop(double pure, double experience) {
  for (int gain : {50, 25}) {
    SCOPED_TRACE(testing::Message() << pure << ", " << experience << ", gain " << gain);
    const Spending loop = SpendLoop(pure, experience, gain);
    ASSERT_FALSE(loop.overflow);
    const Checked<Reached> reached = Spend(pure, experience, gain);
    ASSERT_THAT(reached, HoldsValue(testing::_));
    EXPECT_EQ(Bits(reached.value().value), Bits(loop.value));
    EXPECT_EQ(Bits(reached.value().left), Bits(loop.left));
  }
}

// Experience at and just below a power of two: the largest double of a binade, whose grid is
// twice as coarse as the next binade's. Up to 2^64 the loop itself is the check. Beyond, where
// the loop would take 10^12 steps and more, the rows hold what the program gives, which matched
// the loop in a quarter of a million random climbs and spendings near powers of two; they once
// took seconds to minutes each.
TEST(Differential, SpendingFromPowersOfTwo) {
  for (const int exponent : {63, 64}) {
    const double power = std::ldexp(1.0, exponent);
    for (const double experience : {power, std::nextafter(power, 0.0)}) {
      ExpectSpendingAsLoop(1, experience);
    }
  }
  const struct {
    int exponent;
    double pure;
    int gain;
    double value, left;
  } rows[] = {
      {85, 1, 50, 2781568846101, 407674712156416},
      {85, 3, 25, 1966866193403, 787823959702768},
      {90, 1, 50, 15734929547351, 512133298952588},
      {90, 3, 25, 11126275384853, 3337861905256356},
      {95, 1, 50, 89010203148351, 25071326269772752},
      {95, 3, 25, 62939718286878, 7107353336323500},
      {100, 1, 50, 503517748554351, 1.8810714280305392e+17},
      {100, 3, 25, 356040832038578, 1.0769107341312285e+17},
      {105, 1, 50, 2848328682774701, 1.8038075661727155e+17},
      {105, 3, 25, 2014071349019378, 5.957353903975488e+17},
      {108, 1, 50, 8056293777512451, 3.6138563756069427e+18},
      {108, 3, 25, 5696653876549903, 1.9574431096520335e+18},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "just below 2^" << row.exponent << ", gain " << row.gain);
    const double experience = std::nextafter(std::ldexp(1.0, row.exponent), 0.0);
    EXPECT_THAT(Spend(row.pure, experience, row.gain),
                HoldsValue(SameBitsAs(Reached{row.value, row.left})));
  }
}

TEST(Differential, SpendingExperience) {
  std::mt19937_64 random(kSeed);
  for (int i = 0; i < 3000; ++i) {
    const bool fraction = i % 3 == 0;
    const double pure = Read(PlainDecimal(random, 7, fraction));
    const double experience = Read(PlainDecimal(random, 10, fraction));
    ExpectSpendingAsLoop(pure, experience);
  }
}

// Spending typed with exponents: experience up to 10^17 and past 2^53, the pure value a whole
// number, a half or a tenth, both signs; up to a few million steps, more than any bound on the
// loop would have allowed.
TEST(Differential, SpendingPastTheClosedForm) {
  std::mt19937_64 random(kSeed + 4);
  for (int i = 0; i < 120; ++i) {
    const double mantissa = 1 + static_cast<double>(random() % 999);
    const double experience = mantissa * std::pow(10.0, 10 + static_cast<int>(random() % 6));
    double pure = static_cast<double>(random() % 2000001) - 1000000;
    if (i % 3 == 1) pure += 0.5;
    if (i % 3 == 2) pure = std::nearbyint(pure * 10) / 100;
    ExpectSpendingAsLoop(pure, experience);
  }
}

TEST(Differential, ExperienceToTargets) {
  std::mt19937_64 random(kSeed + 1);
  for (int i = 0; i < 3000; ++i) {
    const bool fraction = i % 3 == 0;
    double current = Read(PlainDecimal(random, 7, fraction));
    double target = Read(PlainDecimal(random, 7, fraction));
    if (current > target) std::swap(current, target);
    const double currentMp = Read(PlainDecimal(random, 7, fraction));
    const double targetMp = std::max(currentMp, Read(PlainDecimal(random, 7, fraction)));
    SCOPED_TRACE(testing::Message()
                 << current << " to " << target << ", " << currentMp << " to " << targetMp);
    ExpectSameAsLoop(TargetPhase(std::nullopt, current, target, 50),
                     TargetLoop(std::nullopt, current, target, 50));
    ExpectSameAsLoop(BothPhases(current, target, currentMp, targetMp),
                     BothLoop(current, target, currentMp, targetMp));
  }
}

// A start from anywhere a box's text can reach: whole numbers and halves of every size up to
// 2^62, fractions, values past 2^53, negative values through zero, and the neighbourhood of the
// double range's end, where the climb overflows.
double RandomStart(std::mt19937_64& random, int kind) {
  std::uniform_real_distribution<double> unit(0, 1);
  const double sign = random() % 3 == 0 ? -1 : 1;
  const auto power = [&](int most) { return std::ldexp(1.0, static_cast<int>(random() % most)); };
  switch (kind) {
    case 0:  // whole numbers, as typed, most of them from 2^39 to past 2^53
      return sign * std::round(unit(random) *
                               (random() % 4 ? std::ldexp(1.0, 40 + static_cast<int>(random() % 16))
                                             : power(63)));
    case 1:  // halves, most of them from 2^39 up
      return sign *
             (std::round(unit(random) * (random() % 4
                                             ? std::ldexp(1.0, 40 + static_cast<int>(random() % 12))
                                             : power(50))) +
              0.5);
    case 2:  // tenths
      return sign * std::round(unit(random) * 1e8) / 10;
    case 3:  // any double of any size
      return sign * unit(random) * power(1024);
    case 4:  // negative starts that climb through zero
      return -std::round(unit(random) * 1e6) / (1 + static_cast<int>(random() % 4));
    default:  // near the end of the double range
      return sign * unit(random) * std::ldexp(1.0, 990 + static_cast<int>(random() % 33));
  }
}

// No need, a whole one, or any double of any size, by turns.
std::optional<double> RandomNeed(std::mt19937_64& random, int i) {
  std::uniform_real_distribution<double> unit(0, 1);
  if (i % 3 == 1) return std::round(unit(random) * 1e15);
  if (i % 3 == 2) {
    return (unit(random) * 2 - 1) * std::ldexp(1.0, static_cast<int>(random() % 1024));
  }
  return std::nullopt;
}

// Random climbs of up to a million steps from every kind of start, after every kind of need.
TEST(Differential, RandomClimbs) {
  std::mt19937_64 random(kSeed + 3);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 600; ++i) {
    const int gain = i % 2 ? 50 : 25;
    const double start = RandomStart(random, i % 6);
    const std::optional<double> need = RandomNeed(random, i);
    const auto steps = static_cast<long long>(std::pow(10.0, unit(random) * 6));
    SCOPED_TRACE(testing::Message() << "from " << start << ", " << steps << " steps, gain " << gain
                                    << ", need " << need.value_or(-0.0));
    ExpectSameAsLoop(Climb(need, start, gain, steps), ClimbLoop(need, start, gain, steps));
  }
}

// The climbs hold to the loop at any rule, not only the game's: other costs per point, odd and
// even, a power of two among them, and other gains, each against the loop at the same rule.
TEST(Differential, ClimbsAndSpendingsAtOtherRules) {
  std::mt19937_64 random(kSeed + 7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const int cost : {250, 300, 512, 999, 1000}) {
    for (const int gain : {1, 3, 25, 50, 64}) {
      for (int i = 0; i < 120; ++i) {
        const double start = RandomStart(random, i % 6);
        const std::optional<double> need = RandomNeed(random, i);
        const auto steps = static_cast<long long>(std::pow(10.0, unit(random) * 5));
        SCOPED_TRACE(testing::Message()
                     << "cost " << cost << ", gain " << gain << ": from " << start << ", " << steps
                     << " steps, need " << need.value_or(-0.0));
        ExpectSameAsLoop(Climb(need, start, gain, steps, cost),
                         ClimbLoop(need, start, gain, steps, cost));
      }
      for (int i = 0; i < 40; ++i) {
        const double pure = RandomStart(random, i % 5);
        const double experience = std::ldexp(unit(random), static_cast<int>(random() % 90));
        const Spending loop = SpendLoop(pure, experience, gain, 2'000'000, cost);
        if (loop.unfinished) continue;
        SCOPED_TRACE(testing::Message() << "cost " << cost << ", gain " << gain << ": spending "
                                        << experience << " from " << pure);
        const Checked<Reached> reached = Spend(pure, experience, gain, cost);
        if (loop.overflow) {
          EXPECT_THAT(reached, IsFault(Fault::Overflow));
          continue;
        }
        ASSERT_THAT(reached, HoldsValue(testing::_));
        EXPECT_EQ(Bits(reached.value().value), Bits(loop.value));
        EXPECT_EQ(Bits(reached.value().left), Bits(loop.left));
      }
    }
  }
}

// Climbs whose value, cost or need leaves its binade a few hundred steps in, where the runs end:
// values just below a power of two or just below one of the costs' (2^k / the cost per point), and
// negative ones just beyond them, rising toward zero; whole numbers, halves, quarters and tenths;
// with no need, a need just short of a power of two, and a large negative need.
TEST(Differential, ClimbsAcrossBinadeEdges) {
  for (int gain : {25, 50}) {
    for (int k = 12; k <= 62; ++k) {
      for (double edge : {std::ldexp(1.0, k), std::ldexp(1.0, k + 9) / kCostPerPoint}) {
        for (double fraction : {0.0, 0.5, 0.25, 0.1}) {
          for (long long within : {300LL, 1000LL, 1001LL}) {
            for (double start :
                 {edge - gain * within - fraction, -edge - gain * within + fraction}) {
              const double cost = kCostPerPoint * start;
              for (int needKind = 0; needKind < 3; ++needKind) {
                std::optional<double> need;
                if (needKind == 1) {
                  need = std::ldexp(1.0, std::ilogb(std::fabs(cost) * 400) + 1) - cost * 400;
                }
                if (needKind == 2) need = -std::ldexp(1.0, 60) + 12345;
                const long long steps = within + 700;
                SCOPED_TRACE(testing::Message() << "from " << start << ", gain " << gain
                                                << ", need " << need.value_or(-0.0));
                ExpectSameAsLoop(Climb(need, start, gain, steps),
                                 ClimbLoop(need, start, gain, steps));
              }
            }
          }
        }
      }
    }
  }
}

TEST(Differential, StatPointPurchase) {
  std::mt19937_64 random(kSeed + 2);
  for (int i = 0; i < 2000; ++i) {
    const int classIndex = static_cast<int>(random() % 5);
    StatPoints current{};
    StatPoints target{};
    int points = 0;
    for (int s = 0; s < kStatCount; ++s) {
      const int cap = ClassStatCap(classIndex, static_cast<Stat>(s));
      current[s] = static_cast<std::uint8_t>(random() % (cap + 1));
      target[s] = static_cast<std::uint8_t>(current[s] + random() % (cap - current[s] + 1));
      points += target[s] - current[s];
    }
    // Whole units and halves, the units whose chunks have whole steps.
    const double unit =
        i % 2 ? static_cast<double>(1 + random() % 40) : static_cast<double>(2 + random() % 79) / 2;
    // Pure HP from the class's base up to the largest a box can hold, overflow included.
    const double hp = i % 4 == 3 ? std::ldexp(1.0, 40 + static_cast<int>(random() % 984))
                                 : ClassBaseHp(classIndex) + (i % 3 == 0 ? 0.5 : 0) +
                                       static_cast<double>(random() % 9000000);
    SCOPED_TRACE(testing::Message() << "class " << classIndex << ", hp " << hp << ", unit " << unit
                                    << ", points " << points);

    const auto rounded = static_cast<long long>(std::nearbyint(unit));
    Loop total;
    for (long long c = 0; c < points / rounded && !total.overflow; ++c) {
      total = ClimbLoop(total.need, hp, 50, static_cast<long long>(6 * unit));
    }
    if (points % rounded != 0 && !total.overflow) {
      total = ClimbLoop(total.need, hp, 50, 6 * (points % rounded));
    }

    const auto outcome = CalcPointExp(classIndex, hp, unit, current, target);
    if (total.overflow) {
      EXPECT_THAT(outcome, IsFault(Fault::Overflow));
    } else {
      EXPECT_THAT(
          outcome,
          HoldsValue(CalcOutcome{.assignments = {{Box::PointExp, NumberText(total.need)}}}));
    }
  }
}

}  // namespace
