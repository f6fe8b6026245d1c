// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"
#include "layout/panel_rows.h"

namespace orvane::layout {

// Mode 1: HP and MP from the current experience.
namespace {

using namespace rows;

// clang-format off
constexpr ControlRow kControls[] = {
    {.kind = Label, .name = "Label1", .caption = "순수체력", .place = {360, 600, 840, 240}, .autoSize = true, .labelFor = "txt_체력"},
    {.kind = TextBox, .name = "txt_체력", .place = {1320, 600, 1335, 345}, .maxLength = 7, .box = Box::Hp},
    {.kind = Label, .name = "Label2", .caption = "순수마력", .place = {360, 1080, 840, 240}, .autoSize = true, .labelFor = "txt_마력"},
    {.kind = TextBox, .name = "txt_마력", .place = {1320, 1080, 1335, 360}, .maxLength = 7, .box = Box::Mp},
    {.kind = Label, .name = "Label3", .caption = "현재 경험치", .place = {120, 1560, 1095, 240}, .autoSize = true, .labelFor = "txt_현재경험치"},
    {.kind = TextBox, .name = "txt_현재경험치", .place = {1320, 1560, 1335, 360}, .maxLength = 10, .box = Box::CurrentExp},
    {.kind = CommandButton, .name = "cmd_체력계산", .caption = "체력계산", .place = {600, 2520, 1095, 495}, .button = Button::HpFromExp},
    {.kind = CommandButton, .name = "cmd_마력계산", .caption = "마력계산", .place = {2880, 2520, 1095, 495}, .button = Button::MpFromExp},
    {.kind = Label, .name = "Label4", .caption = "결과체력", .place = {3960, 600, 840, 240}, .autoSize = true, .labelFor = "txt_나중체력"},
    {.kind = Label, .name = "Label5", .caption = "결과마력", .place = {3960, 1080, 840, 240}, .autoSize = true, .labelFor = "txt_나중마력"},
    {.kind = Label, .name = "Label6", .caption = "남은 경험치", .place = {3720, 1560, 1095, 240}, .autoSize = true, .labelFor = "txt_남은경험치", .captionOf = Caption::LeftExp},
    {.kind = TextBox, .name = "txt_나중체력", .place = {5160, 600, 1335, 360}, .locked = true, .box = Box::LaterHp},
    {.kind = TextBox, .name = "txt_나중마력", .place = {5160, 1080, 1335, 360}, .locked = true, .box = Box::LaterMp},
    {.kind = TextBox, .name = "txt_남은경험치", .place = {5160, 1560, 1335, 375}, .locked = true, .box = Box::LeftExp},
};
// clang-format on

constexpr const char* kFocusOrder[] = {
    "txt_체력",     "txt_마력",     "txt_현재경험치", "cmd_체력계산",
    "cmd_마력계산", "txt_나중체력", "txt_나중마력",   "txt_남은경험치",
};

}  // namespace

// The panel is plain data: kControls lists its fourteen controls and kFocusOrder the eight of them
// that are not labels. The tables tie rows together by name, so a box's name, the labelFor of its
// label and its focus entry have to be spelled alike. Label6 also carries captionOf, since a
// calculation may change its caption, and its labelFor leads RenamedBy to the box whose spoken
// name then changes too.
const PanelLayout& HpFromExpPanel() {
  // A static object outlives the call, which a returned reference needs. The two arrays live at
  // namespace scope and last just as long. C++20 accepts designated fields only in the order the
  // struct declares them, so a field added here has to keep that order.
  static constexpr PanelLayout kPanel{.mode = Mode::HpFromExp,
                                      .name = "현재_경험치_체마계산",
                                      .modeCaption = "현재 모드 : 현재 경험치로 체/마 계산",
                                      .place = {720, 1200, 7215, 4695},
                                      .controls = kControls,
                                      .focusOrder = kFocusOrder};
  // Each call gives the same object, so a pointer to one of its rows can be kept.
  return kPanel;
}

}  // namespace orvane::layout
