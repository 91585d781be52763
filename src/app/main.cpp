#include <span>

#include "app/command_line.h"
#include "app/planner_app.h"

int main(int argc, char** argv) {
  const std::span<const char* const> arguments(argv + 1, argv + argc);
  const std::span<const char* const> options = OptionArguments(arguments);
  if (const auto status = AnswerWithoutWindow(options)) return *status;
  // Qt sees the options alone: it would take its own after "--" too.
  if (options.size() < arguments.size())
    theApp.m_afterOptions.assign(
        arguments.begin() + static_cast<std::ptrdiff_t>(options.size()) + 1, arguments.end());
  return theApp.Run(static_cast<int>(options.size()) + 1, argv);
}
