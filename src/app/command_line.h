// The window program's command line. The program takes no arguments of its
// own but the two that answer without a window, --help and --version; Qt
// takes its own (-platform, -style and the others) out of the arguments
// when it starts, and anything it leaves is a mistake.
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

// The line, without the program's name, that refuses what Qt has left of
// the arguments after the program's name; nothing when it left none.
std::optional<std::string> ArgumentMistake(const std::vector<std::string>& leftOver);
