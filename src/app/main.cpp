#include <span>

#include "app/command_line.h"
#include "app/planner_app.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  platform::OccupyClosedStandardStreams();
  const std::span<const char* const> arguments(argv + 1, argv + argc);
  if (const auto status = AnswerWithoutWindow(arguments)) return *status;
  theApp.m_planFile = PlanOption(arguments);
  return theApp.Run(argc, argv);
}
