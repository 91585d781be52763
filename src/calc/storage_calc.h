// The storage calculation: what a recorder writes per day, and from it the
// days a disk holds or the disk that a number of days needs.
//
// A pure function of typed settings, which the calculator window converts
// from its controls, a site plan's group holds and the command line's
// options give, so that all three answer alike. Their wording is the texts'
// (texts/result_line.h).
//
// A worked example, the window's choices at start-up: RX-A records 3
// pictures a second a camera, and 4 cameras of "Full Size (25KB)" all day
// write
//     4 cameras x 3 pictures a second x 25 KB x 3,600 s x 24 h
//   = 25,920,000 KB a day,
// so a disk of 500 GB (500 x 1024 x 1024 KB) holds
//     524,288,000 KB / 25,920,000 KB a day = 20.23 days.
// Smart recording lowers the rate: with motion M % of the time, the
// cameras record at the model's rate for M % of the hours and at one
// picture a second for the rest; with events, for the events' hours.
#pragma once

#include <cstdint>
#include <variant>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"

enum class CalcMode { Time, Disk };

// The most digits of a disk size, a duration, an event count or an event's
// minutes, and the largest such number: every one of them is below 2^53 and
// so a double exactly, and no answer is that of another number.
inline constexpr int kMaxInputDigits = 15;
inline constexpr std::int64_t kLargestInput = [] {
  std::int64_t nines = 0;
  for (int digit = 0; digit < kMaxInputDigits; ++digit) nines = nines * 10 + 9;
  return nines;
}();
static_assert(kLargestInput < (std::int64_t{1} << 53));

// Smart recording: the model's full rate only while there is motion, so
// many percent of the recording hours, or only during events, so many a day
// of so many minutes each.
struct MotionRecording {
  int percent;
};
struct EventRecording {
  std::int64_t count;
  double minutes;
};
// None: the full rate all the recording hours.
using SmartRecording = std::variant<std::monostate, MotionRecording, EventRecording>;

// One recorder's cameras, as the window's controls, a site plan's group and
// the command line's options give them. A model or picture size that none
// of the tables holds counts 0 pictures a second or 0 KB a picture.
struct RecorderSettings {
  const RecorderModel* model = nullptr;
  int cameras = 0;
  int hours = 0;  // of recording a day
  const PictureSize* picture = nullptr;
  SmartRecording smart = {};
};

// Kilobytes written per day. Motion or events of 0 or less record at the
// full rate, and events longer than the hours are taken as they are.
double KilobytesPerDay(const RecorderSettings& settings);

// The answer for a recorder that writes so many kilobytes a day: the days a
// disk of mainValue GB holds (time), or the GB that mainValue days need
// (disk). A disk need not be whole GB: one sold as 4 TB holds 3725.29... GB.
double StorageAnswer(CalcMode mode, double kilobytesPerDay, double mainValue);

// Whether the events last longer than the hours of recording a day, count x
// minutes > hours x 60: exact for the whole counts and minutes of up to
// kMaxInputDigits digits, whose product no 64-bit number holds.
bool EventsOutlastHours(const EventRecording& events, int hours);
