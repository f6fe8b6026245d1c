// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <array>
#include <cstdint>

namespace orvane::calc {

// The five second classes of the two ability panels and their ability-experience curves.

struct SecondClass {
  std::uint8_t index;  // the value of the selected second class, 1..5: its options' id
  double cubicCoef;
  int correction;  // 0 or 1

  // The curve's other coefficients follow from the cubic one; odd cubic coefficients give
  // halves, which doubles hold exactly.
  constexpr double squareCoef() const { return 1.5 * cubicCoef; }
  constexpr double linearCoef() const { return 0.5 * cubicCoef; }
  // Level 1 keeps its own figure: the curve's difference would be one more for some classes.
  constexpr double firstLevelExp() const { return 3 * cubicCoef - correction; }
};

inline constexpr std::array<SecondClass, 5> kSecondClasses{{
    {1, 321, 0},  // 검투사, gladiator
    {2, 318, 1},  // 궁사, archer
    {3, 300, 0},  // 소환사, summoner
    {4, 309, 1},  // 바드, bard
    {5, 306, 1},  // 수인, druid
}};

// The row with this index, or nullptr (0, nothing chosen yet, included).
const SecondClass* FindSecondClass(int index);

// cubicCoef n^3 + squareCoef n^2 + linearCoef n: a whole number, exact for n in -1..255.
double AbilityCubic(const SecondClass& row, int n);

// The experience levels 1..n take together.
double CumulativeAbilityExp(const SecondClass& row, int n);

}  // namespace orvane::calc
