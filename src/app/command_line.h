// The window program's command line. The program takes two arguments that
// answer without a window, --help and --version, and --plan [FILE], which
// opens the site plan window beside the calculator; Qt takes its own
// (-platform, -style and the others) out of the arguments when it starts,
// and anything else it leaves is a mistake.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

// A mistake's exit status, as vardex-calc's.
inline constexpr int kUsageStatus = 2;

// Prints the help or the version line when any argument asks for it (the
// help winning), without a display, a window or a file, and gives the exit
// status; nothing when no argument asks.
std::optional<int> AnswerWithoutWindow(std::span<const char* const> arguments);

// Takes --plan out of what Qt has left of the arguments, with the file
// after it when one follows that is no option, and gives that file: empty
// for a new plan; nothing when --plan is not there.
std::optional<std::string> TakePlanOption(std::vector<std::string>& leftOver);

// The line, without the program's name, that refuses what Qt has left of
// the arguments after the program's name; nothing when it left none.
std::optional<std::string> ArgumentMistake(const std::vector<std::string>& leftOver);
