// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdint>

#include "calc/outcome.h"

namespace orvane::calc {

// The ability experience still needed to reach a target level: exactly one notice, or exactly
// one assignment. Levels 1..98 are accepted and the target must lie above the current level.
CalcOutcome CalcAexpToTarget(std::uint8_t currentLevel, std::uint8_t targetLevel, double aexp,
                             std::uint8_t secondClass);

}  // namespace orvane::calc
