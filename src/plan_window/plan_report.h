// The plan's report on one page, for a PDF file and for the printer: the
// plan's name and the date, each recorder's inputs, the table of answers
// that vardex-calc prints, and the window's chart of the days the drives
// hold, in its colours on a white page.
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

// Paints the report on the device's first page; false when the device
// could not be painted on (a file that cannot be written).
bool PaintPlanReport(QPagedPaintDevice& device, const ReportContent& content);

}  // namespace plan_window
