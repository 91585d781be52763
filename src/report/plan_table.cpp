#include "report/plan_table.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "texts/result_line.h"
#include "texts/utf8.h"

namespace {

// The headings, in the order of the columns.
constexpr ReportTextId kColumns[] = {REPORT_RECORDER,  REPORT_KB_PER_DAY,  REPORT_USABLE_GB,
                                     REPORT_DAYS,      REPORT_NEEDED_GB,   REPORT_DRIVES_NEEDED,
                                     REPORT_PEAK_MBPS, REPORT_AVERAGE_MBPS};

constexpr std::string_view kNoAnswer = "-";

std::string Shown(const std::optional<double>& value) {
  return value ? FormatAnswer(*value) : std::string(kNoAnswer);
}

}  // namespace

TableRow PlanTableHeadings(const ReportTexts& texts) {
  TableRow headings;
  for (const ReportTextId column : kColumns) headings.push_back(texts[column]);
  return headings;
}

TableRow PlanTableRecorderRow(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                              const ReportTexts& texts) {
  std::string drivesNeeded = answers.drivesNeeded ? std::to_string(*answers.drivesNeeded)
                             : plan::TargetOutOfReach(recorder, answers)
                                 ? texts[REPORT_NO_DRIVE_COUNT]
                                 : std::string(kNoAnswer);
  return {recorder.name,
          FormatAnswer(answers.kbPerDay),
          Shown(answers.usableGb),
          Shown(answers.days),
          Shown(answers.neededGb),
          std::move(drivesNeeded),
          FormatAnswer(answers.peakMbps),
          FormatAnswer(answers.averageMbps)};
}

// Days and drives have no sum.
TableRow PlanTableTotalsRow(const plan::PlanTotals& totals, const ReportTexts& texts) {
  return {texts[REPORT_TOTAL],           FormatAnswer(totals.kbPerDay),
          Shown(totals.usableGb),        "",
          Shown(totals.neededGb),        "",
          FormatAnswer(totals.peakMbps), FormatAnswer(totals.averageMbps)};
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
  std::vector<TableRow> rows{PlanTableHeadings(texts)};
  for (std::size_t i = 0; i < plan.recorders.size(); ++i)
    rows.push_back(PlanTableRecorderRow(plan.recorders[i], answers.recorders[i], texts));
  rows.push_back(PlanTableTotalsRow(answers.totals, texts));
  return rows;
}

std::string PlanTable(const plan::Plan& plan, const plan::PlanAnswers& answers,
                      const ReportTexts& texts) {
  std::string outOfReach;
  for (std::size_t i = 0; i < plan.recorders.size(); ++i) {
    const plan::Recorder& recorder = plan.recorders[i];
    if (plan::TargetOutOfReach(recorder, answers.recorders[i]))
      outOfReach += "  " + recorder.name + "\n";
  }
  std::string report =
      texts[REPORT_PLAN] + " " + plan.name + "\n\n" + Lines(PlanTableRows(plan, answers, texts));
  if (!outOfReach.empty()) report += "\n" + texts[REPORT_OUT_OF_REACH] + "\n" + outOfReach;
  return report;
}
