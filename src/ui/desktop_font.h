// The font of a window of our own with layouts, such as the site plan
// window: the desktop's, as a person who chose large fonts needs there. The
// application's font is the calculator's dialog font (ui/dialog_font.h),
// and Qt gives that to every window that it makes, a box, a menu or a
// field's menu, whatever window opened it: the window's own menus and boxes
// take the window's font instead.
#pragma once

#include <QFont>

class QWidget;

namespace ui {

// The desktop's font, Qt's default for an application that sets none.
QFont DesktopFont();

// Gives the window the desktop's font, again whenever the desktop's
// settings change, and the same to every window opened from it, by our code
// or by Qt's. Call it before the window's children are made, which then
// take the font as they are made.
void FollowDesktopFont(QWidget* window);

}  // namespace ui
