// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include "calc/checked.h"
#include "calc/numeric.h"
#include "calc/outcome.h"

namespace orvane::calc {

// Experience to raise pure HP, pure MP or both from their current values to targets.

// One phase: the steps from `current` toward `target` with the given gain, their costs added to
// `need`. The step count is the difference rounded half to even, divided by the gain and rounded
// up; a difference beyond 32 bits is an overflow.
Checked<Accumulator> TargetPhase(Accumulator need, double current, double target, int gain);

Checked<CalcOutcome> CalcExpToTargetHp(double currentHp, double targetHp);
Checked<CalcOutcome> CalcExpToTargetMp(double currentMp, double targetMp);
Checked<CalcOutcome> CalcExpToTargetHpMp(double currentHp, double currentMp, double targetHp,
                                         double targetMp);

}  // namespace orvane::calc
