// The window program's command line, judged before Qt starts, so that no
// display is needed to answer it. The program takes two arguments that
// answer without a window, --help and --version, and --plan [FILE], which
// opens the site plan window beside the calculator; Qt's own options
// (-platform, -style and the others) are Qt's to take when it starts, and
// anything else is a mistake.
#pragma once

#include <optional>
#include <span>
#include <string>

// A mistake's exit status, as vardex-calc's.
inline constexpr int kUsageStatus = 2;

// Prints the help or the version line when any argument asks for it (the
// help winning), or the one line that refuses an argument that neither the
// program nor Qt takes, without a display, a window or a file, and gives
// the exit status; nothing when the window is to open.
std::optional<int> AnswerWithoutWindow(std::span<const char* const> arguments);

// The file after --plan, its bytes as they were given, or empty for a new
// plan; nothing when --plan is not there. For arguments that
// AnswerWithoutWindow let through.
std::optional<std::string> PlanOption(std::span<const char* const> arguments);
