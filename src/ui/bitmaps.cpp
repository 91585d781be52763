#include "ui/bitmaps.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The resources hold each bitmap at 1x, 2x and 3x.
constexpr int kLargestScale = 3;

// Every image of the resources is a PNG. Saying so, and not letting the
// reader guess, spares loading each image-format plugin (and libjpeg) at
// start-up only to ask it whether it reads PNG.
QPixmap ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

// The resource file names each image after its identifier and scale:
// ":/bitmap/130", ":/bitmap/130@2x". At scale 1 that is the one file read,
// as a screen that does not scale pays nothing for the others.
QPixmap LoadBitmap(int id, qreal devicePixelRatio) {
  const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatio)), 1, kLargestScale);
  QString path = QStringLiteral(":/bitmap/%1").arg(id);
  if (scale > 1) path += QStringLiteral("@%1x").arg(scale);
  QPixmap bitmap = ReadPng(path);
  // Qt's reader takes the ratio from the "@2x" of the name as well, but not
  // under QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING, and the window's layout must
  // not grow with the image.
  bitmap.setDevicePixelRatio(scale);
  return bitmap;
}

// Each size of an icon is a file named by its side: ":/icon/128/48.png".
QIcon LoadIcon(int id, int largest) {
  QIcon icon;
  const QDir folder(QStringLiteral(":/icon/%1").arg(id));
  for (const QFileInfo& size : folder.entryInfoList(QDir::Files))
    if (size.baseName().toInt() <= largest) icon.addPixmap(ReadPng(size.filePath()));
  return icon;
}

}  // namespace ui
