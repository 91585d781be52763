#include "plan_window/target_status.h"

#include <algorithm>

#include "plan_window/plan_text.h"
#include "report/plan_table.h"

namespace plan_window {
QString TargetStatusText(const plan::RecorderAnswers& answers, const ReportTexts& texts,
                         const WindowNumbers& numbers) {
  if (!answers.meetsTarget) return {};
  if (*answers.meetsTarget) return QString::fromStdString(texts[REPORT_TARGET_MET]);
  return QString::fromStdString(texts[REPORT_SHORT_BY])
      .arg(numbers.ShowAnswer(std::max(answers.shortDays.value_or(0), kLeastShownShortDays), 2));
}

QString ObservedText(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                     const PlanTexts& texts, const ReportTexts& reportTexts,
                     const WindowNumbers& numbers) {
  if (!recorder.observed) return {};
  const std::string words =
      ObservedWords(recorder, answers, reportTexts, [&numbers](double value, int decimals) {
        return numbers.ShowAnswer(value, decimals).toStdString();
      });
  return PlanText(texts, PLAN_OBSERVED)
      .arg(numbers.ShowShortest(recorder.observed->usedGb),
           numbers.ShowShortest(recorder.observed->days), QString::fromStdString(words));
}

QString SummaryText(const plan::PlanTotals& totals, const PlanTexts& texts,
                    const WindowNumbers& numbers) {
  if (totals.recordersWithTargets == 0) return PlanText(texts, PLAN_SUMMARY_NONE);
  return PlanText(texts, PLAN_SUMMARY)
      .arg(numbers.ShowAnswer(totals.recordersWithTargets - totals.recordersShort, 0),
           numbers.ShowAnswer(totals.recordersWithTargets, 0));
}

}  // namespace plan_window
