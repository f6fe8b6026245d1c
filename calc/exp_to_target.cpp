// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/exp_to_target.h"
#include "calc/notice_texts.h"

#include <cmath>

#include "calc/climb.h"
#include "calc/game_rules.h"

namespace orvane::calc {

namespace {

// A refusal is an ordinary outcome, not a fault: it carries a notice and no assignment to the
// needed-experience box.
CalcOutcome Refusal(const char* text) { return CalcOutcome{.notices = {Notice{.text = text}}}; }

CalcOutcome Result(Accumulator need) {
  return CalcOutcome{.assignments = {{Box::NeededExp, NumberText(need)}}};
}

// Equal values take no steps, so the need reaches NumberText still unset rather than as zero.
Checked<CalcOutcome> SinglePhase(double current, double target, int gain, const char* refusal) {
  if (current > target) return Refusal(refusal);
  const Checked<Accumulator> need = TargetPhase(std::nullopt, current, target, gain);
  if (!need.ok()) return need.fault();
  return Result(need.value());
}

}  // namespace

Checked<Accumulator> TargetPhase(Accumulator need, double current, double target, int gain) {
  const double difference = target - current;
  // Also catches a NaN input, which passes the callers' `>` checks because every comparison with
  // NaN is false.
  if (!std::isfinite(difference)) return Fault::Overflow;
  const Checked<std::int32_t> quotient = IntQuotient(difference, gain);
  if (!quotient.ok()) return quotient.fault();
  const Checked<std::int32_t> remainder = IntRemainder(difference, gain);
  if (!remainder.ok()) return remainder.fault();
  // Adding one rounds up only because callers have refused targets below the current value. From
  // 1000 to 1120 with gain 50, the quotient 2 and remainder 20 give 3 steps, ending at 1150 for
  // 500 x (1000 + 1050 + 1100) = 1,575,000.
  const std::int64_t steps = std::int64_t{quotient.value()} + (remainder.value() != 0 ? 1 : 0);
  return Climb(need, current, gain, steps);
}

Checked<CalcOutcome> CalcExpToTargetHp(double currentHp, double targetHp) {
  return SinglePhase(currentHp, targetHp, kHpGain, notice_text::kHpBelow);
}

Checked<CalcOutcome> CalcExpToTargetMp(double currentMp, double targetMp) {
  return SinglePhase(currentMp, targetMp, kMpGain, notice_text::kMpBelow);
}

Checked<CalcOutcome> CalcExpToTargetHpMp(double currentHp, double currentMp, double targetHp,
                                         double targetMp) {
  if (currentHp > targetHp || currentMp > targetMp) {
    return Refusal(notice_text::kHpOrMpBelow);
  }
  const Checked<Accumulator> afterHp = TargetPhase(std::nullopt, currentHp, targetHp, kHpGain);
  if (!afterHp.ok()) return afterHp.fault();
  // The MP costs continue from the HP total, since summing the phases separately could round
  // differently.
  const Checked<Accumulator> need = TargetPhase(afterHp.value(), currentMp, targetMp, kMpGain);
  if (!need.ok()) return need.fault();
  return Result(need.value());
}

}  // namespace orvane::calc
