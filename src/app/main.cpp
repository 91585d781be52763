#include <span>

#include "app/command_line.h"
#include "app/planner_app.h"

int main(int argc, char** argv) {
  if (const auto status = AnswerWithoutWindow(std::span<const char* const>(argv + 1, argv + argc)))
    return *status;
  return theApp.Run(argc, argv);
}
