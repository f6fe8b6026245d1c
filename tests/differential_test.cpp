// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The calculators against the step loops written out plainly, over random box texts of the
// lengths the boxes take. A fixed seed makes a failure repeat.
#include <gtest/gtest.h>

#include "tests/matchers.h"

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "calc/class_table.h"
#include "calc/climb.h"
#include "calc/exp_to_target.h"
#include "calc/hp_from_exp.h"
#include "calc/numeric.h"
#include "calc/point_exp.h"
#include "tests/outcome_printer.h"

using namespace orvane::calc;

namespace {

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

double RoundEven(double x) { return std::nearbyint(x); }  // the default mode rounds half to even

// Mode 1 as the game defines it.
std::pair<double, double> SpendLoop(double v, double r, int gain) {
  while (true) {
    const double cost = 500 * v;
    const double d = r - cost;
    if (d < 0) return {v, r};
    r = d;
    v = v + gain;
  }
}

// One mode 2 phase as the game defines it.
std::optional<double> TargetLoop(std::optional<double> need, double v, double t, int gain) {
  const double d = RoundEven(t - v);
  long long q = static_cast<long long>(d) / gain;
  if (static_cast<long long>(d) % gain != 0) ++q;
  for (; q != 0; --q) {
    need = need ? *need + 500 * v : 500 * v;
    v = v + gain;
  }
  return need;
}

std::optional<double> ClimbLoop(std::optional<double> total, double hp, long long steps) {
  for (long long i = 0; i < steps; ++i) {
    total = total ? *total + 500 * hp : 500 * hp;
    hp = hp + 50;
  }
  return total;
}

constexpr std::uint64_t kSeed = 20261222;

TEST(Differential, SpendingExperience) {
  std::mt19937_64 random(kSeed);
  for (int i = 0; i < 3000; ++i) {
    const bool fraction = i % 3 == 0;
    const double pure = Read(PlainDecimal(random, 7, fraction));
    const double experience = Read(PlainDecimal(random, 10, fraction));
    for (int gain : {50, 25}) {
      const auto [value, left] = SpendLoop(pure, experience, gain);
      const Checked<Reached> reached = Spend(pure, experience, gain);
      ASSERT_TRUE(reached.ok()) << pure << ", " << experience;
      ASSERT_EQ(reached.value(), (Reached{value, left})) << pure << ", " << experience;
    }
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

    const auto hp = CalcExpToTargetHp(current, target);
    ASSERT_TRUE(hp.ok());
    EXPECT_EQ(hp.value().assignments.at(0).text,
              NumberText(TargetLoop(std::nullopt, current, target, 50)))
        << current << " to " << target;

    const auto both = CalcExpToTargetHpMp(current, currentMp, target, targetMp);
    ASSERT_TRUE(both.ok());
    const auto afterHp = TargetLoop(std::nullopt, current, target, 50);
    EXPECT_EQ(both.value().assignments.at(0).text,
              NumberText(TargetLoop(afterHp, currentMp, targetMp, 25)))
        << current << " to " << target << ", " << currentMp << " to " << targetMp;
  }
}

// Long climbs whose every step rounds somewhere: fractions that doubles do not hold, halves,
// negative starts, exponent inputs of up to 86 million steps, needs past 2^53, and the MP phase
// after the HP phase. Each against the loop, bit for bit.
TEST(Differential, LongRoundingHeavyTargets) {
  const struct {
    double currentHp, targetHp, currentMp, targetMp;
  } cases[] = {
      {-483647, 2.147e9, -483647, 2.147e9},  // the most steps the boxes allow, both phases
      {0, 0, -483647, 2.147e9},              // the MP phase alone: a tie every other step
      {0.5, 2.1e9, 0, 0},                    // a half, HP
      {0, 0, 0.5, 2.1e9},                    // a half, MP
      {-9999.9, 9999999, -9999.9, 9999999},  // the longest plain decimals, fractional
      {0.1, 3e8, 0.3, 3e8},                  // fractions doubles do not hold
      {-999999.5, 1e9, -999.3, 1e9},         // negative starts through zero
      {123.456, 1.5e9, -77.7, 4e8},
      {1e6 + 0.1, 2e9, 1e7 + 0.3, 2e9},  // larger values, coarser grids
  };
  for (const auto& c : cases) {
    const auto afterHp = TargetLoop(std::nullopt, c.currentHp, c.targetHp, 50);
    const auto expected = TargetLoop(afterHp, c.currentMp, c.targetMp, 25);
    const Checked<Accumulator> hp = TargetPhase(std::nullopt, c.currentHp, c.targetHp, 50);
    ASSERT_TRUE(hp.ok()) << c.currentHp;
    EXPECT_EQ(hp.value(), afterHp) << c.currentHp << " to " << c.targetHp;
    const Checked<Accumulator> both = TargetPhase(hp.value(), c.currentMp, c.targetMp, 25);
    ASSERT_TRUE(both.ok()) << c.currentMp;
    EXPECT_EQ(both.value(), expected) << c.currentMp << " to " << c.targetMp;
  }
}

// Random climbs of up to a million steps from every kind of start, after every kind of need.
TEST(Differential, RandomClimbs) {
  std::mt19937_64 random(kSeed + 3);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 400; ++i) {
    const int gain = i % 2 ? 50 : 25;
    double start = 0;
    switch (i % 5) {
      case 0:
        start = std::round((unit(random) * 2 - 1) * 1e7);
        break;
      case 1:
        start = std::round((unit(random) * 2 - 1) * 1e7) / 10;
        break;
      case 2:
        start = std::round((unit(random) * 2 - 1) * 4e4) / 2;
        break;
      case 3:
        start = (unit(random) * 2 - 1) * 3e9;
        break;
      default:
        start = (unit(random) * 2 - 1) * std::ldexp(1.0, static_cast<int>(random() % 40));
    }
    Accumulator need;
    if (i % 3 == 1) need = std::round(unit(random) * 1e15);
    if (i % 3 == 2)
      need = (unit(random) * 2 - 1) * std::ldexp(1.0, static_cast<int>(random() % 70));
    const auto steps = static_cast<long long>(std::pow(10.0, unit(random) * 6));
    std::optional<double> expected = need;
    double v = start;
    for (long long k = 0; k < steps; ++k) {
      expected = expected ? *expected + 500 * v : 500 * v;
      v = v + gain;
    }
    const Checked<Accumulator> climbed = Climb(need, start, gain, steps);
    ASSERT_TRUE(climbed.ok());
    ASSERT_EQ(climbed.value(), expected) << "from " << start << ", " << steps << " steps, gain "
                                         << gain << ", need " << need.value_or(-0.0);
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
    const double hp =
        ClassBaseHp(classIndex) + (i % 3 == 0 ? 0.5 : 0) + static_cast<double>(random() % 9000000);

    const long long rounded = static_cast<long long>(RoundEven(unit));
    std::optional<double> total;
    for (long long c = 0; c < points / rounded; ++c) {
      total = ClimbLoop(total, hp, static_cast<long long>(6 * unit));
    }
    if (points % rounded != 0) total = ClimbLoop(total, hp, 6 * (points % rounded));

    const auto outcome = CalcPointExp(classIndex, hp, unit, current, target);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value(), (CalcOutcome{{}, {{Box::PointExp, NumberText(total)}}}))
        << "class " << classIndex << ", hp " << hp << ", unit " << unit;
  }
}

}  // namespace
