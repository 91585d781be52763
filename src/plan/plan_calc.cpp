#include "plan/plan_calc.h"

#include <string>

#include "plan/plan_limits.h"

namespace plan {

namespace {

// Every product and quotient in the order it is written: rounding in
// another order would change the last bits of an answer.

constexpr double kBytesPerKilobyte = 1024;
constexpr double kKilobytesPerGigabyte = 1024.0 * 1024.0;
constexpr double kBytesPerGigabyte = 1024.0 * 1024.0 * 1024.0;
constexpr double kBytesPerTerabyte = 1e12;  // as drives are sold
constexpr double kBitsPerByte = 8;
constexpr double kBitsPerKilobit = 1000;
constexpr double kKilobitsPerMegabit = 1000;
constexpr double kBitsPerMegabit = 1e6;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86'400;

// The calculator window's own answer for the group's choices.
double PictureKilobytesPerDay(const PictureRecording& recording, const Group& group,
                              const RecorderModel& model) {
  return KilobytesPerDay({.model = &model,
                          .cameras = group.cameras,
                          .hours = group.hours,
                          .picture = recording.picture,
                          .smart = SmartRecordingOf(recording)});
}

double MeasuredKilobytesPerDay(const MeasuredRecording& recording, const Group& group) {
  const double kilobytesPerSecond =
      group.cameras * recording.kbps * kBitsPerKilobit / kBitsPerByte / kBytesPerKilobyte;
  return kilobytesPerSecond * kSecondsPerHour * group.hours;
}

double GroupKilobytesPerDay(const Group& group, const RecorderModel& model) {
  if (const auto* measured = std::get_if<MeasuredRecording>(&group.recording))
    return MeasuredKilobytesPerDay(*measured, group);
  return PictureKilobytesPerDay(std::get<PictureRecording>(group.recording), group, model);
}

// Smart recording lowers the average, never the peak: at the full rate
// every camera sends its model's pictures a second.
double GroupPeakMbps(const Group& group, const RecorderModel& model) {
  if (const auto* measured = std::get_if<MeasuredRecording>(&group.recording))
    return group.cameras * measured->kbps / kKilobitsPerMegabit;
  const int kilobytes = std::get<PictureRecording>(group.recording).picture->kilobytes;
  return static_cast<double>(group.cameras * model.imagesPerSecond * kilobytes) *
         kBytesPerKilobyte * kBitsPerByte / kBitsPerMegabit;
}

double UsableGb(int dataDrives, double sizeTb) {
  return sizeTb * kBytesPerTerabyte * dataDrives / kBytesPerGigabyte;
}

// A recorder that CheckRecorder passes has a layout.
double UsableGb(const Drives& drives) {
  return UsableGb(DataDrives(drives.raid, drives.count - drives.spares).value_or(0), drives.sizeTb);
}

// Counts up, so that the answer is the smallest by the same sum that gives
// usable_gb.
std::optional<int> DrivesNeeded(const Drives& drives, double neededGb) {
  for (int count = drives.spares + 1; count <= kMostDrives; ++count) {
    const std::optional<int> dataDrives = DataDrives(drives.raid, count - drives.spares);
    if (dataDrives && UsableGb(*dataDrives, drives.sizeTb) >= neededGb) return count;
  }
  return std::nullopt;
}

void AddTo(std::optional<double>& total, const std::optional<double>& value) {
  if (value) total = total.value_or(0) + *value;
}

}  // namespace

SmartRecording SmartRecordingOf(const PictureRecording& recording) {
  if (recording.events)
    return EventRecording{recording.events->count, static_cast<double>(recording.events->minutes)};
  if (recording.motionPercent) return MotionRecording{*recording.motionPercent};
  return std::monostate{};
}

double DaysHeld(double usableGb, double kbPerDay) {
  return usableGb * kKilobytesPerGigabyte / kbPerDay;
}

RecorderAnswers CalculateRecorder(const Recorder& recorder) {
  RecorderAnswers answers{};
  for (const Group& group : recorder.groups) {
    answers.kbPerDay += GroupKilobytesPerDay(group, *recorder.model);
    answers.peakMbps += GroupPeakMbps(group, *recorder.model);
  }
  answers.averageMbps =
      answers.kbPerDay * kBytesPerKilobyte * kBitsPerByte / kSecondsPerDay / kBitsPerMegabit;

  if (recorder.drives) {
    answers.usableGb = UsableGb(*recorder.drives);
    answers.days = DaysHeld(*answers.usableGb, answers.kbPerDay);
  }
  if (recorder.targetDays) {
    // As the window's disk space: days x KB a day / 1024 / 1024.
    answers.neededGb = *recorder.targetDays * answers.kbPerDay / kKilobytesPerGigabyte;
    if (recorder.drives) answers.drivesNeeded = DrivesNeeded(*recorder.drives, *answers.neededGb);
  }
  return answers;
}

PlanAnswers CalculatePlan(const Plan& plan) {
  PlanAnswers answers{};
  for (const Recorder& recorder : plan.recorders)
    AddToTotals(answers.totals, answers.recorders.emplace_back(CalculateRecorder(recorder)));
  return answers;
}

void AddToTotals(PlanTotals& totals, const RecorderAnswers& answers) {
  totals.kbPerDay += answers.kbPerDay;
  AddTo(totals.usableGb, answers.usableGb);
  AddTo(totals.neededGb, answers.neededGb);
  totals.peakMbps += answers.peakMbps;
  totals.averageMbps += answers.averageMbps;
}

bool TargetOutOfReach(const Recorder& recorder, const RecorderAnswers& answers) {
  return recorder.drives && recorder.targetDays && !answers.drivesNeeded;
}

}  // namespace plan
