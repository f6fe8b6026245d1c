// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include "layout/layout.h"

// The short names the panel tables write their rows with: `using namespace orvane::layout::rows;`
// inside a table's file only.
namespace orvane::layout::rows {

using enum ControlKind;
using calc::Box;
using calc::Button;
using calc::Caption;
using calc::OptionGroup;

}  // namespace orvane::layout::rows
