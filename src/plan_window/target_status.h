// Whether a recorder's drives hold its target days, in the window's words,
// for everything the window and its report say of it: the answers' column
// and row, the summary, the chart and the pages; and whether they do at
// the rate its own screen showed. The engine decides it
// (plan_calc.h: meetsTarget, shortDays and the totals' counts); a recorder
// has a status when it has both drives and target days.
#pragma once

#include <QString>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "plan_window/window_numbers.h"
#include "texts/plan_texts.h"
#include "texts/report_texts.h"

namespace plan_window {

inline bool ShortOfTarget(const plan::RecorderAnswers& answers) {
  return answers.meetsTarget == false;
}

// "met", or "short by 67.92 days"; empty without a status.
QString TargetStatusText(const plan::RecorderAnswers& answers, const ReportTexts& texts,
                         const WindowNumbers& numbers);

// What the recorder's own screen showed, and what that says of the plan
// and the target: "Its own screen shows 1,800 GB in use and 10 days of
// recordings; it writes 37 % more than planned: holds 22.1 days, not 30.";
// empty without observed.
QString ObservedText(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                     const PlanTexts& texts, const ReportTexts& reportTexts,
                     const WindowNumbers& numbers);

// "3 of 4 recorders meet their target days.", of the totals' recorders
// with targets and those of them short.
QString SummaryText(const plan::PlanTotals& totals, const PlanTexts& texts,
                    const WindowNumbers& numbers);

}  // namespace plan_window
