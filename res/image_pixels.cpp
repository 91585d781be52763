// Run by the build: writes the pixels of a PNG as the program shows them,
// so that the program decodes no image as it starts (see ui/bitmaps.cpp,
// which reads what this writes).
//
// Usage: image_pixels IMAGE.png OUTPUT
// OUTPUT: width, height and QImage format as three 32-bit numbers of the
// machine's byte order, then the rows of 32-bit pixels, top to bottom.
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: image_pixels IMAGE.png OUTPUT\n", stderr);
    return 2;
  }
  QImage image(QString::fromLocal8Bit(argv[1]), "png");
  if (image.isNull()) {
    std::fprintf(stderr, "image_pixels: %s is no PNG that Qt reads\n", argv[1]);
    return 1;
  }
  // The formats Qt's raster pixmaps keep, so that making a pixmap of the
  // pixels converts nothing.
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                          : QImage::Format_RGB32);
  const std::uint32_t header[] = {static_cast<std::uint32_t>(image.width()),
                                  static_cast<std::uint32_t>(image.height()),
                                  static_cast<std::uint32_t>(image.format())};
  // Rows of 32-bit pixels follow each other without padding.
  QFile output(QString::fromLocal8Bit(argv[2]));
  const bool written =
      output.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
      output.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header &&
      output.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
          image.sizeInBytes();
  if (!written || !output.flush()) {
    // Half a file would pass for a good one at the next build.
    output.remove();
    std::fprintf(stderr, "image_pixels: could not write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
