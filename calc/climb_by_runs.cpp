// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/climb_by_runs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

#include "calc/climb_state.h"
#include "calc/game_rules.h"
#include "calc/plain_steps.h"
#include "calc/rounded_run.h"
#include "calc/run_kind.h"
#include "calc/same_cost_run.h"
#include "calc/steady_run.h"
#include "calc/still_run.h"

namespace orvane::calc {

namespace {

// The climb takes, step by step: cost = 500 x v; need = need + cost; v = v + gain, each rounded
// to the nearest double, ties to even. Where one of four kinds of run holds a pattern of those
// roundings, the run is taken at once; plain steps elsewhere. docs/climbs.md is the way in: its
// words, the run kinds, and why the plain steps stay bounded.
using Run = std::variant<StillRun, SteadyRun, RoundedRun, SameCostRun>;

// A run shorter than this is not worth what reckoning it costs: a batch of plain steps follows
// instead (docs/climbs.md says which short runs are taken anyway, and what batches cost there).
constexpr std::int64_t kShortRun = 32;

// The run that starts here, the first kind that holds, or nothing: a cost of zero or beyond
// the double range, or numbers too large for 128 bits. Need has a nonzero value and v is
// nonzero: the climb takes steps from a zero itself.
std::optional<Run> Reckon(const ClimbState& climb) {
  const double c0 = climb.cost * climb.v;
  if (c0 == 0 || !std::isfinite(c0)) return std::nullopt;
  if (auto run = StillRun::From(climb, c0)) return *run;
  if (auto run = SteadyRun::From(climb, c0)) return *run;
  if (auto run = SameCostRun::From(climb, c0)) return *run;
  if (auto run = RoundedRun::From(climb, c0)) return *run;
  return std::nullopt;
}

static_assert(RunKind<StillRun> && RunKind<SteadyRun> && RunKind<RoundedRun> &&
              RunKind<SameCostRun>);

// A run reckoned from here, of whichever kind: taken, or plain steps in its place where it is
// not worth its reckoning.
template <RunKind Kind>
ClimbEnd TakeOrStepPlainly(ClimbState& climb, const Kind& run, PlainBatches& plain) {
  const std::int64_t length = run.Length();
  const std::int64_t taken = run.StepsInNeedBinade();
  // A short run is not worth its reckoning, unless need's binade cut it short, or a step near
  // halfway that the loop takes next. The last steps of a climb always are, and once the
  // batches are spent every run is.
  const bool cutByNeed = taken < length;
  bool cutByHalfway = false;
  if constexpr (std::is_same_v<Kind, RoundedRun>) {
    cutByHalfway = run.EndsNearHalfway() && taken == length;
  }
  const bool worthIt = taken >= kShortRun || cutByNeed || cutByHalfway ||
                       (!climb.spending && taken == climb.stepsLeft) ||
                       (taken > 0 && !plain.Open());
  if (!worthIt) return plain.Take(climb);
  plain.Restart();
  // A run that moves neither v nor need would repeat for ever: spending never ends.
  if (climb.spending && run.ValueAfter(1) == climb.v && run.NeedAfter(1) == *climb.need) {
    return ClimbEnd::Endless;
  }
  climb.need = run.NeedAfter(taken);
  climb.v = run.ValueAfter(taken);
  if (!climb.spending) climb.stepsLeft -= taken;
  // A run that need's binade ended leaves need a step from its edge, and one before a step
  // near halfway leaves that step: either, plainly, so that the next reckoning starts past it.
  if ((cutByNeed || cutByHalfway) && climb.stepsLeft > 0) return OnePlainStep(climb);
  return ClimbEnd::Going;
}

// The climb, run by run: Going while steps are left; for spending, how it ended. The steps it
// takes plainly are fewer than 2.4 million for any pair of doubles: docs/climbs.md gives the
// argument, which each guard here keeps true.
ClimbEnd Go(ClimbState& climb) {
  PlainBatches plain;
  while (climb.stepsLeft > 0) {
    ClimbEnd ended = ClimbEnd::Going;
    // The first step, and steps from a zero, are taken as the loop takes them.
    if (!climb.need || *climb.need == 0 || climb.v == 0) {
      ended = OnePlainStep(climb);
    } else if (const std::optional<Run> run = Reckon(climb)) {
      ended = std::visit([&](const auto& r) { return TakeOrStepPlainly(climb, r, plain); }, *run);
    } else {
      ended = plain.Take(climb);
    }
    if (ended != ClimbEnd::Going) return ended;
  }
  return ClimbEnd::Going;
}

ClimbState ClimbFrom(Accumulator need, double start, int gain, std::int64_t steps, int cost) {
  return ClimbState{.need = need, .v = start, .stepsLeft = steps, .gain = gain, .cost = cost};
}

// What is left is kept as need = -left: a run adds the costs to it. The negation is exact, and
// runs keep need away from zero, whose sign is the only one that negating loses.
ClimbState SpendingFrom(double pure, double experience, int gain, int cost) {
  return ClimbState{.need = -experience,
                    .v = pure,
                    .stepsLeft = std::numeric_limits<std::int64_t>::max(),
                    .gain = gain,
                    .spending = true,
                    .cost = cost};
}

}  // namespace

Checked<Accumulator> ClimbByRuns(Accumulator need, double start, int gain, std::int64_t steps,
                                 int cost) {
  ClimbState climb = ClimbFrom(need, start, gain, steps, cost);
  if (Go(climb) == ClimbEnd::Overflow) return Fault::Overflow;
  return climb.need;
}

Checked<Reached> SpendByRuns(double pure, double experience, int gain, int cost) {
  ClimbState climb = SpendingFrom(pure, experience, gain, cost);
  switch (Go(climb)) {
    case ClimbEnd::Stopped:
      return Reached{.value = climb.v, .left = -*climb.need};
    case ClimbEnd::Going:  // spending has no count of steps to run out of
    case ClimbEnd::Overflow:
    case ClimbEnd::Endless:
      break;
  }
  return Fault::Overflow;
}

std::int64_t PlainStepsOfClimb(Accumulator need, double start, int gain, std::int64_t steps,
                               int cost) {
  ClimbState climb = ClimbFrom(need, start, gain, steps, cost);
  Go(climb);
  return climb.plainSteps;
}

std::int64_t PlainStepsOfSpending(double pure, double experience, int gain, int cost) {
  ClimbState climb = SpendingFrom(pure, experience, gain, cost);
  Go(climb);
  return climb.plainSteps;
}

}  // namespace orvane::calc
