#include <span>

#include "app/command_line.h"
#include "app/planner_app.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  platform::OccupyClosedStandardStreams();
  const std::span<const char* const> arguments(argv + 1, argv + argc);
  if (const auto status = AnswerWithoutWindow(arguments)) return *status;
  theApp.planFiles_ = PlanFiles(arguments);
  // Qt sees the options alone: it would take its own after "--" too.
  return theApp.Run(static_cast<int>(OptionArguments(arguments).size()) + 1, argv);
}
