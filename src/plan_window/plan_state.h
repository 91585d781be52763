// What the window shows of a plan as it is being edited: the answers of the
// recorders that pass their checks (plan_check.h), which the calculation
// takes, and a line in the window's language for each recorder that does
// not, naming it and what is wrong.
#pragma once

#include <QStringList>
#include <optional>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "texts/plan_texts.h"

namespace plan_window {

// Of one recorder: its answers, or the line that says what is wrong.
struct RecorderState {
  std::optional<plan::RecorderAnswers> answers;  // when it passes
  QString wrong;                                 // when it does not
};

RecorderState StateOfRecorder(const plan::Recorder& recorder, const PlanTexts& texts);

struct PlanState {
  plan::Plan passing;         // the plan with only the recorders that pass
  plan::PlanAnswers answers;  // of those
  QStringList wrong;          // a line for each of the others
};

PlanState StateOf(const plan::Plan& plan, const PlanTexts& texts);

}  // namespace plan_window
