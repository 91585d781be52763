#include "ui/bitmaps.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ui/images_ahead.h"

namespace ui {
namespace {

// The resources hold each bitmap at 1x, 2x and 3x.
constexpr int kLargestScale = 3;

int BitmapScale(qreal devicePixelRatio) {
  return std::clamp(static_cast<int>(std::ceil(devicePixelRatio)), 1, kLargestScale);
}

QPixmap ReadPng(const QString& path) {
  std::optional<QImage> image = TakeImageAhead(path);
  return QPixmap::fromImage(image ? std::move(*image) : DecodePng(path));
}

}  // namespace

// The resource file names each image after its identifier and scale:
// ":/bitmap/130", ":/bitmap/130@2x". At scale 1 that is the one file read,
// as a screen that does not scale pays nothing for the others.
QString BitmapPath(int id, qreal devicePixelRatio) {
  const int scale = BitmapScale(devicePixelRatio);
  QString path = QStringLiteral(":/bitmap/%1").arg(id);
  if (scale > 1) path += QStringLiteral("@%1x").arg(scale);
  return path;
}

QPixmap LoadBitmap(int id, qreal devicePixelRatio) {
  QPixmap bitmap = ReadPng(BitmapPath(id, devicePixelRatio));
  // Qt's reader takes the ratio from the "@2x" of the name as well, but not
  // under QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING, and the window's layout must
  // not grow with the image.
  bitmap.setDevicePixelRatio(BitmapScale(devicePixelRatio));
  return bitmap;
}

// Each size of an icon is a file named by its side: ":/icon/128/48.png".
QStringList IconPaths(int id, int largest) {
  QStringList paths;
  const QDir folder(QStringLiteral(":/icon/%1").arg(id));
  for (const QFileInfo& size : folder.entryInfoList(QDir::Files))
    if (size.baseName().toInt() <= largest) paths.append(size.filePath());
  return paths;
}

QIcon LoadIcon(int id, int largest) {
  QIcon icon;
  for (const QString& path : IconPaths(id, largest)) icon.addPixmap(ReadPng(path));
  return icon;
}

}  // namespace ui
