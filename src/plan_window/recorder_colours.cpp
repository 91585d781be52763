/*
 * Keeps each recorder's colour in list order beside a count of each colour's uses, which Insert
 * and Remove change together.
 */
#include "plan_window/recorder_colours.h"

#include <algorithm>

namespace plan_window {

void RecorderColours::Reset(std::size_t recorders) {
  colours_.clear();
  uses_.fill(0);
  for (std::size_t i = 0; i < recorders; ++i) Insert(i, Free());
}

std::size_t RecorderColours::Free() const {
  // The first of equal counts wins: uses of 1, 0, 0 give 1.
  return static_cast<std::size_t>(std::min_element(uses_.begin(), uses_.end()) - uses_.begin());
}

void RecorderColours::Insert(std::size_t index, std::size_t colour) {
  ++uses_[colour];
  colours_.insert(colours_.begin() + static_cast<std::ptrdiff_t>(index), colour);
}

std::size_t RecorderColours::Remove(std::size_t index) {
  const std::size_t colour = colours_[index];
  --uses_[colour];
  colours_.erase(colours_.begin() + static_cast<std::ptrdiff_t>(index));
  return colour;
}

QColor RecorderColours::Of(std::size_t index) const {
  // fromRgb ignores alpha, zero in these values, so the colour is opaque.
  return QColor::fromRgb(kRecorderColours[colours_[index]]);
}

}  // namespace plan_window
