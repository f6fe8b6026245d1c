#pragma once

#include <span>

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

struct ControlSpec {
  ControlKind kind;
  const char* name;
  const char* caption = "";
  Twips place = {};
  const char* container = nullptr;  // an inner frame; the panel itself when null
  int maxLength = 0;                // characters the user may type; 0 for no limit
  bool locked = false;              // a result box: focusable, selectable, not editable
  bool autoSize = false;            // a label that fits itself to its caption on one line
  FontSize font = FontSize::Window;
  bool blackText = false;
  const char* labelFor = nullptr;  // the box a label names, which screen readers announce by it
};

struct PanelSpec {
  int mode;
  const char* name;
  const char* modeCaption;  // shown in the mode label while the panel is current
  Twips place;
  std::span<const ControlSpec> controls;
  std::span<const char* const> focusOrder;
};

// The five panels of the main window, in mode order.
std::span<const PanelSpec> MainPanels();

const PanelSpec& CurrentExpPanel();
const PanelSpec& TargetHpMpPanel();
const PanelSpec& PointPanel();
const PanelSpec& AbilityPanel();
const PanelSpec& AexpPanel();

// An item of the mode menu and the mode it shows.
struct ModeItemSpec {
  const char* name;
  const char* caption;
  int mode;
};

std::span<const ModeItemSpec> ModeMenuItems();

// A straight line, given by its two ends in twips.
struct LineSpec {
  const char* name;
  int index;
  int x1, y1, x2, y2;
  int red, green, blue;
  int widthPixels;
};

// The About window: its client area, controls and the two lines of its etched separator.
inline constexpr Twips kAboutClientArea{0, 0, 5730, 3555};
inline constexpr Twips kAboutFirstPlace{2340, 1935, 0, 0};  // from the screen's top-left corner
std::span<const ControlSpec> AboutControls();
std::span<const LineSpec> AboutLines();
