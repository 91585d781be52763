// Whether a recorder's drives hold its target days, for everything the
// window and its report say of it: the answers' column and row, the
// summary, the chart and the pages. A recorder has a status when it has
// both drives and target days.
#pragma once

#include <QString>
#include <optional>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "plan_window/window_numbers.h"
#include "texts/plan_texts.h"

namespace plan_window {

struct TargetStatus {
  bool met;
  double shortDays;  // by how many days the drives fall short; 0 when met
};

std::optional<TargetStatus> TargetStatusOf(const plan::Recorder& recorder,
                                           const plan::RecorderAnswers& answers);

// "met", or "short by 67.92 days".
QString TargetStatusText(const TargetStatus& status, const PlanTexts& texts,
                         const WindowNumbers& numbers);

// The recorders with a status, and those of them whose drives hold their
// target days: the plan's summary.
struct TargetCounts {
  int withStatus = 0;
  int met = 0;

  void Add(const std::optional<TargetStatus>& status) {
    if (!status) return;
    ++withStatus;
    met += status->met ? 1 : 0;
  }
};

// "3 of 4 recorders meet their target days."
QString SummaryText(const TargetCounts& counts, const PlanTexts& texts,
                    const WindowNumbers& numbers);

}  // namespace plan_window
