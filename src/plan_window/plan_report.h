// The plan's report for a PDF file, the printer and the print preview, on
// as many pages as the plan needs: first the plan's name, the date, the
// summary and the table of answers with each recorder's target status;
// then the window's chart of the days the drives hold, in its colours on
// white; then a section for each recorder with its inputs and its camera
// groups. A table that goes on over a page repeats its headings, text
// stands to the left and numbers to the right, and all the groups' tables
// have the same columns; each page says its number at its foot.
#pragma once

#include <QDate>
#include <vector>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "plan_window/days_chart_paint.h"
#include "plan_window/window_numbers.h"
#include "texts/plan_texts.h"
#include "texts/report_texts.h"

class QPagedPaintDevice;

namespace plan_window {

struct ReportContent {
  const plan::Plan& plan;  // passes its checks
  const plan::PlanAnswers& answers;
  const PlanTexts& texts;
  const ReportTexts& reportTexts;
  const WindowNumbers& numbers;
  const std::vector<ChartBar>& bars;  // of the plan's recorders, as the window's chart has them
  QDate date;
};

// Paints the report on the device's pages; false when the device could
// not be painted on (a file that cannot be written).
bool PaintPlanReport(QPagedPaintDevice& device, const ReportContent& content);

}  // namespace plan_window
