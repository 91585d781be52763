// The answers as the window's table and the report's pages show them, a
// row a recorder and one of the totals: what each recorder writes a day in
// GB, what its drives hold, whether they hold its target days, what the
// target needs, and its bit rates; the numbers in the window's language
// with their thousands separated, "-" for an answer the recorder has not.
// vardex-calc's table (report/plan_table.h) keeps its columns for scripts.
#pragma once

#include <QString>
#include <QStringList>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "plan_window/window_numbers.h"
#include "texts/plan_texts.h"
#include "texts/report_texts.h"

namespace plan_window {

enum AnswerColumn : int {
  kRecorderColumn,
  kGbPerDayColumn,
  kUsableGbColumn,
  kDaysColumn,
  kStatusColumn,
  kNeededGbColumn,
  kDrivesNeededColumn,
  kPeakColumn,
  kAverageColumn,
  kAnswerColumnCount
};

struct AnswerTexts {
  const PlanTexts& texts;
  const ReportTexts& reportTexts;
  const WindowNumbers& numbers;
};

QStringList AnswerHeadings(const AnswerTexts& texts);
// What a column's heading means, where its unit needs saying.
QString AnswerColumnTip(int column, const AnswerTexts& texts);
QStringList AnswerCells(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                        const AnswerTexts& texts);
// Days, targets and drives have no sum.
QStringList TotalCells(const plan::PlanTotals& totals, const AnswerTexts& texts);

// Whether the column holds text rather than numbers: the names and the
// target's words stand to the left, the numbers to the right.
bool IsTextColumn(int column);

}  // namespace plan_window
