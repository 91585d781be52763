// The window program's command line. The program takes two arguments that
// answer without a window, --help and --version, --plan, which opens the
// site plan window beside the calculator, and plan files, each of which
// opens in a site plan window of its own. Qt takes its own (-platform,
// -style and the others) out of the arguments when it starts, and any
// other option it leaves is a mistake. "--" ends the options: every
// argument after it is a file, which Qt never sees.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

// A mistake's exit status, as vardex-calc's.
inline constexpr int kUsageStatus = 2;

// The arguments after the program's name that are options: those before
// the first "--", which ends them.
std::span<const char* const> OptionArguments(std::span<const char* const> arguments);

// Prints the help or the version line when any option asks for it (the
// help winning), without a display, a window or a file, and gives the exit
// status; nothing when none asks.
std::optional<int> AnswerWithoutWindow(std::span<const char* const> options);

// Takes --plan out of what Qt has left of the arguments and gives the file
// of --plan=FILE, or an empty one for --plan alone: a file after --plan is
// a plan file as any other. Nothing when --plan is not there.
std::optional<std::string> TakePlanOption(std::vector<std::string>& leftOver);

// Takes the plan files, the arguments that are no options, out of what Qt
// has left of the arguments, in their order.
std::vector<std::string> TakePlanFiles(std::vector<std::string>& leftOver);

// The line, without the program's name, that refuses what is left of the
// arguments after the program's name; nothing when none is left.
std::optional<std::string> ArgumentMistake(const std::vector<std::string>& leftOver);
