// Text colours that stay readable whatever palette the desktop has chosen.
// A Windows static draws in the system's text colour, which is black on a
// light desktop; a Qt palette may be dark, with light text.
#pragma once

#include <QColor>

namespace ui {

// The contrast of two colours as the web's accessibility rules measure
// it, from 1 (alike) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on the background.
QColor TextColourOn(const QColor& background);

// The colour as chosen where it reads well enough on the background (a
// contrast of 4.5 or more), else the nearest of its lighter or darker
// shades that does.
QColor ReadableOn(const QColor& colour, const QColor& background);

}  // namespace ui
