// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include "calc/outcome.h"

class QWidget;

namespace orvane::app {

// Shows a notice as a modal message box with one OK button ("확인") and returns once it is closed.
void ShowNotice(QWidget* parent, const calc::Notice& notice);

}  // namespace orvane::app
