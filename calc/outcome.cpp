// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/outcome.h"

namespace orvane::calc {

Notice FaultNotice(Fault fault) {
  const char* text = fault == Fault::DivisionByZero ? "0으로 나눌 수 없습니다"
                                                    : "값이 너무 커서 계산할 수 없습니다";
  return Notice{text, kApplicationTitle, NoticeIcon::Critical};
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
  return "None";
}

CalcOutcome ShownOutcome(const Checked<CalcOutcome>& result) {
  if (result.ok()) return result.value();
  return CalcOutcome{{FaultNotice(result.fault())}, {}};
}

}  // namespace orvane::calc
