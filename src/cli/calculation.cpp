#include "cli/calculation.h"

#include "calc/control_texts.h"

Answers Calculate(const CalcOptions& options) {
  SmartRecording smart;
  if (options.events)
    smart = EventRecording{options.events->count, static_cast<double>(options.events->minutes)};
  else if (options.motionPercent)
    smart = MotionRecording{*options.motionPercent};
  const RecorderSettings settings{.model = options.model,
                                  .cameras = options.cameras,
                                  .hours = options.hours,
                                  .picture = options.picture,
                                  .smart = smart};
  const ControlTexts texts(settings);
  const double perDay = KilobytesPerDay(texts.Inputs());

  Answers answers{.mode = options.mode, .list = {}};
  answers.list.reserve(options.values.size());
  for (const double value : options.values)
    answers.list.push_back({value, StorageAnswerAtRate(options.mode, perDay, value)});
  return answers;
}

std::optional<std::string> EventsWarning(const CalcOptions& options) {
  if (!options.events) return std::nullopt;
  const EventInput& events = *options.events;
  if (!EventsOutlastHours({events.count, events.minutes}, options.hours)) return std::nullopt;
  return "warning: the events last longer than the recording hours: " +
         std::to_string(events.count) + " events of " + std::to_string(events.minutes) +
         " minutes in " + std::to_string(options.hours) +
         " hours a day; the answer counts them all, as the window does";
}
