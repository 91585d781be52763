#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/printable.h"
#include "texts/version_line.h"

namespace {

struct ProgramOption {
  std::string_view shortName;
  std::string_view name;
  std::string_view help;
};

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

}  // namespace

std::span<const char* const> OptionArguments(std::span<const char* const> arguments) {
  const auto end = std::find_if(arguments.begin(), arguments.end(),
                                [](std::string_view argument) { return argument == "--"; });
  return arguments.first(static_cast<std::size_t>(end - arguments.begin()));
}

std::optional<int> AnswerWithoutWindow(std::span<const char* const> options) {
  if (Asks(options, kHelp)) return Print(HelpText());
  if (Asks(options, kVersion)) return Print(GnuVersionLine("vardex") + "\n");
  return std::nullopt;
}

// --plan=FILE with a file, as vardex-calc takes it; "--plan=" names none
// and stays to be refused.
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

std::vector<std::string> TakePlanFiles(std::vector<std::string>& leftOver) {
  std::vector<std::string> files;
  std::erase_if(leftOver, [&files](const std::string& argument) {
    if (argument.starts_with('-')) return false;
    files.push_back(argument);
    return true;
  });
  return files;
}

std::optional<std::string> ArgumentMistake(const std::vector<std::string>& leftOver) {
  if (leftOver.empty()) return std::nullopt;
  return "unknown option " + platform::Printable(leftOver.front()) + " (see --help)";
}
