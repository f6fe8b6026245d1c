// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"
#include "layout/panel_rows.h"

namespace orvane::layout {

// Mode 5: ability experience to a target level.
namespace {

using namespace rows;

// clang-format off
constexpr ControlRow kControls[] = {
    {.kind = OptionButton, .name = "opt_AEXP_검투사", .caption = "검투사", .place = {960, 720, 975, 255}, .optionGroup = OptionGroup::AexpSecondClass, .optionId = 1},
    {.kind = OptionButton, .name = "opt_AEXP_궁사", .caption = "궁사", .place = {2160, 720, 855, 255}, .optionGroup = OptionGroup::AexpSecondClass, .optionId = 2},
    {.kind = OptionButton, .name = "opt_AEXP_소환사", .caption = "소환사", .place = {3120, 720, 975, 255}, .optionGroup = OptionGroup::AexpSecondClass, .optionId = 3},
    {.kind = OptionButton, .name = "opt_AEXP_바드", .caption = "바드", .place = {4200, 720, 975, 255}, .optionGroup = OptionGroup::AexpSecondClass, .optionId = 4},
    {.kind = OptionButton, .name = "opt_AEXP_수인", .caption = "수인", .place = {5160, 720, 975, 255}, .optionGroup = OptionGroup::AexpSecondClass, .optionId = 5},
    {.kind = Label, .name = "Label27", .caption = "현재어빌을 입력하세요", .place = {600, 1320, 2145, 240}, .autoSize = true, .labelFor = "txt_AEXP_현재어빌"},
    {.kind = TextBox, .name = "txt_AEXP_현재어빌", .place = {2880, 1320, 615, 255}, .maxLength = 2, .font = FontSize::Small, .box = Box::CurrentLevel},
    {.kind = Label, .name = "Label28", .caption = "목표어빌을 입력하세요", .place = {600, 1800, 2145, 240}, .autoSize = true, .labelFor = "txt_AEXP_목표어빌"},
    {.kind = TextBox, .name = "txt_AEXP_목표어빌", .place = {2880, 1800, 615, 270}, .maxLength = 2, .font = FontSize::Small, .box = Box::TargetLevel},
    {.kind = Label, .name = "Label29", .caption = "현재 A.EXP를 입력하세요", .place = {600, 2280, 2340, 240}, .autoSize = true, .labelFor = "txt_AEXP_AEXP"},
    {.kind = TextBox, .name = "txt_AEXP_AEXP", .place = {3120, 2280, 1455, 270}, .maxLength = 10, .font = FontSize::Small, .box = Box::HadAexp},
    {.kind = CommandButton, .name = "cmd_AEXP_계산", .caption = "계산하기", .place = {2760, 3840, 1455, 375}, .button = Button::AexpToTarget},
    {.kind = Label, .name = "Label30", .caption = "목표어빌까지의 경험치 : ", .place = {600, 3000, 2280, 240}, .autoSize = true, .labelFor = "txt_AEXP_목표어빌경험치"},
    {.kind = TextBox, .name = "txt_AEXP_목표어빌경험치", .place = {3000, 3000, 1575, 270}, .locked = true, .font = FontSize::Small, .box = Box::NeededAexp},
};
// clang-format on

constexpr const char* kFocusOrder[] = {
    "opt_AEXP_검투사", "opt_AEXP_궁사",           "opt_AEXP_소환사",   "opt_AEXP_바드",
    "opt_AEXP_수인",   "txt_AEXP_현재어빌",       "txt_AEXP_목표어빌", "txt_AEXP_AEXP",
    "cmd_AEXP_계산",   "txt_AEXP_목표어빌경험치",
};

}  // namespace

// Joins the rows and their focus order for the main window. kFocusOrder names the ten controls
// that are not labels, in the order of their rows: five options, three entry boxes, the button and
// last the locked result box. A control added to the table needs its own entry there if it is to
// take part in that order. The option ids run from 1 to 5 because a second class of 0 means that
// none is chosen.
const PanelLayout& AexpToTargetPanel() {
  // The panel must fit the client area of 8790 by 6495 twips: its right edge is at 600 + 7575 =
  // 8175 and its bottom at 1200 + 4935 = 6135, so it has 615 and 360 to spare. The maxLength of
  // the entry boxes counts characters and is no range check: two characters hold 99 but also -5.
  static constexpr PanelLayout kPanel{.mode = Mode::AexpToTarget,
                                      .name = "총어빌리티",
                                      .modeCaption = "현재 모드 : 목표어빌까지의 필요경험치",
                                      .place = {600, 1200, 7575, 4935},
                                      .controls = kControls,
                                      .focusOrder = kFocusOrder};
  // The reference stays valid for the whole run of the program, since kPanel has static storage; a
  // plain local would be gone on return.
  return kPanel;
}

}  // namespace orvane::layout
