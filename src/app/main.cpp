#include <span>

#include "app/command_line.h"
#include "app/planner_app.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  platform::OccupyClosedStandardStreams();
  if (const auto status = AnswerWithoutWindow(std::span<const char* const>(argv + 1, argv + argc)))
    return *status;
  return theApp.Run(argc, argv);
}
