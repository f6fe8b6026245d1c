// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/second_class_table.h"

namespace orvane::calc {

// Looks a class's row up by linear scan and evaluates its experience curve, so check for nullptr
// before passing the row on.
const SecondClass* FindSecondClass(int index) {
  for (const SecondClass& row : kSecondClasses) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

double AbilityCubic(const SecondClass& row, int n) {
  const double x = n;
  return row.cubicCoef * x * x * x + row.squareCoef() * x * x + row.linearCoef() * x;
}

// The correction comes off the total once: row 2 at n = 1 gives 954 - 1 = 953.
double CumulativeAbilityExp(const SecondClass& row, int n) {
  return AbilityCubic(row, n) - row.correction;
}

}  // namespace orvane::calc
