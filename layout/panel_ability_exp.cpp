// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"
#include "layout/panel_rows.h"

namespace orvane::layout {

// Mode 4: the experience of one ability level.
namespace {

using namespace rows;

// clang-format off
constexpr ControlRow kControls[] = {
    {.kind = Label, .name = "Label25", .caption = "당신의 2차직업을 선택하세요", .place = {360, 600, 2715, 240}, .autoSize = true, .namesOptions = true},
    {.kind = OptionButton, .name = "opt_ability_gradiator", .caption = "검투사", .place = {360, 1080, 1095, 255}, .optionGroup = OptionGroup::AbilitySecondClass, .optionId = 1},
    {.kind = OptionButton, .name = "opt_ability_archer", .caption = "궁사", .place = {1560, 1080, 975, 255}, .optionGroup = OptionGroup::AbilitySecondClass, .optionId = 2},
    {.kind = OptionButton, .name = "opt_ability_summoner", .caption = "소환사", .place = {2520, 1080, 1095, 255}, .optionGroup = OptionGroup::AbilitySecondClass, .optionId = 3},
    {.kind = OptionButton, .name = "opt_ability_bard", .caption = "바드", .place = {3720, 1080, 1215, 240}, .optionGroup = OptionGroup::AbilitySecondClass, .optionId = 4},
    {.kind = OptionButton, .name = "opt_ability_druid", .caption = "수인", .place = {4680, 1080, 1215, 255}, .optionGroup = OptionGroup::AbilitySecondClass, .optionId = 5},
    {.kind = Label, .name = "Label26", .caption = "필경을 알고 싶은 어빌리티를 입력하세요", .place = {480, 1680, 3750, 240}, .autoSize = true, .labelFor = "txt_ability_ability"},
    {.kind = TextBox, .name = "txt_ability_ability", .place = {4440, 1680, 615, 255}, .maxLength = 2, .font = FontSize::Small, .box = Box::AbilityLevel},
    {.kind = Label, .name = "lbl_ability_label", .caption = "어빌필요경험치 : ", .place = {1440, 2280, 2055, 255}, .labelFor = "txt_ability_exp"},
    {.kind = TextBox, .name = "txt_ability_exp", .place = {3120, 2280, 1695, 270}, .locked = true, .font = FontSize::Small, .box = Box::AbilityExp},
    {.kind = CommandButton, .name = "cmd_ability", .caption = "계산", .place = {2880, 3480, 1215, 375}, .button = Button::AbilityExp},
};
// clang-format on

constexpr const char* kFocusOrder[] = {
    "opt_ability_gradiator", "opt_ability_archer",  "opt_ability_summoner", "opt_ability_bard",
    "opt_ability_druid",     "txt_ability_ability", "txt_ability_exp",      "cmd_ability",
};

}  // namespace

// Ties the control table and the focus table into one panel. They are linked by object name: the
// eight controls that are not labels stand in kFocusOrder by name, and labelFor points to a box
// the same way, so a renamed control must change in each of these places. Row order matters too:
// the result box's label ends at 1440 + 2055 = 3495, past the box's left edge at 3120, and the box
// stays on top because its row comes later.
const PanelLayout& AbilityExpPanel() {
  // The spans point at the tables and copy nothing, so the tables must outlive the panel; as
  // namespace-scope constants they last as long as the program. Controls are placed from the
  // panel's corner: the button at {2880, 3480} comes out at {3480, 4560} in the main window.
  static constexpr PanelLayout kPanel{.mode = Mode::AbilityExp,
                                      .name = "어빌리티",
                                      .modeCaption = "현재 모드 : 그 어빌때의 필요어빌리티 구하기",
                                      .place = {600, 1080, 7455, 4935},
                                      .controls = kControls,
                                      .focusOrder = kFocusOrder};
  // Every call hands out the same constant, built at compile time, so it can be used during
  // start-up and no caller owns it.
  return kPanel;
}

}  // namespace orvane::layout
