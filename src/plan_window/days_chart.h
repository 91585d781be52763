// The chart of days against usable capacity: for each recorder a line of
// the days it holds as the usable GB of its drives grow, from none to a
// little beyond the largest size any recorder has or needs, and on it the
// recorder's own point, where it has drives. The days axis ends a little
// above the highest point or target, so that a recorder that writes
// little does not flatten the others.
#pragma once

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "texts/plan_texts.h"
#include "texts/report_texts.h"

class QChart;
class QFont;

namespace plan_window {

// Draws the chart's texts in the font, its axes' titles bold. Qt Charts'
// theme gives them the application's font, the calculator's; the chart
// keeps this one from now on.
void SetDaysChartFont(QChart& chart, const QFont& font);

// Replaces what the chart shows with the recorders of a plan that passes
// its checks.
void FillDaysChart(QChart& chart, const plan::Plan& plan, const plan::PlanAnswers& answers,
                   const PlanTexts& texts, const ReportTexts& reportTexts);

}  // namespace plan_window
