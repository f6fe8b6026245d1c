// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/point_exp.h"
#include "calc/notice_texts.h"

#include <cmath>
#include <cstdint>

#include "calc/climb.h"
#include "calc/game_rules.h"
#include "calc/numeric.h"

namespace orvane::calc {

namespace {

// A refused input: its notice, the request to enter again, and the old result removed.
CalcOutcome Refusal(const char* text, const char* title) {
  return CalcOutcome{.notices = {Notice{.text = text, .title = title, .icon = NoticeIcon::Critical},
                                 Notice{.text = notice_text::kEnterAgain}},
                     .assignments = {{Box::PointExp, ""}}};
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
    return Refusal(notice_text::kAboveCaps, notice_text::kErrorTitle);
  }

  int pointsNeeded = 0;
  for (int i = 0; i < kStatCount; ++i) {
    if (targetPoints[i] < currentPoints[i]) {
      // An empty target box reads as 0 and means the stat is not being raised.
      if (targetPoints[i] != 0) return Refusal(notice_text::kPointsDown, notice_text::kErrorTitle);
    } else {
      pointsNeeded += targetPoints[i] - currentPoints[i];
    }
  }

  if (pureHp - ClassBaseHp(classIndex) < 0) {
    return Refusal(notice_text::kBelowBaseHp, "Error");
  }
  if (unit == 0) {
    return Refusal(notice_text::kNoUnit, notice_text::kNoTitle);
  }
  if (unit < 0) return Refusal(notice_text::kNegativeUnit, notice_text::kUpperErrorTitle);

  const Checked<std::int32_t> fullChunks = IntQuotient(pointsNeeded, unit);
  if (!fullChunks.ok()) return fullChunks.fault();
  const Checked<std::int32_t> lastChunk = IntRemainder(pointsNeeded, unit);
  if (!lastChunk.ok()) return lastChunk.fault();

  // A full chunk climbs 6 x unit steps with the unit as typed, so it must be a whole number.
  const double fullChunkSteps = kStepsPerStatPoint * unit;
  if (fullChunks.value() != 0 && fullChunkSteps != std::trunc(fullChunkSteps)) {
    return Refusal(notice_text::kUnitNotHalves, "Error");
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
  return CalcOutcome{.assignments = {{Box::PointExp, NumberText(total)}}};
}

}  // namespace orvane::calc
