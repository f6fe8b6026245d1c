// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/exp_to_target.h"

#include <cmath>

#include "calc/climb.h"
#include "calc/game_rules.h"

namespace orvane::calc {

namespace {

CalcOutcome Refusal(const char* text) {
  return CalcOutcome{{Notice{text, {}, NoticeIcon::None}}, {}};
}

CalcOutcome Result(Accumulator need) {
  return CalcOutcome{{}, {{Box::NeededExp, NumberText(need)}}};
}

Checked<CalcOutcome> SinglePhase(double current, double target, int gain, const char* refusal) {
  if (current > target) return Refusal(refusal);
  const Checked<Accumulator> need = TargetPhase(std::nullopt, current, target, gain);
  if (!need.ok()) return need.fault();
  return Result(need.value());
}

}  // namespace

Checked<Accumulator> TargetPhase(Accumulator need, double current, double target, int gain) {
  const double difference = target - current;
  if (!std::isfinite(difference)) return Fault::Overflow;
  const Checked<std::int32_t> quotient = IntQuotient(difference, gain);
  if (!quotient.ok()) return quotient.fault();
  const Checked<std::int32_t> remainder = IntRemainder(difference, gain);
  if (!remainder.ok()) return remainder.fault();
  const std::int64_t steps = std::int64_t{quotient.value()} + (remainder.value() != 0 ? 1 : 0);
  return Climb(need, current, gain, steps);
}

Checked<CalcOutcome> CalcExpToTargetHp(double currentHp, double targetHp) {
  return SinglePhase(currentHp, targetHp, kHpGain, "목표체력이 현재체력보다 낮을 수는 없습니다");
}

Checked<CalcOutcome> CalcExpToTargetMp(double currentMp, double targetMp) {
  return SinglePhase(currentMp, targetMp, kMpGain, "목표마력이 현재마력보다 낮을 수는 없습니다");
}

Checked<CalcOutcome> CalcExpToTargetHpMp(double currentHp, double currentMp, double targetHp,
                                         double targetMp) {
  if (currentHp > targetHp || currentMp > targetMp) {
    return Refusal("목표체력이나 목표마력이 현재체력 또는 현재마력보다 낮을 수는 없습니다");
  }
  const Checked<Accumulator> afterHp = TargetPhase(std::nullopt, currentHp, targetHp, kHpGain);
  if (!afterHp.ok()) return afterHp.fault();
  const Checked<Accumulator> need = TargetPhase(afterHp.value(), currentMp, targetMp, kMpGain);
  if (!need.ok()) return need.fault();
  return Result(need.value());
}

}  // namespace orvane::calc
