// vardex-calc: the calculator window's Calculate button on the command line.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/calculation.h"
#include "cli/help.h"
#include "cli/language.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/plan_command.h"
#include "platform/standard_streams.h"
#include "platform/utf8_terminal.h"
#include "texts/version_line.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int kUsageStatus = 2;

int Fail(const std::string& message, int status) {
  std::cerr << "vardex-calc: " << message << '\n';
  return status;
}

// A reader that has gone, as head's after its lines, wants no more: that
// ends the run with status 1 and says nothing, as cat and seq do; any
// other failure says why.
int Print(const std::string& text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
    return 0;
  if (errno == EPIPE) return 1;
  return Fail(
      "could not write the answer" + (errno ? ": " + std::string(std::strerror(errno)) : ""), 1);
}

int Run(std::span<const char* const> arguments) {
#ifdef _WIN32
  // The same bytes on every system: a text stream would turn the CSV's CR LF
  // into CR CR LF, and every line feed of the answers into CR LF, and read
  // a plan of CR LF lines from the standard input other than its file.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  platform::ShowUtf8OnConsole();
  const CommandLine commandLine = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&commandLine))
    return Fail(error->message, kUsageStatus);
  if (std::holds_alternative<HelpRequest>(commandLine)) return Print(HelpText());
  if (std::holds_alternative<VersionRequest>(commandLine))
    return Print(GnuVersionLine("vardex-calc") + "\n");
  if (const auto* request = std::get_if<PlanRequest>(&commandLine)) {
    const platform::Result<std::string, UsageError> report = PlanReport(*request);
    if (!report) return Fail(report.error().message, kUsageStatus);
    return Print(*report);
  }

  // Only the language asked for: the window's saved choice is its own.
  const CalcOptions& options = std::get<CalcOptions>(commandLine);
  if (!options.language.empty()) {
    if (const std::optional<std::string> problem =
            LoadAnswerLanguage(options.language, options.mode))
      return Fail(*problem, kUsageStatus);
  }

  if (const std::optional<std::string> warning = EventsWarning(options))
    std::cerr << "vardex-calc: " << *warning << '\n';
  const Answers answers = Calculate(options);
  switch (options.format) {
    case OutputFormat::Json: return Print(AnswersJson(answers));
    case OutputFormat::Csv: return Print(AnswersCsv(answers));
    case OutputFormat::Lines: break;
  }
  return Print(AnswerLines(answers));
}

}  // namespace

int main(int argc, char** argv) {
  platform::OccupyClosedStandardStreams();
#ifndef _WIN32
  // A closed pipe is a write that fails, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  // Out of memory or a write the stream refuses: one line, and a failure.
  try {
    const std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
    std::vector<const char*> pointers;
    pointers.reserve(arguments.size());
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    return Run(pointers);
  } catch (const std::exception& error) {
    return Fail(error.what(), 1);
  }
}
