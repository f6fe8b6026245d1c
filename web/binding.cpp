// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/pasted_text.h"
#include "layout/layout.h"
#include "web/page_model.h"

// The functions the page's script calls. Each returns a UTF-8 JSON text that stays valid until
// the next call.

namespace {

std::string& Answer() {
  static std::string answer;
  return answer;
}

orvane::web::Session& TheSession() {
  static orvane::web::Session session;
  return session;
}

// The text of a box, from the page: Module.boxText(id) in the page's script.
EM_JS(char*, AskBoxText, (const char* id),
      { return allocateUTF8(String(Module.boxText(UTF8ToString(id)))); });

}  // namespace

extern "C" {

// The windows to draw; empty when the layout binds a control twice or not at all, which the
// page then reports instead of drawing a window that would fail at some later click.
EMSCRIPTEN_KEEPALIVE const char* orvane_page() {
  Answer() = orvane::layout::BindingProblems(orvane::layout::MainPanels()).empty()
                 ? orvane::web::PageJson()
                 : std::string();
  return Answer().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* orvane_press(const char* button) {
  Answer() = TheSession().Press(button, [](std::string_view id) {
    char* text = AskBoxText(std::string(id).c_str());
    std::string kept = text;
    std::free(text);
    return kept;
  });
  return Answer().c_str();
}

// What a box keeps of pasted text, already cut to the room the box has left.
EMSCRIPTEN_KEEPALIVE const char* orvane_paste(const char* text) {
  Answer() = orvane::calc::PastedText(text);
  return Answer().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* orvane_choose(const char* option) {
  Answer() = TheSession().Choose(option);
  return Answer().c_str();
}

}  // extern "C"
