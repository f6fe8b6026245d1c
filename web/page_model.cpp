// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "web/page_model.h"

#include <optional>
#include <span>
#include <variant>

#include "calc/outcome.h"
#include "layout/layout.h"
#include "layout/spoken_names.h"
#include "web/json_writer.h"

namespace orvane::web {

namespace {

using layout::ControlKind;
using layout::ControlRow;
using layout::PanelLayout;

// The returned strings go to the page as each control's "kind". The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a newly added kind; until it gets
// a case, such a kind is written as an empty string.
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

// Writes a key, so the caller must have an object open. Each value is rounded to the hundredth on
// its own: 1000 twips give (100000 + 7) / 15 = 6667, written as 66.67.
void Place(JsonWriter& json, const layout::Twips& place) {
  json.Key("place").Open('{');
  json.Key("left").Pixels(place.left).Key("top").Pixels(place.top);
  json.Key("width").Pixels(place.width).Key("height").Pixels(place.height);
  json.Close('}');
}

// The key is written either way, with null for a null pointer, while an empty text stays "". The
// test has to come first because a string_view can't be built from a null pointer.
void OptionalText(JsonWriter& json, const char* key, const char* text) {
  json.Key(key);
  if (text) {
    json.Text(text);
  } else {
    json.Null();
  }
}

// `rows` is read only to work out a spoken name, so an empty span does for a row whose kind has
// none.
void Control(JsonWriter& json, const ControlRow& row, std::span<const ControlRow> rows) {
  json.Open('{');
  json.Key("kind").Text(KindName(row.kind));
  json.Key("name").Text(row.name);
  json.Key("caption").Text(row.caption);
  Place(json, row.place);
  OptionalText(json, "container", row.container);
  // A locked box reports 0 here whatever maximum its row holds.
  json.Key("maxLength").Whole(row.locked ? 0 : row.maxLength);
  json.Key("locked").Bool(row.locked);
  json.Key("autoSize").Bool(row.autoSize);
  json.Key("fontPoints").Number(layout::PointSize(row.font));
  json.Key("blackText").Bool(row.blackText);
  OptionalText(json, "labelFor", row.labelFor);
  json.Key("namesOptions").Bool(row.namesOptions);
  // Other kinds still get the key, with an empty text.
  const bool named = row.kind == ControlKind::TextBox || row.kind == ControlKind::CommandButton ||
                     row.kind == ControlKind::OptionButton;
  json.Key("spokenName").Text(named ? layout::SpokenName(rows, row) : std::string());
  json.Key("group");
  // Tests whether a group is present, not its value, so a group with index 0 stays distinct from
  // null.
  if (row.optionGroup) {
    json.Whole(static_cast<long long>(calc::Index(*row.optionGroup)));
  } else {
    json.Null();
  }
  json.Close('}');
}

void Names(JsonWriter& json, std::span<const char* const> names) {
  json.Open('[');
  for (const char* name : names) json.Text(name);
  json.Close(']');
}

// Compares the characters, not the pointers, and the first match wins. The result points into the
// caller's rows and lives only as long as they do; callers must handle null.
const ControlRow* RowNamed(std::span<const ControlRow> rows, std::string_view name) {
  for (const ControlRow& row : rows) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// A panel as one column, for a screen too narrow for the window: its controls in their focus
// order, each box with the label bound to it, the option buttons together as one group named by
// the label that names them, and the boxes of an inner frame together in that frame.
// Entries: {"kind": "field", "label", "control"}, {"kind": "options", "label", "members"},
// {"kind": "frame", "frame", "members": [fields]}.
void Column(JsonWriter& json, const PanelLayout& panel) {
  // Looked up before the walk because a label need not appear in the focus order. If several rows
  // name options, the last one is used.
  const ControlRow* optionsLabel = nullptr;
  for (const ControlRow& row : panel.controls) {
    if (row.namesOptions) optionsLabel = &row;
  }
  const auto field = [&](const ControlRow& row) {
    const ControlRow* label = layout::LabelOf(panel.controls, row.name);
    json.Open('{').Key("kind").Text("field");
    OptionalText(json, "label", label ? label->name : nullptr);
    json.Key("control").Text(row.name).Close('}');
  };
  json.Key("column").Open('[');
  // The walk keeps at most one group open. For options A and B, boxes C and D in frame F, then a
  // box E without a container, it writes options [A, B], frame F [C, D] and field E.
  enum class Open { None, Options, Frame } open = Open::None;
  const char* frame = nullptr;
  // Ends the member array before its object, as the writer doesn't match brackets itself. Does
  // nothing when no group is open, so it can be called before every new entry.
  const auto close = [&] {
    if (open != Open::None) json.Close(']').Close('}');
    open = Open::None;
  };
  for (const char* name : panel.focusOrder) {
    const ControlRow* row = RowNamed(panel.controls, name);
    if (!row) continue;
    // Tested before the container, so an option button inside a frame joins the options group.
    // Options separated by another control become two groups with the same label.
    if (row->kind == ControlKind::OptionButton) {
      if (open != Open::Options) {
        close();
        json.Open('{').Key("kind").Text("options");
        OptionalText(json, "label", optionsLabel ? optionsLabel->name : nullptr);
        json.Key("members").Open('[');
        open = Open::Options;
      }
      json.Text(row->name);
    } else if (row->container) {
      // `frame` is null until the first frame opens; the test of `open` before it keeps the null
      // from reaching string_view.
      if (open != Open::Frame || std::string_view(frame) != row->container) {
        close();
        frame = row->container;
        json.Open('{').Key("kind").Text("frame").Key("frame").Text(frame);
        json.Key("members").Open('[');
        open = Open::Frame;
      }
      field(*row);
    } else {
      close();
      field(*row);
    }
  }
  // A group that runs to the end of the focus order is still open here, and its brackets must
  // close before the column's.
  close();
  json.Close(']');
}

// The two menus, the mode menu's items with their modes and the help menu's one item, which
// opens the About window.
void Menus(JsonWriter& json) {
  // An item carries either "mode", the mode's numeric value, or "about", so its keys tell what it
  // opens.
  json.Key("menus").Open('[');
  json.Open('{').Key("name").Text(layout::kModeMenu.name);
  json.Key("caption").Text(layout::kModeMenu.caption).Key("items").Open('[');
  for (const layout::ModeItemRow& item : layout::ModeMenuItems()) {
    json.Open('{').Key("name").Text(item.name).Key("caption").Text(item.caption);
    json.Key("mode").Whole(static_cast<long long>(item.mode)).Close('}');
  }
  json.Close(']').Close('}');
  json.Open('{').Key("name").Text(layout::kHelpMenu.name);
  json.Key("caption").Text(layout::kHelpMenu.caption).Key("items").Open('[');
  json.Open('{').Key("name").Text(layout::kMakerItem.name);
  json.Key("caption").Text(layout::kMakerItem.caption).Key("about").Bool(true).Close('}');
  json.Close(']').Close('}');
  json.Close(']');
}

// Each panel: its place, its controls, its focus order and its column for a phone.
void Panels(JsonWriter& json) {
  json.Key("panels").Open('[');
  for (const PanelLayout& panel : layout::MainPanels()) {
    json.Open('{');
    json.Key("name").Text(panel.name);
    json.Key("modeCaption").Text(panel.modeCaption);
    Place(json, panel.place);
    json.Key("controls").Open('[');
    for (const ControlRow& row : panel.controls) Control(json, row, panel.controls);
    json.Close(']');
    json.Key("focusOrder");
    Names(json, panel.focusOrder);
    Column(json, panel);
    json.Close('}');
  }
  json.Close(']');
}

// A window's name, caption and client area, opening its object under `key`.
void WindowHead(JsonWriter& json, const char* key, const char* name, const char* caption,
                const layout::Twips& area) {
  // The object stays open for the caller to add to and close.
  json.Key(key).Open('{');
  json.Key("name").Text(name);
  json.Key("caption").Text(caption);
  json.Key("width").Pixels(area.width);
  json.Key("height").Pixels(area.height);
}

void MainWindow(JsonWriter& json) {
  WindowHead(json, "main", layout::kMainName, layout::kMainCaption, layout::kMainClientArea);
  json.Key("modeLabel");
  Control(json, layout::kModeLabel, {});
  Menus(json);
  Panels(json);
  json.Close('}');
}

void AboutWindow(JsonWriter& json) {
  // Loading: the caption, the title and the version.
  WindowHead(json, "about", layout::kAboutName, calc::kApplicationTitle, layout::kAboutClientArea);
  json.Key("controls").Open('[');
  for (const ControlRow& row : layout::AboutControls()) Control(json, row, layout::AboutControls());
  json.Close(']');
  json.Key("lines").Open('[');
  for (const layout::LineRow& line : layout::AboutLines()) {
    json.Open('{');
    json.Key("name").Text(line.name).Key("index").Whole(line.index);
    json.Key("left").Pixels(line.x1).Key("top").Pixels(line.y1);
    // Only the horizontal extent is sent, and x2 must not be less than x1: Pixels would turn -100
    // twips into "-6.0-66", which is no number. The thickness is already in pixels and is written
    // unconverted.
    json.Key("width").Pixels(line.x2 - line.x1).Key("thickness").Whole(line.widthPixels);
    json.Key("color").Text("rgb(" + std::to_string(line.red) + "," + std::to_string(line.green) +
                           "," + std::to_string(line.blue) + ")");
    json.Close('}');
  }
  json.Close(']');
  json.Key("focusOrder");
  Names(json, layout::AboutFocusOrder());
  json.Key("firstLeft").Pixels(layout::kAboutFirstPlace.left);
  json.Key("firstTop").Pixels(layout::kAboutFirstPlace.top);
  json.Close('}');
}

// The control a row of the main window names, by its object name.
const ControlRow* FindRow(std::string_view name) {
  // Searches the panels only, so the mode label and the About window's controls are not found. A
  // name used in two panels resolves to the first.
  for (const PanelLayout& panel : layout::MainPanels()) {
    if (const ControlRow* row = RowNamed(panel.controls, name)) return row;
  }
  return nullptr;
}

// The reverse of FindRow: from a box or caption id to the object name the page knows. The member
// pointer picks the field to compare, and a row with that field empty never equals an id. Gives ""
// when no row is bound to the id.
template <typename Id, std::optional<Id> ControlRow::*kField>
const char* NameOf(Id id) {
  for (const PanelLayout& panel : layout::MainPanels()) {
    for (const ControlRow& row : panel.controls) {
      if (row.*kField == id) return row.name;
    }
  }
  return "";
}

// Both arrays are written even when empty, and entries keep the outcome's order.
std::string OutcomeJson(const calc::CalcOutcome& outcome) {
  JsonWriter json;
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
    // Each alternative is matched against its own field of the row. A third alternative in the
    // variant would make std::get throw here.
    const char* target =
        std::holds_alternative<calc::Box>(assignment.target)
            ? NameOf<calc::Box, &ControlRow::box>(std::get<calc::Box>(assignment.target))
            : NameOf<calc::Caption, &ControlRow::captionOf>(
                  std::get<calc::Caption>(assignment.target));
    json.Open('{').Key("target").Text(target).Key("text").Text(assignment.text);
    // These two keys are left out, not null, when the assignment renames nothing.
    if (const auto renamed = layout::RenamedBy(target, assignment.text)) {
      json.Key("renames").Text(renamed->box->name);
      json.Key("spokenName").Text(renamed->spokenName);
    }
    json.Close('}');
  }
  json.Close(']').Close('}');
  return json.Take();
}

}  // namespace

// Reads no session state, so the choices made so far don't show in it.
std::string PageJson() {
  JsonWriter json;
  json.Open('{');
  MainWindow(json);
  AboutWindow(json);
  json.Key("noticeOk").Text(layout::kNoticeOkCaption);
  json.Close('}');
  return json.Take();
}

std::string Session::Press(std::string_view button, const ElementText& textOf) {
  const ControlRow* row = FindRow(button);
  if (!row || !row->button) return OutcomeJson({});
  // Translates the box ids the calculation asks for into element names. It holds `textOf` by
  // reference, so it must not outlive this call.
  const calc::BoxTexts texts = [&textOf](calc::Box box) {
    return textOf(NameOf<calc::Box, &ControlRow::box>(box));
  };
  return OutcomeJson(calc::ShownOutcome(calc::ClickOf(*row->button).run(texts, selection_)));
}

// An unknown name, or a control in no option group, leaves the selection as it was. Otherwise the
// new selection is worked out from the old one and stored, so that the next Press calculates with
// it.
std::string Session::Choose(std::string_view option) {
  const ControlRow* row = FindRow(option);
  if (!row || !row->optionGroup) return OutcomeJson({});
  calc::Chosen chosen = calc::ChooseOption(*row->optionGroup, row->optionId, selection_);
  selection_ = chosen.selection;
  return OutcomeJson(chosen.outcome);
}

}  // namespace orvane::web
