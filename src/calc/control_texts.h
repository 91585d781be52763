// The texts the calculator window's controls hold for settings given as
// numbers, so that a caller without the window gets the window's own
// calculation from the same inputs: the hours and camera lists hold
// numbers, the motion list "NN%", the event fields whole numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "calc/storage_calc.h"

// Smart recording by events: so many a day, each so many minutes long.
struct EventCounts {
  std::int64_t count;
  std::int64_t minutes;
};

// Whether the events last longer than the hours of recording a day:
// count x minutes > hours x 60, exact for counts and minutes of 15 digits,
// whose product no 64-bit number holds. The calculator window counts such
// events as the original did; the site plan refuses them.
bool EventsOutlastHours(const EventCounts& events, int hours);

class ControlTexts {
public:
  explicit ControlTexts(const RecorderSettings& settings);
  ControlTexts(const ControlTexts&) = delete;
  ControlTexts& operator=(const ControlTexts&) = delete;

  // The inputs, which point into this object; the mode and the main value
  // are the caller's to set.
  StorageInputs Inputs() const;

private:
  RecorderSettings settings_;
  std::string hours_;
  std::string cameras_;
  std::string motion_;
  std::string eventCount_;
  std::string eventMinutes_;
};
