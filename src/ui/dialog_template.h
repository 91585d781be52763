// A dialog described as data, the way a resource script describes it: its
// size and one row per control, in template order, which is also the tab
// order and, as on Windows, the stacking order from top to bottom.
#pragma once

#include <QRect>
#include <QSize>
#include <span>
#include <string_view>

namespace ui {

enum class ControlKind {
  DropDownList,  // choose only, never type; items unsorted
  NumericField,  // single-line edit that takes digits only
  Label,         // static text, right-aligned
  Text,          // static text, left-aligned
  ResultField,   // static text without border, centred, wrapping
  Icon,          // the program icon at the system's icon size
  Picture,       // a bitmap at its own size
  GroupBox,      // a frame with an optional caption
  RadioButton,   // automatic: selects itself, clears its group; a group
                 // with a tab stop keeps it at its checked button
  CheckBox,      // automatic: each click toggles it
  PushButton,
  DefaultPushButton,  // Enter presses it unless another button has focus
  FlagButton,         // flat push button that shows a bitmap
};

inline constexpr int kNoId = -1;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

struct ControlTemplate {
  int id;
  std::string_view name;  // the identifier's name, the control's object name
  ControlKind kind;
  bool tabStop;
  QRect dlu;  // position and size in dialog units
  std::string_view caption;
  int bitmap = 0;  // resource id of a picture's bitmap or of an icon
};

struct DialogTemplate {
  std::string_view name;  // the identifier's name, the dialog's object name
  QSize dlu;
  std::string_view caption;
  bool minimizeBox;
  std::span<const ControlTemplate> controls;
};

}  // namespace ui
