// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvane::calc {

// The boxes, labels and buttons the calculators read or write, by meaning. The window binds
// each to its control once, in its layout tables; the calculators never see a control's name.

// Text boxes, grouped by mode.
enum class Box : std::uint8_t {
  // Mode 1: HP and MP from current experience.
  Hp,
  Mp,
  CurrentExp,
  LaterHp,
  LaterMp,
  LeftExp,
  // Mode 2: experience to target HP and MP.
  CurrentHp,
  CurrentMp,
  TargetHp,
  TargetMp,
  NeededExp,
  // Mode 3: stat points, in the order of Stat.
  PointUnit,
  CurrentStr,
  CurrentInt,
  CurrentWis,
  CurrentCon,
  CurrentDex,
  TargetStr,
  TargetInt,
  TargetWis,
  TargetCon,
  TargetDex,
  PointHp,
  PointExp,
  // Mode 4: one ability level.
  AbilityLevel,
  AbilityExp,
  // Mode 5: ability experience to a target level.
  CurrentLevel,
  TargetLevel,
  HadAexp,
  NeededAexp,
};
inline constexpr std::size_t kBoxCount = 30;

// Labels whose caption a calculator changes.
enum class Caption : std::uint8_t {
  LeftExp,  // the label of the experience left over in mode 1: "(H)" or "(M)"
};
inline constexpr std::size_t kCaptionCount = 1;

// The calculate buttons, in mode order.
enum class Button : std::uint8_t {
  HpFromExp,
  MpFromExp,
  ExpToTargetHp,
  ExpToTargetMp,
  ExpToTargetHpMp,
  PointExp,
  AbilityExp,
  AexpToTarget,
};
inline constexpr std::size_t kButtonCount = 8;

// The groups of option buttons; an option's id in its group is the class index it chooses.
enum class OptionGroup : std::uint8_t {
  Class,               // mode 3: the character class, 0..4
  AbilitySecondClass,  // mode 4: the second class, 1..5
  AexpSecondClass,     // mode 5: the second class, 1..5
};
inline constexpr std::size_t kOptionGroupCount = 3;

template <typename Id>
constexpr std::size_t Index(Id id) {
  return static_cast<std::size_t>(id);
}

}  // namespace orvane::calc
