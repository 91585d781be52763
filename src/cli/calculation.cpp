#include "cli/calculation.h"

#include "report/json_text.h"

Answers Calculate(const CalcOptions& options) {
  const double perDay = KilobytesPerDay(options.recorder);
  Answers answers{.mode = options.mode, .list = {}};
  answers.list.reserve(options.values.size());
  for (const double value : options.values)
    answers.list.push_back({value, StorageAnswer(options.mode, perDay, value)});
  return answers;
}

std::optional<std::string> EventsWarning(const CalcOptions& options) {
  const auto* events = std::get_if<EventRecording>(&options.recorder.smart);
  const int hours = options.recorder.hours;
  if (!events || !EventsOutlastHours(*events, hours)) return std::nullopt;
  return "warning: the events last longer than the recording hours: " +
         std::to_string(events->count) + " events of " + JsonNumber(events->minutes) +
         " minutes in " + std::to_string(hours) +
         " hours a day; the answer counts them all, as the window does";
}
