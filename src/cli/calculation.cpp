#include "cli/calculation.h"

#include <algorithm>

#include "calc/control_texts.h"
#include "texts/utf8.h"

namespace {

// The window centres the answer on its second line; a terminal line starts
// with the text.
std::string TerminalLine(CalcMode mode, double answer) {
  std::string line = ResultLine(mode, answer);
  line.erase(0, std::min(line.find_first_not_of('\n'), line.size()));
  // A line that is UTF-8 already needs no copy.
  return IsValidUtf8(line) ? line : TableTextToUtf8(line);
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
