// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// What every kind of run offers the climb, and the two calls the kinds that sum need in whole
// units share.

#include <concepts>
#include <cstdint>
#include <optional>

#include "calc/climb_state.h"
#include "calc/floor_sums.h"

namespace orvane::calc {

// A kind of run: the run that starts at a climb's state, or nothing where its pattern does not
// hold; the most steps the pattern holds for; the first of them that keep need in its binade,
// the steps the climb may take; and need and v after k of those, exactly as the loop leaves
// them.
template <typename Kind>
concept RunKind = requires(const Kind run, const ClimbState& climb, double c0, std::int64_t k) {
  { Kind::From(climb, c0) } -> std::same_as<std::optional<Kind>>;
  { run.Length() } -> std::same_as<std::int64_t>;
  { run.StepsInNeedBinade() } -> std::same_as<std::int64_t>;
  { run.NeedAfter(k) } -> std::same_as<double>;
  { run.ValueAfter(k) } -> std::same_as<double>;
};

// For a kind that sums need in units of t on its need binade (need_, of need_binade.h) for up
// to length_ steps, need after k steps being UnitsAfter(k) units: how far need stays in its
// binade, and need as a double.
template <typename Kind>
class SumsNeedInUnits {
 public:
  std::int64_t StepsInNeedBinade() const {
    const Kind& run = static_cast<const Kind&>(*this);
    return run.need_.StepsWithin(run.length_, [&run](Wide k) { return run.UnitsAfter(k); });
  }
  double NeedAfter(std::int64_t k) const {
    const Kind& run = static_cast<const Kind&>(*this);
    return static_cast<double>(run.UnitsAfter(k)) * run.need_.t;
  }
};

}  // namespace orvane::calc
