// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/pasted_text.h"

namespace orvane::calc {

// Flattens text to one line in a single pass; the result never outgrows the input.
std::string PastedText(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\r' || c == '\n') {
      kept += ' ';
      // Takes the LF along with its CR: "\r\n" gives one space, "\n\r" two.
      if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    } else {
      kept += c;
    }
  }
  return kept;
}

}  // namespace orvane::calc
