// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"
#include "layout/panel_rows.h"

namespace orvane::layout {

// Mode 2: experience to target HP and MP.
namespace {

using namespace rows;

// clang-format off
constexpr ControlRow kControls[] = {
    {.kind = Label, .name = "Label7", .caption = "순수체력", .place = {360, 600, 975, 255}, .labelFor = "txt_obj_순수체력"},
    {.kind = TextBox, .name = "txt_obj_순수체력", .place = {1560, 600, 1215, 360}, .maxLength = 7, .box = Box::CurrentHp},
    {.kind = Label, .name = "Label8", .caption = "순수마력", .place = {360, 1200, 975, 255}, .labelFor = "txt_obj_순수마력"},
    {.kind = TextBox, .name = "txt_obj_순수마력", .place = {1560, 1200, 1215, 360}, .maxLength = 7, .box = Box::CurrentMp},
    {.kind = Label, .name = "Label9", .caption = "목표체력", .place = {3480, 600, 1215, 255}, .labelFor = "txt_obj_목표체력"},
    {.kind = Label, .name = "Label10", .caption = "목표마력", .place = {3480, 1200, 855, 255}, .labelFor = "txt_obj_목표마력"},
    // Created after Label9, so the box lies above the label's right end.
    {.kind = TextBox, .name = "txt_obj_목표체력", .place = {4560, 600, 1215, 360}, .maxLength = 7, .box = Box::TargetHp},
    {.kind = TextBox, .name = "txt_obj_목표마력", .place = {4560, 1200, 1215, 360}, .maxLength = 7, .box = Box::TargetMp},
    {.kind = Label, .name = "Label11", .caption = "해야 하는 경험치의 양 : ", .place = {600, 2160, 2160, 240}, .autoSize = true, .labelFor = "txt_obj_해야할경험치"},
    {.kind = TextBox, .name = "txt_obj_해야할경험치", .place = {3720, 2160, 2055, 360}, .locked = true, .box = Box::NeededExp},
    {.kind = CommandButton, .name = "cmd_obj_체력계산", .caption = "체력계산", .place = {720, 3240, 1215, 495}, .button = Button::ExpToTargetHp},
    {.kind = CommandButton, .name = "cmd_obj_마력계산", .caption = "마력계산", .place = {2520, 3240, 1335, 495}, .button = Button::ExpToTargetMp},
    {.kind = CommandButton, .name = "cmd_obj_체마계산", .caption = "체/마 계산", .place = {4320, 3240, 1455, 495}, .button = Button::ExpToTargetHpMp},
};
// clang-format on

constexpr const char* kFocusOrder[] = {
    "txt_obj_순수체력",     "txt_obj_순수마력", "txt_obj_목표체력", "txt_obj_목표마력",
    "txt_obj_해야할경험치", "cmd_obj_체력계산", "cmd_obj_마력계산", "cmd_obj_체마계산",
};

}  // namespace

// Describes a panel whose three buttons stand beside a single result box. Each box and button
// identity bound in its rows may be bound only once over all the panels, or BindingProblems
// reports it and the window refuses to start; a row copied into another panel therefore needs
// identities of its own. The locked result box comes before the buttons in the focus order, so it
// can be reached and its text selected.
const PanelLayout& ExpToTargetPanel() {
  // Moving the panel takes its controls along, as they are measured from its corner: the third
  // button, at {4320, 3240}, lies at {5040, 4440} in the main window. Its right edge within the
  // panel is 4320 + 1455 = 5775, well inside the width of 7215.
  static constexpr PanelLayout kPanel{.mode = Mode::ExpToTarget,
                                      .name = "목표체마까지의경험치",
                                      .modeCaption = "현재 모드 : 목표체마까지의 경험치 계산",
                                      .place = {720, 1200, 7215, 4695},
                                      .controls = kControls,
                                      .focusOrder = kFocusOrder};
  // Callers share this one read-only object, so a layout change belongs in the tables above.
  return kPanel;
}

}  // namespace orvane::layout
