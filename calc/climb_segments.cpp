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
// to the nearest double, ties to even. Within a run of steps where v, the cost and need each
// stay in one binade (one sign and one power of two), every rounding follows a pattern, so the
// run is taken at once, its sum reckoned with floor sums on 128-bit integers. Four kinds of run
// hold such a pattern, each a type with the same interface in a file of its own, with its
// invariants at the top:
//  - StillRun: costs too small to move need at all;
//  - SteadyRun: v + gain exact, and the costs' grid stepping them evenly;
//  - RoundedRun: the costs rounded unevenly, or v's grid rounding the gain;
//  - SameCostRun: v's grid rounding the gain away, one cost at every step.
// The climb goes: where a run can be reckoned (Reckon), as far as need stays in its binade, it
// is taken at once; elsewhere plain steps are taken in batches (PlainBatches), exactly as the
// loop takes them, and one at a time where a run ends at need's binade's edge or before a step
// near halfway. Spending experience is the same climb with need = -experience, taken while
// the next cost is covered.
using Run = std::variant<StillRun, SteadyRun, RoundedRun, SameCostRun>;

// A run shorter than kShortRun steps is not worth what reckoning it costs: after one, a batch of
// plain steps follows before the next reckoning, doubling while runs stay short. Where ties are
// mixed in among other steps, the climb goes on as fast as the loop. Runs of 64 steps between
// costs near half of need's grid (costs in the 2^55 to 2^56 binades, v near ±1e14) are worth
// taking: batches in their place took half a million plain steps, 2.4 ms a click.
// Two kinds of short run are taken however short, each with the one step after it plainly, as
// they come a bounded number of times: one that need's binade ends (once for each binade need
// passes), and one that ends before a cost near halfway (rounded_run.h bounds those). Batches
// in their place, doubling as need does, kept ending a few steps before the next such step:
// -256e12 HP with 2^62 took 529,354 plain steps, and -9.6793e21 MP with 1.8344e26 32,743.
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

// The climb, run by run: Going while steps are left; for spending, how it ended.
//
// The steps it takes plainly are bounded, for any pair of doubles, by what no climb can pass
// often: binades. v and the costs move one way, so each enters a binade at most once; need
// moves one way on each side of v's zero, so at most twice. With 2,047 binades to a sign, that
// is 4,094 binades of v or the costs, and 8,188 of need. Apart from the batches, which take
// kBatchSteps (plain_steps.h) at most in all, a step is taken plainly only:
//  - as the first step, or from a zero value or need: 4 at most;
//  - after a run that need's binade ends: once for each binade need enters;
//  - before a step near halfway: 129 for each stretch where need, v and the costs each stay in
//    one binade, of which there are at most 16,377, and 7 more for each binade of the costs
//    (rounded_run.h);
//  - where no run holds, or only one of no steps, once the batches are spent. Then no run of
//    rounded costs (or of one cost) holds, nor a still run; each reason is a state the climb is
//    in for a few steps at most:
//     - v's gain rounds differently at the next step, or v is within two steps of its
//       binade's edge or of zero: 3 steps for each binade of v;
//     - the first cost rounded onto a power of two, or within two steps of its binade's edge,
//       while v moves: 4 for each binade of the costs, as each exact cost lies more than half
//       their grid from the next (at least 500 times v's grid apart, on a grid at most 512 times
//       it). Where v no longer moves (v + gain == v) the costs do not move either, and a cost
//       stuck on a power of two would be stuck there for good: one cost at every step is the
//       same-cost run's however it rounded, so no such state lasts;
//     - need's grid under four of the costs' (need below four costs): every step then moves
//       need by at least half its binade's lower end, which takes it out of the binade within
//       3 steps, whichever way it goes;
//     - costs within a grid or two of the still run's bound, a power of two fixed while need
//       stays in its binade (two of them while need is a power of two): 18 for each binade of
//       need;
//     - spending, with what is left within a cost or so of its binade's lower end: 3 for each
//       binade of need, or the last 7 steps once it is under 2^18;
//     - v so close to zero that the gain's units do not fit run_bounds.h's bounds: 1;
//     - the last two steps of a climb: 2.
// In all, 4,094 x (3 + 4 + 7) + 8,188 x (1 + 3 + 18 + 3) + 16,377 x 129 + 16 + 512 < 2.4
// million.
// The most found in 8,000,000 random calls is 625: a climb passes a few dozen binades, not
// thousands.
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
