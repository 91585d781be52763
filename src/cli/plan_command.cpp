#include "cli/plan_command.h"

#include <filesystem>
#include <optional>

#include "cli/language.h"
#include "plan/key_path.h"
#include "plan/plan_calc.h"
#include "plan/plan_reader.h"
#include "platform/standard_streams.h"
#include "platform/utf8_terminal.h"
#include "report/plan_csv.h"
#include "report/plan_json.h"
#include "report/plan_table.h"
#include "texts/language.h"

namespace {

// All of the report's texts from the file, or why not: a report in two
// languages would be no better than one in English.
platform::Result<ReportTexts, UsageError> TextsOf(const std::string& code) {
  if (code.empty()) return EnglishReportTexts();
  LanguageTexts language;
  if (std::optional<std::string> problem = LoadReportLanguage(code, language))
    return UsageError{std::move(*problem)};
  return std::move(language.report);
}

}  // namespace

platform::Result<std::string, UsageError> PlanReport(const PlanRequest& request) {
  const platform::Result<ReportTexts, UsageError> texts = TextsOf(request.language);
  if (!texts) return texts.error();

  const std::filesystem::path path = platform::PathOfUtf8(request.file);
  const bool standardInput = request.file == kStandardInputFile;
  const platform::Result<plan::Plan, plan::PlanError> opened =
      standardInput || platform::IsStandardInputPipe(path) ? plan::ReadStandardInputPlan()
                                                           : plan::OpenPlan(path);
  if (!opened) {
    // The path is the user's own, but may hold a line break.
    constexpr std::size_t kMostPathBytes = 1000;
    return UsageError{plan::Describe(
        standardInput ? "standard input" : plan::ShownText(request.file, kMostPathBytes),
        opened.error())};
  }
  const plan::Plan& plan = *opened;
  const plan::PlanAnswers answers = plan::CalculatePlan(plan);
  switch (request.format) {
    case OutputFormat::Json: return PlanJson(plan, answers);
    case OutputFormat::Csv: return PlanCsv(plan, answers);
    case OutputFormat::Lines: break;
  }
  return PlanTable(plan, answers, *texts);
}
