// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <string>
#include <string_view>

namespace orvane::calc {

// What a box keeps of text pasted or dropped into it, on every platform alike: a box holds one
// line, and a browser's box cannot hold a line break at all, so each line break (CR LF, a lone
// CR or a lone LF) becomes one space, which the box readers skip like any blank. Everything
// else, tabs and full-width digits among it, stays as it was pasted. A front end cuts the text
// to the room the box has left first, as both toolkits do, and then hands it here.
std::string PastedText(std::string_view text);

}  // namespace orvane::calc
