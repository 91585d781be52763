#include "ui/bitmaps.h"

#include <QDir>
#include <QDirIterator>
#include <QResource>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace ui {
namespace {

// The resources hold each bitmap at 1x, 2x and 3x.
constexpr int kLargestScale = 3;

// Each image of the resources is its pixels as the build's image_pixels
// wrote them: width, height and QImage format, then the rows. The image
// keeps the resource's bytes and draws from them: an uncompressed
// resource's lie in the program itself, and are neither decoded nor
// copied. The image-format plugins and libpng stay unloaded.
QPixmap ReadPixels(const QString& path) {
  auto held = std::make_unique<QByteArray>(QResource(path).uncompressedData());
  std::uint32_t header[3] = {};
  if (held->size() >= static_cast<qsizetype>(sizeof header))
    std::memcpy(header, held->constData(), sizeof header);
  const auto [width, height, format] = header;
  const auto kind = static_cast<QImage::Format>(format);
  constexpr std::uint32_t kLargestSide = 0x4000;
  if ((kind != QImage::Format_RGB32 && kind != QImage::Format_ARGB32_Premultiplied) || width == 0 ||
      width > kLargestSide || height == 0 || height > kLargestSide)
    return {};
  // Rows of 32-bit pixels follow each other without padding.
  const qsizetype rowBytes = qsizetype{width} * 4;
  const auto* rows = reinterpret_cast<const uchar*>(held->constData() + sizeof header);
  if (held->size() != static_cast<qsizetype>(sizeof header) + rowBytes * height ||
      reinterpret_cast<quintptr>(rows) % alignof(std::uint32_t) != 0)
    return {};
  // From here the image owns the bytes and lets go of them with its last copy.
  const QImage image(
      rows, static_cast<int>(width), static_cast<int>(height), rowBytes, kind,
      [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, held.release());
  return QPixmap::fromImage(image);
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

// Each size of an icon is a file named by its side: ":/icon/128/48". The
// folder is listed by its names alone: a filter that checks what each
// entry is (a file, hidden) reads its first bytes, those of the sizes left
// out too, and so maps their pages.
QIcon LoadIcon(int id, int largest) {
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icon/%1").arg(id),
                     QDir::AllEntries | QDir::Hidden | QDir::System);
  while (sizes.hasNext()) {
    const QString path = sizes.next();
    if (sizes.fileName().toInt() <= largest) icon.addPixmap(ReadPixels(path));
  }
  return icon;
}

}  // namespace ui
