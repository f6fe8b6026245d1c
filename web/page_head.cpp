// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Prints the page's static title, the main window's caption, for the build to write into
// index.html: the page is named before its script has run, for search engines and for the
// browser's tab.
#include <cstdio>

#include "layout/layout.h"

int main() {
  std::puts(orvane::layout::kMainCaption);
  return 0;
}
