#include "calc/storage_calc.h"

#include <cmath>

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

double ImagesPerSecond(const RecorderModel* model) {
  return model != nullptr ? model->imagesPerSecond : 0.0;
}

double KilobytesPerImage(const PictureSize* size) {
  return size != nullptr ? size->kilobytes : 0.0;
}

// Hours a day at the model's full rate, as count x minutes / 1440: the
// events' total minutes are scaled by 1/60 and then by 1/24.
double EventHours(const EventRecording& events) {
  return ((events.minutes * static_cast<double>(events.count)) * kOneSixtieth) * kOneTwentyFourth;
}

}  // namespace

double KilobytesPerDay(const RecorderSettings& settings) {
  const double hours = settings.hours;
  const double cameras = settings.cameras;
  const double kilobytesPerImage = KilobytesPerImage(settings.picture);
  const double fullRate = (cameras * ImagesPerSecond(settings.model)) * kilobytesPerImage;

  // Outside motion or events every camera records one image per second.
  const double fullPerHour = (fullRate * kSixty) * kSixty;
  const double slowPerHour = ((cameras * kilobytesPerImage) * kSixty) * kSixty;
  if (const auto* motion = std::get_if<MotionRecording>(&settings.smart);
      motion != nullptr && motion->percent > 0) {
    const double motionHours = (hours * kPercent) * motion->percent;
    return fullPerHour * motionHours + (hours - motionHours) * slowPerHour;
  }
  if (const auto* events = std::get_if<EventRecording>(&settings.smart)) {
    if (const double eventHours = EventHours(*events); eventHours > 0.0)
      return fullPerHour * eventHours + (hours - eventHours) * slowPerHour;
  }
  return fullPerHour * hours;
}

double StorageAnswer(CalcMode mode, double kilobytesPerDay, double mainValue) {
  if (mode == CalcMode::Time) {
    const double diskKilobytes = (mainValue * kKilo) * kKilo;
    return diskKilobytes / kilobytesPerDay;
  }
  return ((mainValue * kilobytesPerDay) * kPerKilo) * kPerKilo;
}

bool EventsOutlastHours(const EventRecording& events, int hours) {
  constexpr double kMinutesAnHour = 60;
  // count x minutes > recorded exactly when count is more than recorded /
  // minutes rounded down, and for whole minutes that quotient rounds down
  // to the whole one: no product is formed.
  return events.minutes > 0 &&
         static_cast<double>(events.count) > std::floor(hours * kMinutesAnHour / events.minutes);
}
