// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include "calc/checked.h"
#include "calc/class_table.h"
#include "calc/outcome.h"

namespace orvane::calc {

// Experience to buy stat points from current to target values in chunks of `unit` points. A
// chunk of c points is priced as a climb of 300c pure HP (6c steps) from the entered pure HP.
Checked<CalcOutcome> CalcPointExp(int classIndex, double pureHp, double unit,
                                  const StatPoints& currentPoints, const StatPoints& targetPoints);

}  // namespace orvane::calc
