// Pictures compared pixel by pixel with the artwork of res/, whatever
// format Qt decoded or painted them in.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdlib>
#include <optional>

// A PNG of res/ as the artwork has it.
inline QImage ArtworkImage(const QString& file) {
  return QImage(QStringLiteral(VARDEX_RES_DIR "/") + file, "png");
}

namespace pixels {

// Premultiplied, as a pixmap keeps an image with alpha: straight alpha would
// differ by rounding in the edges of the icon.
inline QImage Premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

inline QString Hex(QRgb pixel) { return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0')); }

// The first pixel of the artwork that differs from the picture under it,
// the artwork laid on the picture at offset; none where all agree.
inline std::optional<QPoint> FirstDifference(const QImage& picture, const QImage& artwork,
                                             QPoint offset) {
  for (int y = 0; y < artwork.height(); ++y)
    for (int x = 0; x < artwork.width(); ++x)
      if (picture.pixel(offset + QPoint(x, y)) != artwork.pixel(x, y)) return QPoint(x, y);
  return std::nullopt;
}

}  // namespace pixels

// The picture is the artwork, pixel for pixel.
inline testing::AssertionResult SamePixels(const QImage& picture, const QImage& artwork) {
  if (artwork.isNull()) return testing::AssertionFailure() << "no such artwork";
  if (picture.size() != artwork.size()) {
    return testing::AssertionFailure()
           << picture.width() << " x " << picture.height() << " pixels where the artwork has "
           << artwork.width() << " x " << artwork.height();
  }
  const QImage a = pixels::Premultiplied(picture);
  const QImage e = pixels::Premultiplied(artwork);
  if (const std::optional<QPoint> at = pixels::FirstDifference(a, e, {})) {
    return testing::AssertionFailure()
           << "pixel (" << at->x() << ", " << at->y() << ") is "
           << pixels::Hex(a.pixel(*at)).toStdString() << " where the artwork has "
           << pixels::Hex(e.pixel(*at)).toStdString();
  }
  return testing::AssertionSuccess();
}

// Somewhere in what a control painted lies the artwork, unscaled, pixel for
// pixel: the control shows it as it was drawn, without resampling.
inline testing::AssertionResult ShowsArtwork(const QImage& painted, const QImage& artwork) {
  if (artwork.isNull()) return testing::AssertionFailure() << "no such artwork";
  const QImage a = pixels::Premultiplied(painted);
  const QImage e = pixels::Premultiplied(artwork);
  const QRect offsets(QPoint(0, 0), a.size() - e.size() + QSize(1, 1));
  for (int y = offsets.top(); y <= offsets.bottom(); ++y)
    for (int x = offsets.left(); x <= offsets.right(); ++x)
      if (!pixels::FirstDifference(a, e, {x, y})) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the " << artwork.width() << " x " << artwork.height() << " artwork is nowhere in the "
         << painted.width() << " x " << painted.height() << " pixels painted";
}

// The pixels of the picture in about that colour, as antialiasing leaves
// it.
inline int PixelsNear(const QImage& picture, const QColor& colour) {
  constexpr int kNear = 24;
  int near = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) <
          kNear)
        ++near;
    }
  return near;
}
