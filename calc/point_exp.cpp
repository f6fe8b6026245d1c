// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/point_exp.h"

#include <cmath>
#include <cstdint>

#include "calc/climb.h"
#include "calc/game_rules.h"
#include "calc/numeric.h"

namespace orvane::calc {

namespace {

// A refused input: its notice, the request to enter again, and the old result removed.
CalcOutcome Refusal(const char* text, const char* title) {
  return CalcOutcome{{Notice{text, title, NoticeIcon::Critical},
                      Notice{"다시 입력해주세요", {}, NoticeIcon::None}},
                     {{Box::PointExp, ""}}};
}

bool AboveCaps(int classIndex, const StatPoints& points) {
  for (int i = 0; i < kStatCount; ++i) {
    if (points[i] > ClassStatCap(classIndex, static_cast<Stat>(i))) return true;
  }
  return false;
}

}  // namespace

Checked<CalcOutcome> CalcPointExp(int classIndex, double pureHp, double unit,
                                  const StatPoints& currentPoints, const StatPoints& targetPoints) {
  // Current and target values are held to the same caps.
  if (AboveCaps(classIndex, currentPoints) || AboveCaps(classIndex, targetPoints)) {
    return Refusal("각 직업의 포인트를 확인해 주세요. 최대치가 넘은것이 있습니다", "Error!");
  }

  int pointsNeeded = 0;
  for (int i = 0; i < kStatCount; ++i) {
    if (targetPoints[i] < currentPoints[i]) {
      // An empty target box reads as 0 and means the stat is not being raised.
      if (targetPoints[i] != 0) return Refusal("이런.... 포인트를 줄일순 없습니다!", "Error!");
    } else {
      pointsNeeded += targetPoints[i] - currentPoints[i];
    }
  }

  if (pureHp - ClassBaseHp(classIndex) < 0) {
    return Refusal(
        "승급기본체력보다 작은 값을 입력하면 안됩니다(설사 후득했다고 하더라도, 그건 안됩니다)",
        "Error");
  }
  if (unit == 0) {
    return Refusal("반드시 몇개로 나눠서 포인트를 살것인지를 명시해 주셔야 합니다.", "No.!");
  }
  if (unit < 0) return Refusal("음수는 안됩니다", "ERROR");

  const Checked<std::int32_t> fullChunks = IntQuotient(pointsNeeded, unit);
  if (!fullChunks.ok()) return fullChunks.fault();
  const Checked<std::int32_t> lastChunk = IntRemainder(pointsNeeded, unit);
  if (!lastChunk.ok()) return lastChunk.fault();

  // A full chunk climbs 6 x unit steps with the unit as typed, so it must be a whole number.
  const double fullChunkSteps = kStepsPerStatPoint * unit;
  if (fullChunks.value() != 0 && fullChunkSteps != std::trunc(fullChunkSteps)) {
    return Refusal("몇개씩 끊어서 사실지는 정수나 0.5 단위로 입력해 주세요", "Error");
  }

  Accumulator total;
  for (std::int32_t chunk = 0; chunk < fullChunks.value(); ++chunk) {
    const auto climbed = Climb(total, pureHp, kHpGain, static_cast<std::int64_t>(fullChunkSteps));
    if (!climbed.ok()) return climbed.fault();
    total = climbed.value();
  }
  if (lastChunk.value() != 0) {
    const auto climbed = Climb(total, pureHp, kHpGain, kStepsPerStatPoint * lastChunk.value());
    if (!climbed.ok()) return climbed.fault();
    total = climbed.value();
  }
  return CalcOutcome{{}, {{Box::PointExp, NumberText(total)}}};
}

}  // namespace orvane::calc
