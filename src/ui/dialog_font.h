// The font of the dialogs, the one their templates are laid out in. The
// program also makes it the application's font, so that the calculator,
// its menus and its boxes draw one font (app/planner_app.cpp).
#pragma once

#include <QFont>

namespace ui {

// MS Sans Serif 8 where it is installed, else a font of its metrics, at
// 11 pixels, hinted to whole pixels. The first call waits for the font
// scan (font_scan.h).
QFont DialogFont();

}  // namespace ui
