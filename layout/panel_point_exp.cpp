// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"
#include "layout/panel_rows.h"

namespace orvane::layout {

// Mode 3: the stat-point purchase. The stat boxes and their labels sit in two inner frames.
namespace {

using namespace rows;
// This text is both the frame's own name and the container of the ten rows inside it. SpokenName
// finds the frame by comparing the two as text, so one constant keeps them in step. With it the
// Str box is spoken as "현재포인트 Str"; if the two differed, the frame's caption would be dropped and
// the box would read just "Str", like its twin in the other frame.
constexpr const char* kCurrent = "frame_point_current";
// The capital F is part of the name, and names are compared case by case. The rows in this frame
// repeat the places of those in the first, such as {960, 480, 615, 270} for both Str boxes, so a
// row's place counts from its container and not from the panel. The labels here run from Label22
// down to Label18; their order does not matter, because each finds its box through labelFor.
constexpr const char* kTarget = "Frame_point_object";

// clang-format off
constexpr ControlRow kControls[] = {
    {.kind = Label, .name = "Label12", .caption = "당신의 직업을 선택하세요", .place = {360, 480, 2400, 240}, .autoSize = true, .namesOptions = true},
    {.kind = OptionButton, .name = "opt_point_warrior", .caption = "전사", .place = {360, 960, 735, 255}, .optionGroup = OptionGroup::Class, .optionId = 0},
    {.kind = OptionButton, .name = "opt_point_rogue", .caption = "도적", .place = {1320, 960, 735, 255}, .optionGroup = OptionGroup::Class, .optionId = 1},
    {.kind = OptionButton, .name = "opt_point_wizard", .caption = "마법사", .place = {2280, 960, 975, 255}, .optionGroup = OptionGroup::Class, .optionId = 2},
    {.kind = OptionButton, .name = "opt_point_priest", .caption = "성직자", .place = {3360, 960, 975, 255}, .optionGroup = OptionGroup::Class, .optionId = 3},
    {.kind = OptionButton, .name = "opt_point_monk", .caption = "무도가", .place = {4560, 960, 1095, 255}, .optionGroup = OptionGroup::Class, .optionId = 4},
    {.kind = Label, .name = "lbl_question", .caption = "몇개씩 끊어서 사실겁니까?", .place = {3000, 1560, 2505, 240}, .autoSize = true, .labelFor = "txt_point_unit"},
    {.kind = TextBox, .name = "txt_point_unit", .place = {5640, 1560, 1335, 270}, .maxLength = 4, .font = FontSize::Small, .box = Box::PointUnit},
    {.kind = Frame, .name = kCurrent, .caption = "현재포인트", .place = {480, 1920, 1815, 2535}},
    {.kind = Label, .name = "Label13", .caption = "Str", .place = {360, 480, 240, 240}, .container = kCurrent, .autoSize = true, .labelFor = "txt_point_sub_current_str"},
    {.kind = Label, .name = "Label14", .caption = "Int", .place = {360, 840, 195, 240}, .container = kCurrent, .autoSize = true, .labelFor = "txt_point_sub_current_int"},
    {.kind = Label, .name = "Label15", .caption = "Wis", .place = {360, 1200, 345, 240}, .container = kCurrent, .autoSize = true, .labelFor = "txt_point_sub_current_wis"},
    {.kind = Label, .name = "Label16", .caption = "Con", .place = {360, 1560, 360, 240}, .container = kCurrent, .autoSize = true, .labelFor = "txt_point_current_con"},
    {.kind = Label, .name = "Label17", .caption = "Dex", .place = {360, 1920, 360, 240}, .container = kCurrent, .autoSize = true, .labelFor = "txt_point_sub_current_dex"},
    {.kind = TextBox, .name = "txt_point_sub_current_str", .place = {960, 480, 615, 270}, .container = kCurrent, .maxLength = 3, .font = FontSize::Small, .box = Box::CurrentStr},
    {.kind = TextBox, .name = "txt_point_sub_current_int", .place = {960, 840, 615, 270}, .container = kCurrent, .maxLength = 3, .font = FontSize::Small, .box = Box::CurrentInt},
    {.kind = TextBox, .name = "txt_point_sub_current_wis", .place = {960, 1200, 615, 270}, .container = kCurrent, .maxLength = 3, .font = FontSize::Small, .box = Box::CurrentWis},
    {.kind = TextBox, .name = "txt_point_current_con", .place = {960, 1560, 615, 270}, .container = kCurrent, .maxLength = 3, .font = FontSize::Small, .box = Box::CurrentCon},
    {.kind = TextBox, .name = "txt_point_sub_current_dex", .place = {960, 1920, 615, 270}, .container = kCurrent, .maxLength = 3, .font = FontSize::Small, .box = Box::CurrentDex},
    {.kind = Frame, .name = kTarget, .caption = "목표포인트", .place = {2880, 1920, 1815, 2535}},
    {.kind = TextBox, .name = "txt_point_sub_object_str", .place = {960, 480, 615, 270}, .container = kTarget, .maxLength = 3, .font = FontSize::Small, .box = Box::TargetStr},
    {.kind = TextBox, .name = "txt_point_sub_object_int", .place = {960, 840, 615, 270}, .container = kTarget, .maxLength = 3, .font = FontSize::Small, .box = Box::TargetInt},
    {.kind = TextBox, .name = "txt_point_sub_object_wis", .place = {960, 1200, 615, 270}, .container = kTarget, .maxLength = 3, .font = FontSize::Small, .box = Box::TargetWis},
    {.kind = TextBox, .name = "txt_point_sub_object_con", .place = {960, 1560, 615, 270}, .container = kTarget, .maxLength = 3, .font = FontSize::Small, .box = Box::TargetCon},
    {.kind = TextBox, .name = "txt_point_sub_object_dex", .place = {960, 1920, 615, 270}, .container = kTarget, .maxLength = 3, .font = FontSize::Small, .box = Box::TargetDex},
    {.kind = Label, .name = "Label22", .caption = "Str", .place = {360, 480, 240, 240}, .container = kTarget, .autoSize = true, .labelFor = "txt_point_sub_object_str"},
    {.kind = Label, .name = "Label21", .caption = "Int", .place = {360, 840, 195, 240}, .container = kTarget, .autoSize = true, .labelFor = "txt_point_sub_object_int"},
    {.kind = Label, .name = "Label20", .caption = "Wis", .place = {360, 1200, 345, 240}, .container = kTarget, .autoSize = true, .labelFor = "txt_point_sub_object_wis"},
    {.kind = Label, .name = "Label19", .caption = "Con", .place = {360, 1560, 360, 240}, .container = kTarget, .autoSize = true, .labelFor = "txt_point_sub_object_con"},
    {.kind = Label, .name = "Label18", .caption = "Dex", .place = {360, 1920, 360, 240}, .container = kTarget, .autoSize = true, .labelFor = "txt_point_sub_object_dex"},
    {.kind = Label, .name = "Label23", .caption = "순수체력 :", .place = {4800, 2280, 930, 240}, .autoSize = true, .labelFor = "txt_point_hp"},
    {.kind = TextBox, .name = "txt_point_hp", .place = {5760, 2280, 1335, 270}, .maxLength = 7, .font = FontSize::Small, .box = Box::PointHp},
    {.kind = Label, .name = "Label24", .caption = "당신이 모아야 하는 경험치 : ", .place = {5160, 2760, 1455, 615}, .labelFor = "txt_point_exp"},
    {.kind = TextBox, .name = "txt_point_exp", .place = {4800, 3360, 2295, 270}, .maxLength = 12, .locked = true, .font = FontSize::Small, .box = Box::PointExp},
    {.kind = CommandButton, .name = "cmd_point_cal", .caption = "계산", .place = {5280, 3960, 1215, 495}, .button = Button::PointExp},
};
// clang-format on

constexpr const char* kFocusOrder[] = {
    "opt_point_warrior",
    "opt_point_rogue",
    "opt_point_wizard",
    "opt_point_priest",
    "opt_point_monk",
    "txt_point_unit",
    "txt_point_sub_current_str",
    "txt_point_sub_current_int",
    "txt_point_sub_current_wis",
    "txt_point_current_con",
    "txt_point_sub_current_dex",
    "txt_point_sub_object_str",
    "txt_point_sub_object_int",
    "txt_point_sub_object_wis",
    "txt_point_sub_object_con",
    "txt_point_sub_object_dex",
    "txt_point_hp",
    "txt_point_exp",
    "cmd_point_cal",
};

}  // namespace

// Choices, entries and the result share one table. Label12 has namesOptions but no labelFor, so
// LabelOf never returns it and each option is spoken by its own caption, such as "전사". The option
// ids run from 0 to 4 in row order, and the click tests select the rogue with the same 1 that its
// row holds. The box txt_point_current_con lacks the "sub" of its neighbours; Label16 and the
// focus order repeat that spelling, so a rename has to change all three places.
const PanelLayout& PointExpPanel() {
  // kControls and kFocusOrder are in an unnamed namespace, so other panel files can use the same
  // two names for their own arrays without a clash at link time. The focus order holds nineteen
  // names: five options, thirteen boxes and the button. Frames and labels are left out. A new box
  // or button needs an entry there as well as its row, since nothing in this table derives one
  // from the other.
  static constexpr PanelLayout kPanel{
      .mode = Mode::PointExp,
      .name = "포인트",
      .modeCaption =
          "현재 모드 : 현재 포인트에서 목표포인트까지 n개씩 끊어서 포인트 살때 드는 경험치",
      .place = {720, 1200, 7215, 4695},
      .controls = kControls,
      .focusOrder = kFocusOrder};
  // Returning a reference is sound because kPanel has static storage and is never changed after it
  // is built at compile time. The rows keep their addresses for the whole run.
  return kPanel;
}

}  // namespace orvane::layout
