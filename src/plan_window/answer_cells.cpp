#include "plan_window/answer_cells.h"

#include "plan_window/plan_text.h"
#include "plan_window/target_status.h"

namespace plan_window {
namespace {

constexpr double kKilobytesPerGigabyte = 1024.0 * 1024.0;
const QString kNoAnswer = QStringLiteral("-");

QString Report(const AnswerTexts& texts, ReportTextId id) {
  return QString::fromStdString(texts.reportTexts[id]);
}

QString Shown(const std::optional<double>& value, const AnswerTexts& texts) {
  return value ? texts.numbers.ShowAnswer(*value, 2) : kNoAnswer;
}

QString DrivesNeeded(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                     const AnswerTexts& texts) {
  if (answers.drivesNeeded) return texts.numbers.ShowAnswer(*answers.drivesNeeded, 0);
  if (plan::TargetOutOfReach(recorder, answers)) return Report(texts, REPORT_NO_COUNT_HOLDS);
  return kNoAnswer;
}

}  // namespace

QStringList AnswerHeadings(const AnswerTexts& texts) {
  return {Report(texts, REPORT_RECORDER),      PlanText(texts.texts, PLAN_GB_PER_DAY),
          Report(texts, REPORT_USABLE_GB),     Report(texts, REPORT_DAYS),
          Report(texts, REPORT_TARGET),        Report(texts, REPORT_NEEDED_GB),
          Report(texts, REPORT_DRIVES_NEEDED), Report(texts, REPORT_PEAK_MBPS),
          Report(texts, REPORT_AVERAGE_MBPS)};
}

QString AnswerColumnTip(int column, const AnswerTexts& texts) {
  switch (column) {
    case kGbPerDayColumn:
    case kUsableGbColumn:
    case kNeededGbColumn: return PlanText(texts.texts, PLAN_UNITS);
    default: return {};
  }
}

QStringList AnswerCells(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                        const AnswerTexts& texts) {
  const QString status = TargetStatusText(answers, texts.reportTexts, texts.numbers);
  return {QString::fromStdString(recorder.name),
          texts.numbers.ShowAnswer(answers.kbPerDay / kKilobytesPerGigabyte, 2),
          Shown(answers.usableGb, texts),
          Shown(answers.days, texts),
          status.isEmpty() ? kNoAnswer : status,
          Shown(answers.neededGb, texts),
          DrivesNeeded(recorder, answers, texts),
          texts.numbers.ShowAnswer(answers.peakMbps, 2),
          texts.numbers.ShowAnswer(answers.averageMbps, 2)};
}

QStringList TotalCells(const plan::PlanTotals& totals, const AnswerTexts& texts) {
  return {Report(texts, REPORT_TOTAL),
          texts.numbers.ShowAnswer(totals.kbPerDay / kKilobytesPerGigabyte, 2),
          Shown(totals.usableGb, texts),
          QString(),
          QString(),
          Shown(totals.neededGb, texts),
          QString(),
          texts.numbers.ShowAnswer(totals.peakMbps, 2),
          texts.numbers.ShowAnswer(totals.averageMbps, 2)};
}

bool IsTextColumn(int column) { return column == kRecorderColumn || column == kStatusColumn; }

}  // namespace plan_window
