#include "calc/control_texts.h"

ControlTexts::ControlTexts(const RecorderSettings& settings)
    : settings_(settings),
      hours_(std::to_string(settings.hours)),
      cameras_(std::to_string(settings.cameras)),
      motion_(settings.motionPercent ? std::to_string(*settings.motionPercent) + "%" : ""),
      eventCount_(settings.events ? std::to_string(settings.events->count) : ""),
      eventMinutes_(settings.events ? std::to_string(settings.events->minutes) : "") {}

StorageInputs ControlTexts::Inputs() const {
  StorageInputs inputs;
  inputs.product = settings_.model->name;
  inputs.hours = hours_;
  inputs.cameras = cameras_;
  // The key names the size: the language's wording, two sizes alike
  // included, plays no part.
  inputs.pictureSize = settings_.picture;
  inputs.smartRecording = settings_.motionPercent || settings_.events;
  inputs.eventCount = eventCount_;
  inputs.eventDuration = eventMinutes_;
  // The dialog reads no motion once there is event input; handing over the
  // same inputs keeps the two answers alike by more than the calculation's
  // own precedence.
  if (!settings_.events) inputs.motion = motion_;
  return inputs;
}

bool EventsOutlastHours(const EventCounts& events, int hours) {
  constexpr std::int64_t kMinutesAnHour = 60;
  const std::int64_t recorded = hours * kMinutesAnHour;
  // For whole numbers, count x minutes > recorded exactly when count is
  // more than recorded / minutes rounded down: no product is formed.
  return events.minutes > 0 && events.count > recorded / events.minutes;
}
