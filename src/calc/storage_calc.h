// The storage calculation: what the recorder writes per day, and from it the
// days a disk holds or the disk that a number of days needs.
//
// It works on the texts and check states the dialog reads from its controls,
// with the picture size the selected text names, so the dialog and the
// command line give the same answers from the same inputs.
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
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "texts/text_table.h"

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

// Kilobytes written per day.
double KilobytesPerDay(const RecorderSettings& settings);

// The answer for a recorder that writes so many kilobytes a day: the days a
// disk of mainValue GB holds (time), or the GB that mainValue days need
// (disk). A disk need not be whole GB: one sold as 4 TB holds 3725.29... GB.
double StorageAnswer(CalcMode mode, double kilobytesPerDay, double mainValue);

// Every member has an initializer, so that a caller names only the inputs
// it sets; an input left out reads as an empty text, or as no picture size.
struct StorageInputs {
  CalcMode mode = CalcMode::Time;
  std::int64_t mainValue = 0;                // disk size in GB (time) or days (disk)
  std::string_view product = {};             // selected model name
  std::string_view hours = {};               // selected hours per day, " 1" to "24"
  std::string_view cameras = {};             // selected camera count
  const PictureSize* pictureSize = nullptr;  // none counts 0 KB an image
  bool smartRecording = false;
  std::string_view eventCount = {};     // read only with smart recording
  std::string_view eventDuration = {};  // minutes per event
  std::string_view motion = {};         // "10%" to "90%", when no event input
};

// Kilobytes written per day.
double KilobytesPerDay(const StorageInputs& in);

// The answer: days in time mode, GB in disk mode.
double StorageAnswer(const StorageInputs& in);

// The answer for a main value that need not be whole, in place of
// in.mainValue: a disk sold as 4 TB holds 3725.29... GB. For a whole number
// it is StorageAnswer's, bit for bit.
double StorageAnswerFor(const StorageInputs& in, double mainValue);

// StorageAnswerFor's answer from the rate KilobytesPerDay gives: a caller
// with many main values and one recorder works the rate out once.
double StorageAnswerAtRate(CalcMode mode, double kilobytesPerDay, double mainValue);

// The number as shown: two decimals and "." whatever the locale.
std::string FormatAnswer(double answer);

// The most bytes of a result line, the result field's limit.
inline constexpr std::size_t kMaxResultLineBytes = 1023;

// The texts of the current table around the number of a result line: the
// lead text of the mode and a blank before it, a blank and the unit after.
struct ResultLineParts {
  std::string before;
  std::string after;
};
ResultLineParts ResultLineAround(CalcMode mode);

// The result line: the number between its texts, cut to at most
// kMaxResultLineBytes.
std::string ResultLine(CalcMode mode, double answer);

// The entries of the text table that ResultLine quotes in the mode, in
// table order.
std::span<const TextId> ResultLineTexts(CalcMode mode);
