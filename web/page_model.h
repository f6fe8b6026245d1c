// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calc/clicks.h"

namespace orvane::web {

// The page's side of the program: the windows as the page draws them, and the clicks of its
// buttons and options, all in JSON texts for the page's script. Elements are named by their
// controls' object names, as the desktop's controls are.

// Both windows, the menus and the notice's button: every control's kind, name, caption, place
// in CSS pixels and name for a screen reader, each panel's focus order and its column for a
// narrow screen, and where the About window first stands.
std::string PageJson();

// The text of the element with this id.
using ElementText = std::function<std::string(std::string_view id)>;

// What the page remembers between clicks, as the main window does.
class Session {
 public:
  // A calculate button's click: reads its boxes through `textOf` and returns the outcome to
  // show, {"notices": [{"text", "title", "icon"}], "assignments": [{"target", "text"}]}. A name
  // that is no calculate button gives an empty outcome.
  std::string Press(std::string_view button, const ElementText& textOf);

  // An option button's choice: the outcome it shows, in the same form.
  std::string Choose(std::string_view option);

 private:
  calc::Selection selection_;
};

}  // namespace orvane::web
