// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

namespace orvane::calc {

// The game's growth rules, which every calculator shares.

// One step raises pure HP by 50 or pure MP by 25 ...
inline constexpr int kHpGain = 50;
inline constexpr int kMpGain = 25;
// ... and costs this much experience for every point of the pure value before the step.
inline constexpr int kCostPerPoint = 500;
// A stat point is priced as 300 pure HP: six HP steps.
inline constexpr int kHpPerStatPoint = 300;
inline constexpr int kStepsPerStatPoint = kHpPerStatPoint / kHpGain;

}  // namespace orvane::calc
