// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/climb_segments.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

#include "calc/climbing.h"
#include "calc/game_rules.h"
#include "calc/plain_steps.h"
#include "calc/rounded_run.h"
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
std::optional<Run> Reckon(const Climbing& climb) {
  const double c0 = kCostPerPoint * climb.v;
  if (c0 == 0 || !std::isfinite(c0)) return std::nullopt;
  if (auto run = StillRun::From(climb, c0)) return *run;
  if (auto run = SteadyRun::From(climb, c0)) return *run;
  if (auto run = SameCostRun::From(climb, c0)) return *run;
  if (auto run = RoundedRun::From(climb, c0)) return *run;
  return std::nullopt;
}

// The climb, run by run: Going while steps are left; for spending, how it ended. The steps it
// takes plainly are fewer than 2.4 million for any pair of doubles: docs/climbs.md gives the
// argument, which each guard here keeps true.
Spending Go(Climbing& climb) {
  PlainBatches plain;
  while (climb.left > 0) {
    // The first step, and steps from a zero, are taken as the loop takes them.
    if (!climb.need || *climb.need == 0 || climb.v == 0) {
      const Spending ended = OnePlainStep(climb);
      if (ended != Spending::Going) return ended;
      continue;
    }
    const std::optional<Run> run = Reckon(climb);
    const std::int64_t length = run ? std::visit([](auto& r) { return r.Length(); }, *run) : 0;
    const std::int64_t taken =
        run ? std::visit([](auto& r) { return r.StepsInNeedBinade(); }, *run) : 0;
    // A short run is not worth its reckoning, unless need's binade cut it short, or a step
    // near halfway that the loop takes next. The last steps of a climb always are, and once the
    // batches are spent every run is.
    const bool cutByNeed = run && taken < length;
    const RoundedRun* rounded = run ? std::get_if<RoundedRun>(&*run) : nullptr;
    const bool cutByHalfway = rounded && rounded->EndsNearHalfway() && taken == length;
    const bool worthIt = taken >= kShortRun || cutByNeed || cutByHalfway ||
                         (!climb.spending && taken == climb.left) || (taken > 0 && !plain.Open());
    if (!worthIt) {
      const Spending ended = plain.Take(climb);
      if (ended != Spending::Going) return ended;
      continue;
    }
    plain.Restart();
    // A run that moves neither v nor need would repeat for ever: spending never ends.
    const bool endless =
        climb.spending &&
        std::visit(
            [&](auto& r) { return r.ValueAfter(1) == climb.v && r.NeedAfter(1) == *climb.need; },
            *run);
    if (endless) return Spending::Endless;
    std::visit(
        [&](auto& r) {
          climb.need = r.NeedAfter(taken);
          climb.v = r.ValueAfter(taken);
        },
        *run);
    if (!climb.spending) climb.left -= taken;
    // A run that need's binade ended leaves need a step from its edge, and one before a step
    // near halfway leaves that step: either, plainly, so that the next reckoning starts past it.
    if ((cutByNeed || cutByHalfway) && climb.left > 0) {
      const Spending ended = OnePlainStep(climb);
      if (ended != Spending::Going) return ended;
    }
  }
  return Spending::Going;
}

Climbing ClimbFrom(Accumulator need, double start, int gain, std::int64_t steps) {
  return Climbing{.need = need, .v = start, .left = steps, .gain = gain};
}

// What is left is kept as need = -left: a run adds the costs to it. The negation is exact, and
// runs keep need away from zero, whose sign is the only one that negating loses.
Climbing SpendingFrom(double pure, double experience, int gain) {
  return Climbing{.need = -experience,
                  .v = pure,
                  .left = std::numeric_limits<std::int64_t>::max(),
                  .gain = gain,
                  .spending = true};
}

}  // namespace

Checked<Accumulator> ClimbBySegments(Accumulator need, double start, int gain, std::int64_t steps) {
  Climbing climb = ClimbFrom(need, start, gain, steps);
  if (Go(climb) == Spending::Overflow) return Fault::Overflow;
  return climb.need;
}

Checked<Spent> SpendBySegments(double pure, double experience, int gain) {
  Climbing climb = SpendingFrom(pure, experience, gain);
  switch (Go(climb)) {
    case Spending::Stopped:
      return Spent{.value = climb.v, .left = -*climb.need};
    case Spending::Going:  // spending has no count of steps to run out of
    case Spending::Overflow:
    case Spending::Endless:
      break;
  }
  return Fault::Overflow;
}

std::int64_t PlainStepsOfClimb(Accumulator need, double start, int gain, std::int64_t steps) {
  Climbing climb = ClimbFrom(need, start, gain, steps);
  Go(climb);
  return climb.plainSteps;
}

std::int64_t PlainStepsOfSpending(double pure, double experience, int gain) {
  Climbing climb = SpendingFrom(pure, experience, gain);
  Go(climb);
  return climb.plainSteps;
}

}  // namespace orvane::calc
