#include "plan_window/recorder_colours.h"

#include <algorithm>

namespace plan_window {

void RecorderColours::Reset(std::size_t recorders) {
  colours_.clear();
  uses_.fill(0);
  for (std::size_t i = 0; i < recorders; ++i) Add();
}

void RecorderColours::Add() {
  const auto fewest = std::min_element(uses_.begin(), uses_.end());
  ++*fewest;
  colours_.push_back(static_cast<std::size_t>(fewest - uses_.begin()));
}

void RecorderColours::Remove(std::size_t index) {
  --uses_[colours_[index]];
  colours_.erase(colours_.begin() + static_cast<std::ptrdiff_t>(index));
}

QColor RecorderColours::Of(std::size_t index) const {
  return QColor::fromRgb(kRecorderColours[colours_[index]]);
}

}  // namespace plan_window
