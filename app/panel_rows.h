// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include "app/layout.h"

// The short names the panel tables write their rows with: `using namespace orvane::app::rows;`
// inside a table's file only.
namespace orvane::app::rows {

using enum ControlKind;
using calc::Box;
using calc::Button;
using calc::Caption;
using calc::OptionGroup;

}  // namespace orvane::app::rows
