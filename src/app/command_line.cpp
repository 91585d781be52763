#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/printable.h"
#include "texts/version_line.h"

namespace {

struct ProgramOption {
  std::string_view shortName;
  std::string_view name;
  std::string_view help;
};

// Qt's own options as Qt 6 takes them out of the arguments, with one dash
// or two: QCoreApplication's, QGuiApplication's and QApplication's, and
// the X11 platform's, which count as Qt's on any platform. An option with a
// value takes the next argument, or the rest after "=" where Qt reads that
// form too.
struct QtOption {
  std::string_view name;
  bool value = false;
  bool joined = false;  // also as "-name=value"
};

constexpr std::array kQtOptions{
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowtitle", true},
    QtOption{"qwindowicon", true},
    QtOption{"session", true},
    QtOption{"style", true, true},
    QtOption{"stylesheet", true, true},
    QtOption{"qmljsdebugger", true, true},
    QtOption{"reverse"},
    QtOption{"testability"},
    QtOption{"widgetcount"},
    QtOption{"qdebug"},
    QtOption{"qdevel"},
    QtOption{"display", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"geometry", true},
    QtOption{"title", true},
    QtOption{"icon", true},
    QtOption{"nograb"},
    QtOption{"dograb"},
};

// How many arguments from the first of these Qt takes: 0 when it is none
// of its options.
std::size_t QtTakes(std::span<const char* const> arguments) {
  std::string_view argument = arguments.front();
  if (!argument.starts_with('-')) return 0;
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  for (const QtOption& option : kQtOptions) {
    if (argument == option.name)
      return option.value ? std::min<std::size_t>(2, arguments.size()) : 1;
    if (option.joined && argument.starts_with(option.name) &&
        argument.substr(option.name.size()).starts_with('='))
      return 1;
  }
  return 0;
}

// The arguments without Qt's own options: the program's and its mistakes.
std::vector<std::string> WithoutQtOptions(std::span<const char* const> arguments) {
  std::vector<std::string> left;
  while (!arguments.empty()) {
    if (const std::size_t taken = QtTakes(arguments)) {
      arguments = arguments.subspan(taken);
      continue;
    }
    left.emplace_back(arguments.front());
    arguments = arguments.subspan(1);
  }
  return left;
}

constexpr ProgramOption kHelp{"-h", "--help", "This text."};
constexpr ProgramOption kVersion{"-V", "--version", "The version: vardex (Vardex) and the number."};
constexpr std::array kOptions{kHelp, kVersion};

std::string HelpText() {
  std::string help =
      "Usage: vardex [--plan [FILE]] [QT-OPTION...]\n"
      "       vardex -h | --help | -V | --version\n"
      "\n"
      "Opens the Vardex window, the storage planner of Telvara's network video\n"
      "recorders: how many days of recording a disk holds, or how large a disk\n"
      "some days of recording need. vardex-calc gives the same answers on the\n"
      "command line.\n"
      "\n"
      "With --plan it opens the site plan window too, above the calculator:\n"
      "the recorders of a whole site, with the plan in FILE or a new plan.\n"
      "\n"
      "Options:\n";
  for (const ProgramOption& option : kOptions)
    help += "  " + std::string(option.shortName) + ", " + std::string(option.name) + "\n      " +
            std::string(option.help) + "\n";
  return help +
         "  --plan [FILE]\n"
         "      The site plan window too, with the plan file FILE or a new plan.\n"
         "\n"
         "Qt's own options work as in every Qt program, such as -platform NAME,\n"
         "-style NAME or -reverse. Any other argument is a mistake: the program\n"
         "prints one line on standard error and ends with status 2, without\n"
         "opening its window. The language chosen last is kept in Vardex.ini:\n"
         "see vardex(1) for where it lies.\n";
}

bool Asks(std::span<const char* const> arguments, const ProgramOption& option) {
  for (const std::string_view argument : arguments)
    if (argument == option.shortName || argument == option.name) return true;
  return false;
}

// Standard C output: the window's program has no other use for iostreams,
// whose set-up would cost every start.
int Print(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
    return 0;
  std::fputs("vardex: could not write the answer\n", stderr);
  return 1;
}

// Takes --plan out of the arguments, with the file after it when one
// follows that is no option, and gives that file: empty for a new plan;
// nothing when --plan is not there.
std::optional<std::string> TakePlanOption(std::vector<std::string>& leftOver) {
  const auto plan = std::find(leftOver.begin(), leftOver.end(), "--plan");
  if (plan == leftOver.end()) return std::nullopt;
  const auto file = std::next(plan);
  const bool hasFile = file != leftOver.end() && !file->starts_with('-');
  std::string taken = hasFile ? *file : std::string();
  leftOver.erase(plan, hasFile ? std::next(file) : file);
  return taken;
}

// The line, without the program's name, that refuses what is left of the
// arguments once the program and Qt took theirs; nothing when none is.
std::optional<std::string> ArgumentMistake(const std::vector<std::string>& leftOver) {
  if (leftOver.empty()) return std::nullopt;
  const std::string argument = platform::Printable(leftOver.front());
  if (argument.starts_with('-')) return "unknown option " + argument + " (see --help)";
  return "unexpected argument " + argument + ": a plan file comes after --plan (see --help)";
}

}  // namespace

std::optional<int> AnswerWithoutWindow(std::span<const char* const> arguments) {
  if (Asks(arguments, kHelp)) return Print(HelpText());
  if (Asks(arguments, kVersion)) return Print(GnuVersionLine("vardex") + "\n");
  std::vector<std::string> leftOver = WithoutQtOptions(arguments);
  TakePlanOption(leftOver);
  if (const std::optional<std::string> mistake = ArgumentMistake(leftOver)) {
    std::fprintf(stderr, "vardex: %s\n", mistake->c_str());
    return kUsageStatus;
  }
  return std::nullopt;
}

std::optional<std::string> PlanOption(std::span<const char* const> arguments) {
  std::vector<std::string> leftOver = WithoutQtOptions(arguments);
  return TakePlanOption(leftOver);
}
