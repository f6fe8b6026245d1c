// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/checked.h"
#include "calc/ids.h"

namespace orvane::calc {

// The title of every message box whose notice has none, and of the About window.
inline constexpr const char* kApplicationTitle = "Orvane";

enum class NoticeIcon { None, Critical, Information };

// One modal message box with a single OK button.
struct Notice {
  std::string text;
  std::optional<std::string> title = std::nullopt;  // the application title when absent
  NoticeIcon icon = NoticeIcon::None;

  bool operator==(const Notice&) const = default;
};

// A new text for a text box or a new caption for a label.
using Target = std::variant<Box, Caption>;
struct Assignment {
  Target target;
  std::string text;

  bool operator==(const Assignment&) const = default;
};

// What a calculator hands back: notices to show first, then assignments to make, in order.
struct CalcOutcome {
  std::vector<Notice> notices = {};
  std::vector<Assignment> assignments = {};

  bool operator==(const CalcOutcome&) const = default;
};

// The icon's name, as "None", "Critical" or "Information".
const char* IconName(NoticeIcon icon);

// The message shown when a click meets a fault; no box changes then.
Notice FaultNotice(Fault fault);

// The outcome a click applies: the calculator's own, or the single fault notice.
CalcOutcome ShownOutcome(const Checked<CalcOutcome>& result);

}  // namespace orvane::calc
