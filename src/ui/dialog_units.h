// Dialog templates measure in dialog units of their font: a quarter of the
// average character width across, an eighth of the character height down.
#pragma once

#include <QRect>

namespace ui {

// a * b / c rounded half away from zero, as the Windows MulDiv rounds.
int MulDiv(int a, int b, int c);

// The template font, MS Sans Serif 8 at 96 DPI, has base units of 6 x 13
// pixels; Qt's own high-DPI scaling does the rest.
inline constexpr int kBaseUnitX = 6;
inline constexpr int kBaseUnitY = 13;

int DluToPixelsX(int x);
int DluToPixelsY(int y);
QRect DluToPixels(const QRect& dlu);

}  // namespace ui
