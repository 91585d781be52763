#include "cli/calculation.h"

#include "calc/control_texts.h"

Answers Calculate(const CalcOptions& options) {
  const RecorderSettings settings{
      .model = options.model,
      .cameras = options.cameras,
      .hours = options.hours,
      .picture = options.picture,
      .motionPercent = options.motionPercent,
      .events = options.events
                    ? std::optional(EventCounts{options.events->count, options.events->minutes})
                    : std::nullopt};
  const ControlTexts texts(settings);
  const double perDay = KilobytesPerDay(texts.Inputs());

  Answers answers{.mode = options.mode, .list = {}};
  answers.list.reserve(options.values.size());
  for (const double value : options.values)
    answers.list.push_back({value, StorageAnswerAtRate(options.mode, perDay, value)});
  return answers;
}
