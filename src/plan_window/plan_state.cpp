#include "plan_window/plan_state.h"

#include <string>

#include "plan/key_path.h"
#include "plan/plan_check.h"
#include "plan_window/plan_text.h"

namespace plan_window {
namespace {

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString WrongLine(const plan::Recorder& recorder, const plan::RecorderFault& fault,
                  const PlanTexts& texts) {
  const QString name = QString::fromStdString(plan::ShownText(recorder.name));
  switch (fault.broken) {
    case plan::RecorderRule::kEventsWithinHours: {
      const plan::Group& group = recorder.groups[fault.group];
      const plan::DayPart part = plan::DayPartsOf(group)[fault.period.value_or(0)];
      const plan::EventCounts& events = *std::get<plan::PictureRecording>(*part.recording).events;
      return PlanText(texts, PLAN_EVENTS_TOO_LONG)
          .arg(name, QString::number(fault.group + 1), QString::number(events.count),
               QString::number(events.minutes), QString::number(part.hours));
    }
    case plan::RecorderRule::kCamerasOfTheModel: {
      int cameras = 0;
      for (const plan::Group& group : recorder.groups) cameras += group.cameras;
      return PlanText(texts, PLAN_TOO_MANY_CAMERAS)
          .arg(name, QString::number(cameras), QString::number(recorder.model->cameras),
               Latin1(recorder.model->name));
    }
    case plan::RecorderRule::kDrivesMakeTheLayout: break;
  }
  const plan::Drives& drives = *recorder.drives;
  return PlanText(texts, PLAN_BAD_LAYOUT)
      .arg(name, QString::number(drives.count - drives.spares),
           Latin1(plan::LayoutOf(drives.raid).key));
}

}  // namespace

// The line names the recorder by its name; the window shows no key path,
// so the fault's is left unspelled.
RecorderState StateOfRecorder(const plan::Recorder& recorder, const PlanTexts& texts) {
  if (const auto fault = plan::CheckRecorder(recorder, plan::KeyPlace()))
    return {.answers = std::nullopt, .wrong = WrongLine(recorder, *fault, texts)};
  return {.answers = plan::CalculateRecorder(recorder), .wrong = {}};
}

// The answers as CalculatePlan gives them for the passing plan.
PlanState StateOf(const plan::Plan& plan, const PlanTexts& texts) {
  PlanState state{.passing = {.name = plan.name, .recorders = {}, .version = plan.version},
                  .answers = {},
                  .wrong = {}};
  for (std::size_t i = 0; i < plan.recorders.size(); ++i) {
    RecorderState recorder = StateOfRecorder(plan.recorders[i], texts);
    if (!recorder.answers) {
      state.wrong << recorder.wrong;
      continue;
    }
    state.passing.recorders.push_back(plan.recorders[i]);
    plan::AddToTotals(state.answers.totals,
                      state.answers.recorders.emplace_back(*recorder.answers));
  }
  return state;
}

}  // namespace plan_window
