// vardex-calc: the calculator window's Calculate button on the command line.
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "cli/calculation.h"
#include "cli/help.h"
#include "cli/language.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/plan_command.h"
#include "texts/version_line.h"

namespace {

constexpr int kUsageStatus = 2;

int Fail(const std::string& message, int status) {
  std::cerr << "vardex-calc: " << message << '\n';
  return status;
}

int Print(const std::string& text) {
  std::cout << text << std::flush;
  return std::cout ? 0 : Fail("could not write the answer", 1);
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine =
      ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<UsageError>(&commandLine))
    return Fail(error->message, kUsageStatus);
  if (std::holds_alternative<HelpRequest>(commandLine)) return Print(HelpText());
  if (std::holds_alternative<VersionRequest>(commandLine))
    return Print(std::string(kVersionLine) + "\n");
  if (const auto* request = std::get_if<PlanRequest>(&commandLine)) {
    const std::variant<std::string, UsageError> report = PlanReport(*request);
    if (const auto* error = std::get_if<UsageError>(&report))
      return Fail(error->message, kUsageStatus);
    return Print(std::get<std::string>(report));
  }

  // Only the language asked for: the window's saved choice is its own.
  const CalcOptions& options = std::get<CalcOptions>(commandLine);
  if (!options.language.empty()) {
    if (const std::optional<std::string> problem =
            LoadAnswerLanguage(options.language, options.mode))
      return Fail(*problem, kUsageStatus);
  }

  const std::vector<Answer> answers = Calculate(options);
  return Print(options.json ? AnswersJson(answers) : AnswerLines(answers));
}
