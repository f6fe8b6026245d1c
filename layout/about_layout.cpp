// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "layout/layout.h"

#include "calc/outcome.h"
#include "layout/version.h"

namespace orvane::layout {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlRow kControls[] = {
    {.kind = PictureBox, .name = "picIcon", .place = {240, 240, 540, 540}},
    // The title and the version, as each opening loads them.
    {.kind = Label, .name = "lblTitle", .caption = calc::kApplicationTitle, .place = {1050, 240, 3885, 480}, .blackText = true},
    {.kind = Label, .name = "lblVersion", .caption = version::kAboutText, .place = {1050, 780, 3885, 225}, .font = FontSize::Small},
    {.kind = Label, .name = "lblDescription", .caption = "보통 체마계산 기능, 어빌리티 필경 계산, 포인트 계산 기능이 포함되어 있습니다.   다음 버전에는 가이드북 추가예정", .place = {1050, 1125, 3885, 810}, .blackText = true},
    {.kind = Label, .name = "Label1", .caption = "만든이 : Orvane 개발팀", .place = {1080, 2040, 2895, 255}, .font = FontSize::Small},
    {.kind = Label, .name = "lblDisclaimer", .caption = "이 프로그램은 누구나 무료로 사용할수 있습니다. 상업용으로 사용하거나 판매할 수 없으며, 계산 결과는 참고용입니다.", .place = {255, 2625, 3870, 825}, .blackText = true},
    {.kind = CommandButton, .name = "cmdOK", .caption = "확인", .place = {4245, 2625, 1260, 345}},
};

// Grey over white: an etched separator above the disclaimer and the OK button.
constexpr LineRow kLines[] = {
    {"Line1", 1, 90, 2445, 5654, 2445, 128, 128, 128, 1},
    {"Line1", 0, 105, 2460, 5654, 2460, 255, 255, 255, 2},
};
// clang-format on

}  // namespace

constexpr const char* kFocusOrder[] = {"cmdOK", "picIcon"};

std::span<const ControlRow> AboutControls() { return kControls; }
std::span<const char* const> AboutFocusOrder() { return kFocusOrder; }
std::span<const LineRow> AboutLines() { return kLines; }

}  // namespace orvane::layout
