// The window program's command line, judged before Qt starts, so that no
// display is needed to answer it. The program takes two arguments that
// answer without a window, --help and --version, --plan, which opens the
// site plan window beside the calculator, and plan files, each of which
// opens in a site plan window of its own. Qt's own options (-platform,
// -style and the others) are Qt's to take when it starts, and any other
// option is a mistake. "--" ends the options: every argument after it is a
// file, which Qt never sees.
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
// help winning), or the one line that refuses an option that neither the
// program nor Qt takes, without a display, a window or a file, and gives
// the exit status; nothing when the window is to open.
std::optional<int> AnswerWithoutWindow(std::span<const char* const> arguments);

// The plan files to open, each in a window of its own, their bytes as
// given: the one of --plan=FILE, those among the options and those after
// "--"; one empty name, a new plan, for --plan without a file. For
// arguments that AnswerWithoutWindow let through.
std::vector<std::string> PlanFiles(std::span<const char* const> arguments);
