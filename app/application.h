// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

namespace orvane::app {

// What every window of the program shares, set once on the running QApplication: the name and
// version, the icon, the desktop entry it belongs to, and the window font.
void SetUpApplication();

}  // namespace orvane::app
