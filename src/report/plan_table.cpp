#include "report/plan_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "report/json_text.h"
#include "texts/result_line.h"
#include "texts/utf8.h"

namespace {

// The headings, in the order of the columns: those of version 1, and the
// target's after the drives needed in version 2.
constexpr ReportTextId kColumns[] = {REPORT_RECORDER,  REPORT_KB_PER_DAY,  REPORT_USABLE_GB,
                                     REPORT_DAYS,      REPORT_NEEDED_GB,   REPORT_DRIVES_NEEDED,
                                     REPORT_PEAK_MBPS, REPORT_AVERAGE_MBPS};
constexpr std::size_t kTargetColumn = 6;

constexpr std::string_view kNoAnswer = "-";
constexpr double kPercent = 100;

bool OfVersion2(const plan::Plan& plan) { return plan.version >= 2; }

std::string Shown(const std::optional<double>& value) {
  return value ? FormatAnswer(*value) : std::string(kNoAnswer);
}

std::string TargetCell(const plan::RecorderAnswers& answers, const ReportTexts& texts) {
  if (!answers.meetsTarget) return std::string(kNoAnswer);
  if (*answers.meetsTarget) return texts[REPORT_TARGET_MET];
  return Filled(texts[REPORT_SHORT_BY],
                {FormatAnswer(std::max(*answers.shortDays, kLeastShownShortDays))});
}

// The days with one decimal; below the target when they fall short of it,
// however near.
std::string ObservedDaysText(double days, const std::optional<bool>& meets, int target,
                             const NumberWords& number) {
  constexpr double kTenth = 0.1;
  if (meets && !*meets) days = std::min(days, target - kTenth);
  return number(days, 1);
}

std::string RateWords(double ratio, const ReportTexts& texts, const NumberWords& number) {
  const double percent = std::round(std::fabs(ratio - 1) * kPercent);
  if (percent == 0) return texts[REPORT_WRITES_AS_PLANNED];
  return Filled(texts[ratio > 1 ? REPORT_WRITES_MORE : REPORT_WRITES_LESS], {number(percent, 0)});
}

}  // namespace

TableRow PlanTableHeadings(const ReportTexts& texts, bool version2) {
  TableRow headings;
  for (const ReportTextId column : kColumns) headings.push_back(texts[column]);
  if (version2) headings.insert(headings.begin() + kTargetColumn, texts[REPORT_TARGET]);
  return headings;
}

TableRow PlanTableRecorderRow(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                              const ReportTexts& texts, bool version2) {
  std::string drivesNeeded = answers.drivesNeeded ? std::to_string(*answers.drivesNeeded)
                             : plan::TargetOutOfReach(recorder, answers)
                                 ? texts[version2 ? REPORT_NO_COUNT_HOLDS : REPORT_NO_DRIVE_COUNT]
                                 : std::string(kNoAnswer);
  TableRow row{recorder.name,
               FormatAnswer(answers.kbPerDay),
               Shown(answers.usableGb),
               Shown(answers.days),
               Shown(answers.neededGb),
               std::move(drivesNeeded),
               FormatAnswer(answers.peakMbps),
               FormatAnswer(answers.averageMbps)};
  if (version2) row.insert(row.begin() + kTargetColumn, TargetCell(answers, texts));
  return row;
}

// Days, drives and targets have no sum.
TableRow PlanTableTotalsRow(const plan::PlanTotals& totals, const ReportTexts& texts,
                            bool version2) {
  TableRow row{texts[REPORT_TOTAL],           FormatAnswer(totals.kbPerDay),
               Shown(totals.usableGb),        "",
               Shown(totals.neededGb),        "",
               FormatAnswer(totals.peakMbps), FormatAnswer(totals.averageMbps)};
  if (version2) row.insert(row.begin() + kTargetColumn, "");
  return row;
}

namespace {

// The first column to the left, the numbers to the right, two spaces
// between; no blanks at the end of a line.
std::string Lines(const std::vector<TableRow>& rows) {
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const TableRow& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], Utf8Characters(row[i]));
  std::string lines;
  for (const TableRow& row : rows) {
    std::string line = row[0] + std::string(widths[0] - Utf8Characters(row[0]), ' ');
    for (std::size_t i = 1; i < row.size(); ++i)
      line += "  " + std::string(widths[i] - Utf8Characters(row[i]), ' ') + row[i];
    lines += line.erase(line.find_last_not_of(' ') + 1) + "\n";
  }
  return lines;
}

}  // namespace

std::vector<TableRow> PlanTableRows(const plan::Plan& plan, const plan::PlanAnswers& answers,
                                    const ReportTexts& texts) {
  const bool version2 = OfVersion2(plan);
  std::vector<TableRow> rows{PlanTableHeadings(texts, version2)};
  for (std::size_t i = 0; i < plan.recorders.size(); ++i)
    rows.push_back(PlanTableRecorderRow(plan.recorders[i], answers.recorders[i], texts, version2));
  rows.push_back(PlanTableTotalsRow(answers.totals, texts, version2));
  return rows;
}

std::string PlainNumberWords(double value, int decimals) {
  if (decimals == 0) return JsonNumber(value);
  std::array<char, 320> digits;  // the largest double has 309 digits before the point
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                 std::chars_format::fixed, decimals);
  return std::string(digits.data(), end.ptr);
}

std::string ObservedWords(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                          const ReportTexts& texts, const NumberWords& number) {
  if (!answers.observedRatio) return {};
  std::string words = RateWords(*answers.observedRatio, texts, number);
  if (!answers.observedDays) return words;
  const std::optional<bool>& meets = answers.observedMeetsTarget;
  const std::string days =
      ObservedDaysText(*answers.observedDays, meets, recorder.targetDays.value_or(0), number);
  if (!meets) return words + ": " + Filled(texts[REPORT_HOLDS], {days});
  const std::string target = number(*recorder.targetDays, 0);
  return words + ": " +
         Filled(texts[*meets ? REPORT_HOLDS_ENOUGH : REPORT_HOLDS_SHORT], {days, target});
}

std::string PlanTable(const plan::Plan& plan, const plan::PlanAnswers& answers,
                      const ReportTexts& texts) {
  std::string outOfReach;
  std::string observed;
  for (std::size_t i = 0; i < plan.recorders.size(); ++i) {
    const plan::Recorder& recorder = plan.recorders[i];
    if (plan::TargetOutOfReach(recorder, answers.recorders[i]))
      outOfReach += "  " + recorder.name + "\n";
    if (const std::string words = ObservedWords(recorder, answers.recorders[i], texts);
        OfVersion2(plan) && !words.empty())
      observed += "  " + recorder.name + ": " + words + "\n";
  }
  std::string report =
      texts[REPORT_PLAN] + " " + plan.name + "\n\n" + Lines(PlanTableRows(plan, answers, texts));
  if (!outOfReach.empty()) report += "\n" + texts[REPORT_OUT_OF_REACH] + "\n" + outOfReach;
  if (!observed.empty()) report += "\n" + texts[REPORT_OBSERVED] + "\n" + observed;
  return report;
}
