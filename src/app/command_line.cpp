#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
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
      "Usage: vardex [--plan] [QT-OPTION...] [--] [FILE...]\n"
      "       vardex -h | --help | -V | --version\n"
      "\n"
      "Opens the Vardex window, the storage planner of Telvara's network video\n"
      "recorders: how many days of recording a disk holds, or how large a disk\n"
      "some days of recording need. vardex-calc gives the same answers on the\n"
      "command line.\n"
      "\n"
      "Each plan FILE opens in a site plan window of its own above the\n"
      "calculator, as a file manager hands the program the plans chosen: the\n"
      "recorders of a whole site.\n"
      "\n"
      "Options:\n";
  for (const ProgramOption& option : kOptions)
    help += "  " + std::string(option.shortName) + ", " + std::string(option.name) + "\n      " +
            std::string(option.help) + "\n";
  return help +
         "  --plan [FILE...]\n"
         "      The site plan window too, of a new plan when no FILE is given;\n"
         "      --plan=FILE opens FILE, as vardex-calc --plan=FILE reads it.\n"
         "  --\n"
         "      Ends the options: every argument after it is a plan file, also\n"
         "      one that begins with a dash.\n"
         "\n"
         "Qt's own options work as in every Qt program, such as -platform NAME,\n"
         "-style NAME or -reverse. Any other option is a mistake: the program\n"
         "prints one line on standard error and ends with status 2, without\n"
         "opening its window. The language chosen last is kept in Vardex.ini:\n"
         "see vardex(1) for where it lies.\n"
         "\n" +
         kBugReportLine;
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

// Takes --plan out of the arguments and gives the file of --plan=FILE, or
// an empty one for --plan alone: a file after --plan is a plan file as any
// other. Nothing when --plan is not there; "--plan=" names none and stays
// to be refused.
std::optional<std::string> TakePlanOption(std::vector<std::string>& leftOver) {
  constexpr std::string_view kPlan = "--plan";
  const auto plan =
      std::find_if(leftOver.begin(), leftOver.end(), [&](const std::string& argument) {
        return argument == kPlan ||
               (argument.starts_with("--plan=") && argument.size() > kPlan.size() + 1);
      });
  if (plan == leftOver.end()) return std::nullopt;
  std::string file = plan->size() > kPlan.size() ? plan->substr(kPlan.size() + 1) : std::string();
  leftOver.erase(plan);
  return file;
}

// Takes the plan files, the arguments that are no options, out of the
// arguments, in their order.
std::vector<std::string> TakePlanFiles(std::vector<std::string>& leftOver) {
  std::vector<std::string> files;
  std::erase_if(leftOver, [&files](const std::string& argument) {
    if (argument.starts_with('-')) return false;
    files.push_back(argument);
    return true;
  });
  return files;
}

// The line, without the program's name, that refuses what is left of the
// arguments once the program and Qt took theirs; nothing when none is.
std::optional<std::string> ArgumentMistake(const std::vector<std::string>& leftOver) {
  if (leftOver.empty()) return std::nullopt;
  return "unknown option " + platform::Printable(leftOver.front()) + " (see --help)";
}

}  // namespace

std::span<const char* const> OptionArguments(std::span<const char* const> arguments) {
  const auto end = std::find_if(arguments.begin(), arguments.end(),
                                [](std::string_view argument) { return argument == "--"; });
  return arguments.first(static_cast<std::size_t>(end - arguments.begin()));
}

std::optional<int> AnswerWithoutWindow(std::span<const char* const> arguments) {
  const std::span<const char* const> options = OptionArguments(arguments);
  if (Asks(options, kHelp)) return Print(HelpText());
  if (Asks(options, kVersion)) return Print(GnuVersionLine("vardex") + "\n");
  std::vector<std::string> leftOver = WithoutQtOptions(options);
  TakePlanOption(leftOver);
  TakePlanFiles(leftOver);
  if (const std::optional<std::string> mistake = ArgumentMistake(leftOver)) {
    std::fprintf(stderr, "vardex: %s\n", mistake->c_str());
    return kUsageStatus;
  }
  return std::nullopt;
}

std::vector<std::string> PlanFiles(std::span<const char* const> arguments) {
  const std::span<const char* const> options = OptionArguments(arguments);
  std::vector<std::string> leftOver = WithoutQtOptions(options);
  const std::optional<std::string> plan = TakePlanOption(leftOver);
  std::vector<std::string> named = TakePlanFiles(leftOver);
  if (options.size() < arguments.size())
    named.insert(named.end(), arguments.begin() + static_cast<std::ptrdiff_t>(options.size()) + 1,
                 arguments.end());
  if (!plan || (plan->empty() && !named.empty())) return named;
  // Built in order rather than inserted at the front: GCC 12 at -O3 warns
  // of a null dereference inside the insert's reallocation.
  std::vector<std::string> files{*plan};
  std::move(named.begin(), named.end(), std::back_inserter(files));
  return files;
}
