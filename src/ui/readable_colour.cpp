/*
 * Picks text colours by contrast: channels are made linear, weighed into a luminance, and two
 * luminances compared as a ratio. ReadableOn takes black or white as its goal, then blends toward
 * it until the ratio suffices.
 */
#include "ui/readable_colour.h"

#include <cmath>

namespace ui {
namespace {

constexpr double kReadableContrast = 4.5;

// Undoes the sRGB curve, since luminance adds up only in linear light; the straight part covers
// channels up to 10.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) +
         0.0722 * Linear(colour.blue());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  auto channel = [share](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The 0.05 keeps the divisor above zero on black: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColourOn(const QColor& background) {
  return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
             ? QColor(Qt::black)
             : QColor(Qt::white);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
  const QColor end = TextColourOn(background);
  // Toward white on a dark background, toward black on a light one, in
  // small steps, so that the hue shows as much as it can.
  for (int step = 0; step <= 20; ++step) {
    // Step 20 is end itself, whose contrast is about 4.58 at worst, so a shade is found by then.
    const QColor shade = Mix(colour, end, step / 20.0);
    if (ContrastRatio(shade, background) >= kReadableContrast) return shade;
  }
  return end;
}

}  // namespace ui
