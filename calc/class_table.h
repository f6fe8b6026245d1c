// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <array>
#include <cstdint>

namespace orvane::calc {

// The five character classes of the stat-point panel.

enum class Stat { Str, Int, Wis, Con, Dex };  // always in this order
inline constexpr int kStatCount = 5;

using StatPoints = std::array<std::uint8_t, kStatCount>;  // indexed by Stat

// A class is chosen by its index, 0..4, the id of its option button.
struct CharacterClass {
  int baseHp;       // filled into the HP box; the lowest pure HP accepted
  StatPoints caps;  // the highest value of each stat
};

inline constexpr std::array<CharacterClass, 5> kCharacterClasses{{
    {17000, {215, 100, 100, 180, 150}},  // 전사, warrior
    {13000, {180, 100, 100, 150, 215}},  // 도적, rogue
    {12000, {100, 215, 180, 150, 100}},  // 마법사, wizard
    {13000, {100, 180, 215, 150, 100}},  // 성직자, priest
    {16000, {180, 150, 100, 215, 100}},  // 무도가, monk
}};

// Callers pass class indices 0..4 only.
int ClassBaseHp(int classIndex);

// The highest value of a stat for the class; current and target values alike.
std::uint8_t ClassStatCap(int classIndex, Stat stat);

}  // namespace orvane::calc
