// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/outcome.h"
#include "calc/notice_texts.h"

namespace orvane::calc {

// Turns a calculator's fault into the one notice a click shows; any fault but division by zero
// gets the too-large text, a newly added one included.
Notice FaultNotice(Fault fault) {
  const char* text =
      fault == Fault::DivisionByZero ? notice_text::kDivisionByZero : notice_text::kTooLarge;
  return Notice{.text = text, .title = kApplicationTitle, .icon = NoticeIcon::Critical};
}

const char* IconName(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Critical:
      return "Critical";
    case NoticeIcon::Information:
      return "Information";
    case NoticeIcon::None:
      break;
  }
  // Also reached by a value outside the enumeration, so the result is never null.
  return "None";
}

CalcOutcome ShownOutcome(const Checked<CalcOutcome>& result) {
  if (result.ok()) return result.value();
  return CalcOutcome{.notices = {FaultNotice(result.fault())}};
}

}  // namespace orvane::calc
