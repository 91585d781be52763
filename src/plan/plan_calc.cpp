#include "plan/plan_calc.h"

#include <algorithm>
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

constexpr double kSecondsPerMinute = 60;
constexpr double kPercent = 100;

// The calculator window's own answer for cameras that record pictures so
// many hours a day.
double PictureKilobytesPerDay(const PictureRecording& recording, int cameras, int hours,
                              const RecorderModel& model) {
  return KilobytesPerDay({.model = &model,
                          .cameras = cameras,
                          .hours = hours,
                          .picture = recording.picture,
                          .smart = SmartRecordingOf(recording)});
}

double MeasuredKilobytesPerDay(const MeasuredRecording& recording, int cameras, int hours) {
  const double kilobytesPerSecond =
      cameras * recording.kbps * kBitsPerKilobit / kBitsPerByte / kBytesPerKilobyte;
  return kilobytesPerSecond * kSecondsPerHour * hours;
}

double PartKilobytesPerDay(const DayPart& part, int cameras, const RecorderModel& model) {
  if (const auto* measured = std::get_if<MeasuredRecording>(part.recording))
    return MeasuredKilobytesPerDay(*measured, cameras, part.hours);
  return PictureKilobytesPerDay(std::get<PictureRecording>(*part.recording), cameras, part.hours,
                                model);
}

// Smart recording lowers the average, never the peak: at the full rate
// every camera sends its model's pictures a second.
double PartPeakMbps(const DayPart& part, int cameras, const RecorderModel& model) {
  if (const auto* measured = std::get_if<MeasuredRecording>(part.recording))
    return cameras * measured->kbps / kKilobitsPerMegabit;
  const int kilobytes = std::get<PictureRecording>(*part.recording).picture->kilobytes;
  return static_cast<double>(cameras * model.imagesPerSecond * kilobytes) * kBytesPerKilobyte *
         kBitsPerByte / kBitsPerMegabit;
}

// A group of one part writes that part's kilobytes exactly, as before
// there were periods.
double GroupKilobytesPerDay(const Group& group, const RecorderModel& model) {
  double kilobytes = 0;
  for (const DayPart& part : DayPartsOf(group))
    kilobytes += PartKilobytesPerDay(part, group.cameras, model);
  return kilobytes;
}

double GroupPeakMbps(const Group& group, const RecorderModel& model) {
  double peak = 0;
  for (const DayPart& part : DayPartsOf(group))
    peak = std::max(peak, PartPeakMbps(part, group.cameras, model));
  return peak;
}

double DataGb(int dataDrives, double sizeTb) {
  return sizeTb * kBytesPerTerabyte * dataDrives / kBytesPerGigabyte;
}

// A recorder that CheckRecorder passes has a layout.
double DataGb(const Drives& drives) {
  return DataGb(DataDrives(drives.raid, drives.count - drives.spares).value_or(0), drives.sizeTb);
}

// Without a reserve, all of the data drives: x 1 changes no bit.
double UsableGb(const Drives& drives, double dataGb) {
  return dataGb * (1 - drives.reservePercent.value_or(0) / kPercent);
}

// Counts up, so that the answer is the smallest by the same sums that give
// usable_gb.
std::optional<int> DrivesNeeded(const Drives& drives, double neededGb) {
  for (int count = drives.spares + 1; count <= kMostDrives; ++count) {
    const std::optional<int> dataDrives = DataDrives(drives.raid, count - drives.spares);
    if (dataDrives && UsableGb(drives, DataGb(*dataDrives, drives.sizeTb)) >= neededGb)
      return count;
  }
  return std::nullopt;
}

void AddObserved(RecorderAnswers& answers, const Observed& observed,
                 const std::optional<int>& targetDays) {
  answers.observedKbPerDay = observed.usedGb * kKilobytesPerGigabyte / observed.days;
  answers.observedRatio = *answers.observedKbPerDay / answers.kbPerDay;
  if (!answers.usableGb) return;
  answers.observedDays = DaysHeld(*answers.usableGb, *answers.observedKbPerDay);
  if (targetDays) answers.observedMeetsTarget = *answers.observedDays >= *targetDays;
}

void AddTo(std::optional<double>& total, const std::optional<double>& value) {
  if (value) total = total.value_or(0) + *value;
}

}  // namespace

SmartRecording SmartRecordingOf(const PictureRecording& recording) {
  if (const std::optional<EventCounts>& events = recording.events) {
    const int seconds = events->preSeconds.value_or(0) + events->postSeconds.value_or(0);
    return EventRecording{events->count, static_cast<double>(events->minutes) +
                                             static_cast<double>(seconds) / kSecondsPerMinute};
  }
  if (recording.motionPercent) return MotionRecording{*recording.motionPercent};
  return std::monostate{};
}

std::vector<DayPart> DayPartsOf(const Group& group) {
  if (group.periods.empty()) return {{group.hours, &group.recording, std::nullopt}};
  std::vector<DayPart> parts;
  for (std::size_t i = 0; i < group.periods.size(); ++i)
    parts.push_back({group.periods[i].hours, &group.periods[i].recording, i});
  return parts;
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
    answers.dataGb = DataGb(*recorder.drives);
    answers.usableGb = UsableGb(*recorder.drives, *answers.dataGb);
    answers.days = DaysHeld(*answers.usableGb, answers.kbPerDay);
  }
  if (recorder.targetDays) {
    // As the window's disk space: days x KB a day / 1024 / 1024.
    answers.neededGb = *recorder.targetDays * answers.kbPerDay / kKilobytesPerGigabyte;
    if (recorder.drives) {
      answers.drivesNeeded = DrivesNeeded(*recorder.drives, *answers.neededGb);
      answers.meetsTarget = *answers.days >= *recorder.targetDays;
      if (!*answers.meetsTarget) answers.shortDays = *recorder.targetDays - *answers.days;
    }
  }
  if (recorder.observed) AddObserved(answers, *recorder.observed, recorder.targetDays);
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
  AddTo(totals.dataGb, answers.dataGb);
  totals.recordersWithTargets += answers.meetsTarget ? 1 : 0;
  totals.recordersShort += answers.meetsTarget && !*answers.meetsTarget ? 1 : 0;
  totals.recordersObservedShort +=
      answers.observedMeetsTarget && !*answers.observedMeetsTarget ? 1 : 0;
}

bool TargetOutOfReach(const Recorder& recorder, const RecorderAnswers& answers) {
  return recorder.drives && recorder.targetDays && !answers.drivesNeeded;
}

}  // namespace plan
