#include "calc/control_texts.h"

namespace {

const MotionRecording* Motion(const RecorderSettings& settings) {
  return std::get_if<MotionRecording>(&settings.smart);
}
const EventRecording* Events(const RecorderSettings& settings) {
  return std::get_if<EventRecording>(&settings.smart);
}

}  // namespace

ControlTexts::ControlTexts(const RecorderSettings& settings)
    : settings_(settings),
      hours_(std::to_string(settings.hours)),
      cameras_(std::to_string(settings.cameras)),
      motion_(Motion(settings) ? std::to_string(Motion(settings)->percent) + "%" : ""),
      eventCount_(Events(settings) ? std::to_string(Events(settings)->count) : ""),
      eventMinutes_(Events(settings)
                        ? std::to_string(static_cast<std::int64_t>(Events(settings)->minutes))
                        : "") {}

StorageInputs ControlTexts::Inputs() const {
  StorageInputs inputs;
  inputs.product = settings_.model ? settings_.model->name : "";
  inputs.hours = hours_;
  inputs.cameras = cameras_;
  // The key names the size: the language's wording, two sizes alike
  // included, plays no part.
  inputs.pictureSize = settings_.picture;
  inputs.smartRecording = !std::holds_alternative<std::monostate>(settings_.smart);
  inputs.eventCount = eventCount_;
  inputs.eventDuration = eventMinutes_;
  // The dialog reads no motion once there is event input; handing over the
  // same inputs keeps the two answers alike by more than the calculation's
  // own precedence.
  inputs.motion = motion_;
  return inputs;
}

bool EventsOutlastHours(const EventCounts& events, int hours) {
  constexpr std::int64_t kMinutesAnHour = 60;
  const std::int64_t recorded = hours * kMinutesAnHour;
  // For whole numbers, count x minutes > recorded exactly when count is
  // more than recorded / minutes rounded down: no product is formed.
  return events.minutes > 0 && events.count > recorded / events.minutes;
}
