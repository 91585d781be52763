// Bitmaps and icons of the program's resources, by resource identifier.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// The bitmap; a null pixmap when the resources lack it.
QPixmap LoadBitmap(int id);
// The icon with all its sizes; a null icon when the resources lack it.
QIcon LoadIcon(int id);

}  // namespace ui
