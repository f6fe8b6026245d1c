#pragma once

#include <array>
#include <cstdint>

// The five character classes of the stat-point panel.

enum class Stat { Str, Int, Wis, Con, Dex };  // always in this order
inline constexpr int kStatCount = 5;

enum class PointKind { Current, Target };

using StatPoints = std::array<std::uint8_t, kStatCount>;  // indexed by Stat

struct CharacterClass {
  int index;
  const char* option;   // the option button that chooses it
  const char* caption;  // the option button's caption
  int baseHp;           // filled into the HP box; the lowest pure HP accepted
  StatPoints caps;      // the highest value of each stat
};

inline constexpr std::array<CharacterClass, 5> kCharacterClasses{{
    {0, "opt_point_warrior", "전사", 17000, {215, 100, 100, 180, 150}},
    {1, "opt_point_rogue", "도적", 13000, {180, 100, 100, 150, 215}},
    {2, "opt_point_wizard", "마법사", 12000, {100, 215, 180, 150, 100}},
    {3, "opt_point_priest", "성직자", 13000, {100, 180, 215, 150, 100}},
    {4, "opt_point_monk", "무도가", 16000, {180, 150, 100, 215, 100}},
}};

// Callers pass class indices 0..4 only.
int ClassBaseHp(int classIndex);

// Current and target values are held to the same caps.
std::uint8_t ClassStatCap(PointKind kind, int classIndex, Stat stat);
