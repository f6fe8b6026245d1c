// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include "calc/checked.h"
#include "calc/class_table.h"
#include "calc/outcome.h"

namespace orvane::calc {

// Experience to buy stat points from current to target values in chunks of `unit` points, each
// priced as a climb from the entered pure HP. The number of full chunks is counted with the
// unit rounded to a whole number, as integer division rounds it; each full chunk then climbs
// 6 x unit steps (300 x unit pure HP) with the unit as typed, and the points left over climb
// 6 steps each.
Checked<CalcOutcome> CalcPointExp(int classIndex, double pureHp, double unit,
                                  const StatPoints& currentPoints, const StatPoints& targetPoints);

}  // namespace orvane::calc
