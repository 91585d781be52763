// Bitmaps and icons of the program's resources, by resource identifier.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <limits>

namespace ui {

// The bitmap drawn for a screen of that device pixel ratio: the 1x image
// up to a ratio of 1, above it the 2x or 3x image, whichever is the
// smallest at least as fine as the screen (the 3x beyond 3). Its own ratio
// is set, so it lays out at the 1x image's size. A null pixmap when the
// resources lack it.
QPixmap LoadBitmap(int id, qreal devicePixelRatio);
// The icon with all its sizes, or with those up to largest pixels; a null
// icon when the resources lack it.
QIcon LoadIcon(int id, int largest = std::numeric_limits<int>::max());

}  // namespace ui
