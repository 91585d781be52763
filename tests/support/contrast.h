// Contrast as the web's accessibility rules measure it, read off the
// pixels a widget paints.
#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace contrast {

inline double Luminance(const QColor& colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

inline double Ratio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the ink, the painted colour that stands out most from the
// ground: the text's own colour where its strokes are solid.
inline double OfInkOn(const QImage& image, const QColor& ground) {
  double best = 1.0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      best = std::max(best, Ratio(QColor(image.pixel(x, y)), ground));
  return best;
}

}  // namespace contrast
