#pragma once

#include <array>
#include <cstdint>

// The five second classes of the two ability panels and their ability-experience curves.

struct SecondClass {
  std::uint8_t index;         // the value of the selected second class, 1..5
  const char* caption;        // shown on both of its option buttons
  const char* abilityOption;  // its option button on the ability panel
  const char* aexpOption;     // its option button on the A.EXP panel
  double cubicCoef;
  double squareCoef;  // 1.5 x cubicCoef: a half for odd cubic coefficients
  double linearCoef;  // 0.5 x cubicCoef
  int correction;     // 0 or 1
  int firstLevelExp;  // 3 x cubicCoef - correction, kept as given
};

inline constexpr std::array<SecondClass, 5> kSecondClasses{{
    {1, "검투사", "opt_ability_gradiator", "opt_AEXP_검투사", 321, 481.5, 160.5, 0, 963},
    {2, "궁사", "opt_ability_archer", "opt_AEXP_궁사", 318, 477, 159, 1, 953},
    {3, "소환사", "opt_ability_summoner", "opt_AEXP_소환사", 300, 450, 150, 0, 900},
    {4, "바드", "opt_ability_bard", "opt_AEXP_바드", 309, 463.5, 154.5, 1, 926},
    {5, "수인", "opt_ability_druid", "opt_AEXP_수인", 306, 459, 153, 1, 917},
}};

// The row with this index, or nullptr (0, nothing chosen yet, included).
const SecondClass* FindSecondClass(int index);

// cubicCoef n^3 + squareCoef n^2 + linearCoef n: a whole number, exact for n in -1..255.
double AbilityCubic(const SecondClass& row, int n);

// The experience levels 1..n take together.
double CumulativeAbilityExp(const SecondClass& row, int n);
