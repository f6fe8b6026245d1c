// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/ids.h"

namespace orvane::layout {

// Window layouts as data: every control's kind, name, caption and place in twips (1/1440 inch),
// measured from the top-left corner of its container.

struct Twips {
  int left;
  int top;
  int width;
  int height;
};

enum class ControlKind { Label, TextBox, CommandButton, OptionButton, Frame, PictureBox };

// The window font, and the smaller one some boxes use.
enum class FontSize { Window, Small };
inline constexpr double PointSize(FontSize size) { return size == FontSize::Window ? 9.75 : 8.25; }

// One control of a window: a row of its layout table.
struct ControlRow {
  ControlKind kind;
  const char* name;  // its object name, by which tests and screen readers find it
  const char* caption = "";
  Twips place = {};
  const char* container = nullptr;  // an inner frame; the panel itself when null
  int maxLength = 0;    // characters the user may type; 0 for no limit. A locked box, which nobody
                        // types into, shows whatever the program writes in it whole.
  bool locked = false;  // a result box: focusable, selectable, not editable
  bool autoSize = false;  // a label that fits itself to its caption on one line
  FontSize font = FontSize::Window;
  bool blackText = false;
  const char* labelFor = nullptr;  // the box a label names, which screen readers announce by it
  // What the calculators call it, for the controls they read or write: bound here and only here.
  std::optional<calc::Box> box = std::nullopt;
  std::optional<calc::Caption> captionOf = std::nullopt;
  std::optional<calc::Button> button = std::nullopt;
  std::optional<calc::OptionGroup> optionGroup = std::nullopt;
  int optionId = 0;           // the class index the option chooses in its group
  bool namesOptions = false;  // a label that names its panel's option buttons as one group
};

// The main window: its caption, its client area, the label that names the current mode (its
// caption is the mode's, set when the mode is shown) and its menus.
inline constexpr const char* kMainName = "main";
inline constexpr const char* kMainCaption = "Orvane(v1.11)";
inline constexpr Twips kMainClientArea{0, 0, 8790, 6495};
inline constexpr ControlRow kModeLabel{
    .kind = ControlKind::Label, .name = "lbl_mode", .place = {360, 240, 6495, 495}};

// A menu or a menu item; an ampersand marks its access key.
struct MenuRow {
  const char* name;
  const char* caption;
};
inline constexpr MenuRow kModeMenu{.name = "mode", .caption = "모드변경(&M)"};
inline constexpr MenuRow kHelpMenu{.name = "help", .caption = "도움말(&H)"};
inline constexpr MenuRow kMakerItem{.name = "maker", .caption = "만든사람"};

// The one button of every notice.
inline constexpr const char* kNoticeOkCaption = "확인";

// The five modes of the main window, each with a panel of its own.
enum class Mode { HpFromExp, ExpToTarget, PointExp, AbilityExp, AexpToTarget };
inline constexpr std::size_t kModeCount = 5;

struct PanelLayout {
  Mode mode;
  const char* name;
  const char* modeCaption;  // shown in the mode label while the panel is current
  Twips place;
  std::span<const ControlRow> controls;
  std::span<const char* const> focusOrder;
};

// The five panels of the main window, in mode order.
std::span<const PanelLayout> MainPanels();

// What is wrong with the identities the panels bind: each must be bound exactly once. Empty when
// all is well; a window refuses to start otherwise.
std::vector<std::string> BindingProblems(std::span<const PanelLayout> panels);

const PanelLayout& HpFromExpPanel();
const PanelLayout& ExpToTargetPanel();
const PanelLayout& PointExpPanel();
const PanelLayout& AbilityExpPanel();
const PanelLayout& AexpToTargetPanel();

// An item of the mode menu and the mode it shows.
struct ModeItemRow {
  const char* name;
  const char* caption;
  Mode mode;
};

std::span<const ModeItemRow> ModeMenuItems();

// A straight line, given by its two ends in twips.
struct LineRow {
  const char* name;
  int index;
  int x1, y1, x2, y2;
  int red, green, blue;
  int widthPixels;
};

// The About window: its name, client area, controls and the two lines of its etched separator.
inline constexpr const char* kAboutName = "frmAbout";
inline constexpr Twips kAboutClientArea{0, 0, 5730, 3555};
inline constexpr Twips kAboutFirstPlace{2340, 1935, 0, 0};  // from the screen's top-left corner
std::span<const ControlRow> AboutControls();
std::span<const char* const> AboutFocusOrder();  // the first one has the focus on opening
std::span<const LineRow> AboutLines();

}  // namespace orvane::layout
