// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <array>
#include <cstdint>

namespace orvane::calc {

// The five second classes of the two ability panels and their ability-experience curves.

struct SecondClass {
  std::uint8_t index;   // the value of the selected second class, 1..5: its options' id
  const char* caption;  // shown on both of its option buttons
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
    {1, "검투사", 321, 0},
    {2, "궁사", 318, 1},
    {3, "소환사", 300, 0},
    {4, "바드", 309, 1},
    {5, "수인", 306, 1},
}};

// The row with this index, or nullptr (0, nothing chosen yet, included).
const SecondClass* FindSecondClass(int index);

// cubicCoef n^3 + squareCoef n^2 + linearCoef n: a whole number, exact for n in -1..255.
double AbilityCubic(const SecondClass& row, int n);

// The experience levels 1..n take together.
double CumulativeAbilityExp(const SecondClass& row, int n);

}  // namespace orvane::calc
