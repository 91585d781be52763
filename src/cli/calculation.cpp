#include "cli/calculation.h"

#include <algorithm>
#include <string_view>

#include "calc/control_texts.h"
#include "texts/utf8.h"

namespace {

// The window centres the answer on its second line; a terminal line starts
// with the text.
std::string TerminalLine(CalcMode mode, double answer) {
  const std::string line = ResultLine(mode, answer);
  const std::size_t start = std::min(line.find_first_not_of('\n'), line.size());
  return TableTextToUtf8(std::string_view(line).substr(start));
}

}  // namespace

std::vector<Answer> Calculate(const CalcOptions& options) {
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

  std::vector<Answer> answers;
  answers.reserve(options.values.size());
  for (const double value : options.values) {
    const double answer = StorageAnswerAtRate(options.mode, perDay, value);
    answers.push_back({options.mode, value, answer, TerminalLine(options.mode, answer)});
  }
  return answers;
}
