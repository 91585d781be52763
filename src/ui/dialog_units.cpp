/*
 * Turns template measures into pixels through one rounding division, x by 6 / 4 and y by 13 / 8.
 */
#include "ui/dialog_units.h"

#include <cstdint>
#include <cstdlib>

namespace ui {

int MulDiv(int a, int b, int c) {
  const std::int64_t product = std::int64_t{a} * b;
  const std::int64_t divisor = c;
  // Half the divisor added to the magnitude rounds halves away from zero: 5 across is (30 + 2) / 4
  // = 8, and -5 gives -8. c must not be zero.
  const std::int64_t quotient =
      (std::llabs(product) + std::llabs(divisor) / 2) / std::llabs(divisor);
  return static_cast<int>((product < 0) != (divisor < 0) ? -quotient : quotient);
}

int DluToPixelsX(int x) { return MulDiv(x, kBaseUnitX, 4); }
int DluToPixelsY(int y) { return MulDiv(y, kBaseUnitY, 8); }

QRect DluToPixels(const QRect& dlu) {
  return QRect(DluToPixelsX(dlu.x()), DluToPixelsY(dlu.y()), DluToPixelsX(dlu.width()),
               DluToPixelsY(dlu.height()));
}

}  // namespace ui
