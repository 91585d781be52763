#include "calc/storage_calc.h"

#include <array>
#include <charconv>
#include <cmath>

#include "calc/recorder_models.h"
#include "platform/decimal.h"
#include "texts/text_table.h"
#include "texts/utf8.h"

// Every product and sum below is written out in the order it is computed:
// rounding in another order would change the last shown digit of some
// answers.

namespace {

constexpr double kKilo = 1024.0;  // KB per MB and MB per GB
constexpr double kPerKilo = 0.0009765625;
constexpr double kSixty = 60.0;  // seconds per minute, minutes per hour
constexpr double kPercent = 0.01;
constexpr double kOneSixtieth = 0.016666666666666666;
constexpr double kOneTwentyFourth = 0.041666666666666664;

double ImagesPerSecond(std::string_view product) {
  const RecorderModel* model = FindRecorderModel(product);
  return model != nullptr ? model->imagesPerSecond : 0.0;
}

double KilobytesPerImage(const PictureSize* size) {
  return size != nullptr ? size->kilobytes : 0.0;
}

// A field's number, exact for every number of up to kMaxInputDigits digits.
double Number(std::string_view text) { return static_cast<double>(platform::ToInt64(text)); }

// Hours a day at the model's full rate, as count × minutes / 1440: the
// events' total minutes are scaled by 1/60 and then by 1/24. Both fields
// are needed, else the events count for nothing.
double EventHours(const StorageInputs& in) {
  if (in.eventCount.empty() || in.eventDuration.empty()) return 0.0;
  const double count = Number(in.eventCount);
  const double minutes = Number(in.eventDuration);
  return ((minutes * count) * kOneSixtieth) * kOneTwentyFourth;
}

// Hours a day at the model's full rate for events: the events' total
// minutes, scaled by 1/60 and then by 1/24.
double EventHours(const EventRecording& events) {
  return ((events.minutes * static_cast<double>(events.count)) * kOneSixtieth) * kOneTwentyFourth;
}

}  // namespace

double KilobytesPerDay(const RecorderSettings& settings) {
  const double imagesPerSecond = settings.model != nullptr ? settings.model->imagesPerSecond : 0.0;
  const double hours = settings.hours;
  const double cameras = settings.cameras;
  const double kilobytesPerImage = KilobytesPerImage(settings.picture);
  const double fullRate = (cameras * imagesPerSecond) * kilobytesPerImage;

  // Outside motion or events every camera records one image per second.
  const double fullPerHour = (fullRate * kSixty) * kSixty;
  const double slowPerHour = ((cameras * kilobytesPerImage) * kSixty) * kSixty;
  if (const auto* motion = std::get_if<MotionRecording>(&settings.smart);
      motion != nullptr && motion->percent > 0) {
    const double motionHours = (hours * kPercent) * motion->percent;
    return fullPerHour * motionHours + (hours - motionHours) * slowPerHour;
  }
  // Event hours above the recording hours are taken as they are.
  if (const auto* events = std::get_if<EventRecording>(&settings.smart)) {
    if (const double eventHours = EventHours(*events); eventHours > 0.0)
      return fullPerHour * eventHours + (hours - eventHours) * slowPerHour;
  }
  return fullPerHour * hours;
}

double StorageAnswer(CalcMode mode, double kilobytesPerDay, double mainValue) {
  return StorageAnswerAtRate(mode, kilobytesPerDay, mainValue);
}

double KilobytesPerDay(const StorageInputs& in) {
  const double imagesPerSecond = ImagesPerSecond(in.product);
  const double hours = Number(in.hours);
  const double cameras = Number(in.cameras);
  const double kilobytesPerImage = KilobytesPerImage(in.pictureSize);
  const double fullRate = (cameras * imagesPerSecond) * kilobytesPerImage;

  // Event input, once there is any, decides alone: the motion is not read.
  double motionPercent = 0.0;
  double eventHours = 0.0;
  if (in.smartRecording) {
    if (!in.eventCount.empty() || !in.eventDuration.empty())
      eventHours = EventHours(in);
    else
      motionPercent = Number(in.motion);
  }

  // Outside motion or events every camera records one image per second.
  const double fullPerHour = (fullRate * kSixty) * kSixty;
  const double slowPerHour = ((cameras * kilobytesPerImage) * kSixty) * kSixty;
  if (motionPercent > 0.0) {
    const double motionHours = (hours * kPercent) * motionPercent;
    return fullPerHour * motionHours + (hours - motionHours) * slowPerHour;
  }
  // Event hours above the recording hours are taken as they are.
  if (eventHours > 0.0) return fullPerHour * eventHours + (hours - eventHours) * slowPerHour;
  return fullPerHour * hours;
}

double StorageAnswer(const StorageInputs& in) {
  return StorageAnswerFor(in, static_cast<double>(in.mainValue));
}

double StorageAnswerFor(const StorageInputs& in, double mainValue) {
  return StorageAnswerAtRate(in.mode, KilobytesPerDay(in), mainValue);
}

double StorageAnswerAtRate(CalcMode mode, double kilobytesPerDay, double mainValue) {
  if (mode == CalcMode::Time) {
    const double diskKilobytes = (mainValue * kKilo) * kKilo;
    return diskKilobytes / kilobytesPerDay;
  }
  return ((mainValue * kilobytesPerDay) * kPerKilo) * kPerKilo;
}

std::string FormatAnswer(double answer) {
  // The sign of a NaN depends on how it arose; "-nan" would tell the user
  // nothing more.
  if (std::isnan(answer)) return "nan";
  // The largest double has 309 digits before the point.
  std::array<char, 320> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), answer,
                                 std::chars_format::fixed, 2);
  return std::string(digits.data(), end.ptr);
}

ResultLineParts ResultLineAround(CalcMode mode) {
  if (mode == CalcMode::Time)
    return {std::string(Text(TXT_TIME_RESULT)) + " ", " " + std::string(Text(UNIT_CALC_TIME))};
  return {std::string(Text(TXT_HD_SIZE_RESULT)) + " ", " GB"};
}

std::string ResultLine(CalcMode mode, double answer) {
  const ResultLineParts parts = ResultLineAround(mode);
  std::string line = parts.before + FormatAnswer(answer) + parts.after;
  // Two texts of up to 511 bytes each may not fit the result field's
  // 1023 bytes; cut whole characters only.
  line.resize(CutToCharacters(line, kMaxResultLineBytes).size());
  return line;
}

std::span<const TextId> ResultLineTexts(CalcMode mode) {
  static constexpr TextId kTimeTexts[] = {UNIT_CALC_TIME, TXT_TIME_RESULT};
  static constexpr TextId kDiskTexts[] = {TXT_HD_SIZE_RESULT};
  if (mode == CalcMode::Time) return kTimeTexts;
  return kDiskTexts;
}
