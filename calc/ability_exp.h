// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdint>

#include "calc/outcome.h"

namespace orvane::calc {

// The experience one ability level of the chosen second class needs; "0" when none is chosen.
// Always exactly one assignment, never a notice.
CalcOutcome CalcAbilityExp(std::uint8_t level, std::uint8_t secondClass);

}  // namespace orvane::calc
