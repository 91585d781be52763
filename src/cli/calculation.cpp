#include "cli/calculation.h"

#include <algorithm>
#include <string_view>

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
  // The hours and camera lists hold numbers, the motion list "NN%"; the
  // calculation reads the number of each.
  const std::string hours = std::to_string(options.hours);
  const std::string cameras = std::to_string(options.cameras);
  const std::string motion =
      options.motionPercent ? std::to_string(*options.motionPercent) + "%" : "";
  const std::string eventCount = options.events ? std::to_string(options.events->count) : "";
  const std::string eventMinutes = options.events ? std::to_string(options.events->minutes) : "";

  StorageInputs inputs;
  inputs.mode = options.mode;
  inputs.product = options.model->name;
  inputs.hours = hours;
  inputs.cameras = cameras;
  // The key names the size: the language's wording, two sizes alike
  // included, plays no part.
  inputs.pictureSize = options.picture;
  inputs.smartRecording = options.motionPercent || options.events;
  inputs.eventCount = eventCount;
  inputs.eventDuration = eventMinutes;
  // The dialog reads no motion once there is event input; handing over the
  // same inputs keeps the two answers alike by more than the calculation's
  // own precedence.
  if (!options.events) inputs.motion = motion;

  std::vector<Answer> answers;
  for (const double value : options.values) {
    const double answer = StorageAnswerFor(inputs, value);
    answers.push_back({options.mode, value, answer, TerminalLine(options.mode, answer)});
  }
  return answers;
}
