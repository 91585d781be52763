#include "plan_window/target_status.h"

#include <algorithm>

#include "plan_window/plan_text.h"

namespace plan_window {
namespace {

// The smallest shortfall shown, so that one of minutes reads as no
// "short by 0.00 days".
constexpr double kLeastShownShortDays = 0.01;

}  // namespace

std::optional<TargetStatus> TargetStatusOf(const plan::Recorder& recorder,
                                           const plan::RecorderAnswers& answers) {
  if (!answers.days || !recorder.targetDays) return std::nullopt;
  const double shortDays = *recorder.targetDays - *answers.days;
  if (shortDays <= 0) return TargetStatus{.met = true, .shortDays = 0};
  return TargetStatus{.met = false, .shortDays = shortDays};
}

QString TargetStatusText(const TargetStatus& status, const PlanTexts& texts,
                         const WindowNumbers& numbers) {
  if (status.met) return PlanText(texts, PLAN_TARGET_MET);
  return PlanText(texts, PLAN_SHORT_BY)
      .arg(numbers.ShowAnswer(std::max(status.shortDays, kLeastShownShortDays), 2));
}

QString SummaryText(const TargetCounts& counts, const PlanTexts& texts,
                    const WindowNumbers& numbers) {
  if (counts.withStatus == 0) return PlanText(texts, PLAN_SUMMARY_NONE);
  return PlanText(texts, PLAN_SUMMARY)
      .arg(numbers.ShowAnswer(counts.met, 0), numbers.ShowAnswer(counts.withStatus, 0));
}

}  // namespace plan_window
