#include "ui/bitmaps.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ui {
namespace {

// The resources hold each bitmap at 1x, 2x and 3x.
constexpr int kLargestScale = 3;

// Each image of the resources is its pixels as the build's image_pixels
// wrote them: width, height and QImage format, then the rows. Copying them
// costs a fraction of decoding a PNG, and leaves the image-format plugins
// and libpng unloaded.
QPixmap ReadPixels(const QString& path) {
  const QByteArray bytes = QResource(path).uncompressedData();
  std::uint32_t header[3] = {};
  if (bytes.size() >= static_cast<qsizetype>(sizeof header))
    std::memcpy(header, bytes.constData(), sizeof header);
  const auto [width, height, format] = header;
  constexpr std::uint32_t kLargestSide = 0x4000;
  if (width > kLargestSide || height > kLargestSide) return {};
  QImage image(static_cast<int>(width), static_cast<int>(height),
               static_cast<QImage::Format>(format));
  // Rows of 32-bit pixels follow each other without padding.
  if (image.isNull() || image.depth() != 32 ||
      bytes.size() != static_cast<qsizetype>(sizeof header) + image.sizeInBytes())
    return {};
  std::memcpy(image.bits(), bytes.constData() + sizeof header,
              static_cast<std::size_t>(image.sizeInBytes()));
  return QPixmap::fromImage(std::move(image));
}

}  // namespace

// The resource file names each image after its identifier and scale:
// ":/bitmap/130", ":/bitmap/130@2x". At scale 1 that is the one file read,
// as a screen that does not scale pays nothing for the others.
QPixmap LoadBitmap(int id, qreal devicePixelRatio) {
  const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatio)), 1, kLargestScale);
  QString path = QStringLiteral(":/bitmap/%1").arg(id);
  if (scale > 1) path += QStringLiteral("@%1x").arg(scale);
  QPixmap bitmap = ReadPixels(path);
  // The window's layout must not grow with the image.
  bitmap.setDevicePixelRatio(scale);
  return bitmap;
}

// Each size of an icon is a file named by its side: ":/icon/128/48".
QIcon LoadIcon(int id, int largest) {
  QIcon icon;
  const QDir folder(QStringLiteral(":/icon/%1").arg(id));
  for (const QFileInfo& size : folder.entryInfoList(QDir::Files))
    if (size.baseName().toInt() <= largest) icon.addPixmap(ReadPixels(size.filePath()));
  return icon;
}

}  // namespace ui
