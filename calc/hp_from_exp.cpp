// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/hp_from_exp.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "calc/climb_by_runs.h"
#include "calc/game_rules.h"
#include "calc/numeric.h"
#include "calc/step_cost.h"

namespace orvane::calc {

namespace {

struct PureKind {
  int gain;
  Box reachedBox;
  Box emptiedBox;
  const char* leftCaption;
};

constexpr PureKind kHp{kHpGain, Box::LaterHp, Box::LaterMp, "남은경험치(H)"};
constexpr PureKind kMp{kMpGain, Box::LaterMp, Box::LaterHp, "남은경험치(M)"};

// The loop stops at the first k >= 1 with StepCost(k) > e. StepCost is convex with StepCost(0)
// = 0, so once the first step is affordable the affordable counts form one run starting at 1,
// and the answer is its last count, found by bisection on the rising side.
std::optional<Reached> SpendInClosedForm(double pure, double experience, int gain, int perPoint) {
  if (!IsExactWhole(pure) || !IsExactWhole(experience)) return std::nullopt;
  if (IsNegativeZero(pure) || IsNegativeZero(experience)) return std::nullopt;
  const auto h = static_cast<Wide>(pure);
  const auto e = static_cast<Wide>(experience);
  const auto cost = [&](Wide k) { return StepCost(h, gain, k, perPoint); };

  const Wide vertex = LowestCostSteps(h, gain);
  Wide n = 0;
  if (cost(1) <= e) {
    Wide low = std::max(Wide{1}, vertex);  // affordable: the totals fall until here
    Wide stride = 1;
    while (cost(low + stride) <= e) stride *= 2;
    Wide high = low + stride;  // not affordable
    while (high - low > 1) {
      const Wide middle = low + (high - low) / 2;
      (cost(middle) <= e ? low : high) = middle;
    }
    n = low;
  }

  // Every value the loop meets must be exact: the pure values, their costs, and the remaining
  // experience e - StepCost(k) for k = 0..n+1, which is concave in k.
  if (!IsExactWhole(h + gain * n) || !IsExactWhole(perPoint * h) ||
      !IsExactWhole(perPoint * (h + gain * n))) {
    return std::nullopt;
  }
  for (Wide k : {Wide{0}, n + 1, vertex, vertex + 1}) {
    if (k <= n + 1 && !IsExactWhole(e - cost(k))) return std::nullopt;
  }
  return Reached{.value = static_cast<double>(h + gain * n),
                 .left = static_cast<double>(e - cost(n))};
}

Checked<CalcOutcome> SpendOutcome(double pure, double experience, const PureKind& kind) {
  const Checked<Reached> reached = Spend(pure, experience, kind.gain);
  if (!reached.ok()) return reached.fault();
  return CalcOutcome{.assignments = {{kind.reachedBox, NumberText(reached.value().value)},
                                     {Box::LeftExp, NumberText(reached.value().left)},
                                     {kind.emptiedBox, ""},
                                     {Caption::LeftExp, kind.leftCaption}}};
}

}  // namespace

Checked<Reached> Spend(double pure, double experience, int gain, int cost) {
  if (const auto exact = SpendInClosedForm(pure, experience, gain, cost)) return *exact;
  return SpendByRuns(pure, experience, gain, cost);
}

Checked<CalcOutcome> CalcHpFromExp(double pureHp, double experience) {
  return SpendOutcome(pureHp, experience, kHp);
}

Checked<CalcOutcome> CalcMpFromExp(double pureMp, double experience) {
  return SpendOutcome(pureMp, experience, kMp);
}

}  // namespace orvane::calc
