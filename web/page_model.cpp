// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "web/page_model.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <variant>

#include "app/layout.h"
#include "app/version.h"
#include "calc/outcome.h"

namespace orvane::web {

namespace {

using app::ControlKind;
using app::ControlRow;
using app::PanelLayout;

// At 96 dots per inch, which a CSS pixel is, 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;

// A small JSON writer: objects and arrays are written by their callers, values here.
class Json {
 public:
  Json& Raw(std::string_view text) {
    out_ += text;
    return *this;
  }
  Json& String(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (byte < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        out_ += "\\u00";
        out_ += kHex[byte >> 4];
        out_ += kHex[byte & 15];
      } else {
        out_ += c;  // UTF-8 passes through whole
      }
    }
    out_ += '"';
    return *this;
  }
  Json& Key(std::string_view key) {
    Separate();
    String(key).Raw(":");
    fresh_ = true;
    return *this;
  }
  Json& Open(char bracket) {
    Separate();
    out_ += bracket;
    fresh_ = true;
    return *this;
  }
  Json& Close(char bracket) {
    out_ += bracket;
    fresh_ = false;
    return *this;
  }
  // A value in an array, or after its key.
  Json& Text(std::string_view text) {
    Separate();
    String(text);
    fresh_ = false;
    return *this;
  }
  Json& Whole(long long value) {
    Separate();
    out_ += std::to_string(value);
    fresh_ = false;
    return *this;
  }
  Json& Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    fresh_ = false;
    return *this;
  }
  Json& Null() {
    Separate();
    out_ += "null";
    fresh_ = false;
    return *this;
  }
  // A number with the few digits a font size has; the program runs in the C locale.
  Json& Number(double value) {
    Separate();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    out_ += buffer;
    fresh_ = false;
    return *this;
  }
  // Twips as CSS pixels, to the hundredth.
  Json& Pixels(int twips) {
    Separate();
    const long long hundredths = (twips * 100LL + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel;
    const long long whole = hundredths / 100;
    const long long rest = (hundredths < 0 ? -hundredths : hundredths) % 100;
    if (hundredths < 0 && whole == 0) out_ += '-';
    out_ += std::to_string(whole);
    if (rest != 0) out_ += (rest < 10 ? ".0" : ".") + std::to_string(rest);
    fresh_ = false;
    return *this;
  }
  std::string Take() { return std::move(out_); }

 private:
  void Separate() {
    if (!fresh_ && !out_.empty()) out_ += ',';
    fresh_ = false;
  }
  std::string out_;
  bool fresh_ = true;
};

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "Label";
    case ControlKind::TextBox:
      return "TextBox";
    case ControlKind::CommandButton:
      return "CommandButton";
    case ControlKind::OptionButton:
      return "OptionButton";
    case ControlKind::Frame:
      return "Frame";
    case ControlKind::PictureBox:
      return "PictureBox";
  }
  return "";
}

void Place(Json& json, const app::Twips& place) {
  json.Key("place").Open('{');
  json.Key("left").Pixels(place.left).Key("top").Pixels(place.top);
  json.Key("width").Pixels(place.width).Key("height").Pixels(place.height);
  json.Close('}');
}

void OptionalText(Json& json, const char* key, const char* text) {
  json.Key(key);
  if (text) {
    json.Text(text);
  } else {
    json.Null();
  }
}

void Control(Json& json, const ControlRow& row, const char* caption) {
  json.Open('{');
  json.Key("kind").Text(KindName(row.kind));
  json.Key("name").Text(row.name);
  json.Key("caption").Text(caption);
  Place(json, row.place);
  OptionalText(json, "container", row.container);
  json.Key("maxLength").Whole(row.locked ? 0 : row.maxLength);
  json.Key("locked").Bool(row.locked);
  json.Key("autoSize").Bool(row.autoSize);
  json.Key("fontPoints").Number(app::PointSize(row.font));
  json.Key("blackText").Bool(row.blackText);
  OptionalText(json, "labelFor", row.labelFor);
  json.Key("group");
  if (row.optionGroup) {
    json.Whole(static_cast<long long>(calc::Index(*row.optionGroup)));
  } else {
    json.Null();
  }
  json.Close('}');
}

void Names(Json& json, std::span<const char* const> names) {
  json.Open('[');
  for (const char* name : names) json.Text(name);
  json.Close(']');
}

void MainWindow(Json& json) {
  json.Key("main").Open('{');
  json.Key("name").Text(app::kMainName);
  json.Key("caption").Text(app::kMainCaption);
  json.Key("width").Pixels(app::kMainClientArea.width);
  json.Key("height").Pixels(app::kMainClientArea.height);
  json.Key("modeLabel");
  Control(json, app::kModeLabel, "");
  json.Key("menus").Open('[');
  json.Open('{').Key("name").Text(app::kModeMenu.name).Key("caption").Text(app::kModeMenu.caption);
  json.Key("items").Open('[');
  for (const app::ModeItemRow& item : app::ModeMenuItems()) {
    json.Open('{').Key("name").Text(item.name).Key("caption").Text(item.caption);
    json.Key("mode").Whole(static_cast<long long>(item.mode)).Close('}');
  }
  json.Close(']').Close('}');
  json.Open('{').Key("name").Text(app::kHelpMenu.name).Key("caption").Text(app::kHelpMenu.caption);
  json.Key("items").Open('[');
  json.Open('{')
      .Key("name")
      .Text(app::kMakerItem.name)
      .Key("caption")
      .Text(app::kMakerItem.caption);
  json.Key("about").Bool(true).Close('}');
  json.Close(']').Close('}');
  json.Close(']');
  json.Key("panels").Open('[');
  for (const PanelLayout& panel : app::MainPanels()) {
    json.Open('{');
    json.Key("name").Text(panel.name);
    json.Key("modeCaption").Text(panel.modeCaption);
    Place(json, panel.place);
    json.Key("controls").Open('[');
    for (const ControlRow& row : panel.controls) Control(json, row, row.caption);
    json.Close(']');
    json.Key("focusOrder");
    Names(json, panel.focusOrder);
    json.Close('}');
  }
  json.Close(']');
  json.Close('}');
}

void AboutWindow(Json& json) {
  json.Key("about").Open('{');
  json.Key("name").Text(app::kAboutName);
  // Loading: the caption, the title and the version.
  json.Key("caption").Text(calc::kApplicationTitle);
  json.Key("width").Pixels(app::kAboutClientArea.width);
  json.Key("height").Pixels(app::kAboutClientArea.height);
  json.Key("controls").Open('[');
  for (const ControlRow& row : app::AboutControls()) {
    const std::string_view name = row.name;
    const char* caption = name == "lblTitle"     ? calc::kApplicationTitle
                          : name == "lblVersion" ? version::kAboutText
                                                 : row.caption;
    Control(json, row, caption);
  }
  json.Close(']');
  json.Key("lines").Open('[');
  for (const app::LineRow& line : app::AboutLines()) {
    json.Open('{');
    json.Key("name").Text(line.name).Key("index").Whole(line.index);
    json.Key("left").Pixels(line.x1).Key("top").Pixels(line.y1);
    json.Key("width").Pixels(line.x2 - line.x1).Key("thickness").Whole(line.widthPixels);
    json.Key("color").Text("rgb(" + std::to_string(line.red) + "," + std::to_string(line.green) +
                           "," + std::to_string(line.blue) + ")");
    json.Close('}');
  }
  json.Close(']');
  static constexpr const char* kFocusOrder[] = {"cmdOK", "picIcon"};
  json.Key("focusOrder");
  Names(json, kFocusOrder);
  json.Close('}');
}

// The control a row of the main window names, by its object name.
const ControlRow* FindRow(std::string_view name) {
  for (const PanelLayout& panel : app::MainPanels()) {
    for (const ControlRow& row : panel.controls) {
      if (name == row.name) return &row;
    }
  }
  return nullptr;
}

template <typename Id, std::optional<Id> ControlRow::*kField>
const char* NameOf(Id id) {
  for (const PanelLayout& panel : app::MainPanels()) {
    for (const ControlRow& row : panel.controls) {
      if (row.*kField == id) return row.name;
    }
  }
  return "";
}

std::string OutcomeJson(const calc::CalcOutcome& outcome) {
  Json json;
  json.Open('{').Key("notices").Open('[');
  for (const calc::Notice& notice : outcome.notices) {
    json.Open('{');
    json.Key("text").Text(notice.text);
    json.Key("title").Text(notice.title.value_or(calc::kApplicationTitle));
    json.Key("icon").Text(calc::IconName(notice.icon));
    json.Close('}');
  }
  json.Close(']').Key("assignments").Open('[');
  for (const calc::Assignment& assignment : outcome.assignments) {
    const char* target =
        std::holds_alternative<calc::Box>(assignment.target)
            ? NameOf<calc::Box, &ControlRow::box>(std::get<calc::Box>(assignment.target))
            : NameOf<calc::Caption, &ControlRow::captionOf>(
                  std::get<calc::Caption>(assignment.target));
    json.Open('{').Key("target").Text(target).Key("text").Text(assignment.text).Close('}');
  }
  json.Close(']').Close('}');
  return json.Take();
}

}  // namespace

std::string PageJson() {
  Json json;
  json.Open('{');
  MainWindow(json);
  AboutWindow(json);
  json.Key("noticeOk").Text(app::kNoticeOkCaption);
  json.Close('}');
  return json.Take();
}

std::string Session::Press(std::string_view button, const ElementText& textOf) {
  const ControlRow* row = FindRow(button);
  if (!row || !row->button) return OutcomeJson({});
  const calc::BoxTexts texts = [&textOf](calc::Box box) {
    return textOf(NameOf<calc::Box, &ControlRow::box>(box));
  };
  return OutcomeJson(calc::ShownOutcome(calc::ClickOf(*row->button).run(texts, selection_)));
}

std::string Session::Choose(std::string_view option) {
  const ControlRow* row = FindRow(option);
  if (!row || !row->optionGroup) return OutcomeJson({});
  calc::Chosen chosen = calc::ChooseOption(*row->optionGroup, row->optionId, selection_);
  selection_ = chosen.selection;
  return OutcomeJson(chosen.outcome);
}

}  // namespace orvane::web
