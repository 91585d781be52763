// The answers for a site plan: per recorder, what it writes a day and what
// its drives hold, and the totals of the site.
//
// A recorder writes the sum of its groups' kilobytes a day. A group of
// picture size and smart recording writes what the calculator window
// answers for it (KilobytesPerDay), so that a recorder of one group gives
// the window's answers to the bit; a group of measured bit rate writes
// cameras x kbps x 1000 / 8 / 1024 KB a second.
//
// Worked by hand: RX-D (6 pictures a second) with 8 cameras of 30 KB all
// day at 40 % motion writes
//     8 x 6 x 30 x 3,600 KB an hour x 9.6 h      (the hours with motion)
//   + 8 x 30 x 3,600 KB an hour x 14.4 h          (one picture a second)
//   = 49,766,400 + 12,441,600 = 62,208,000 KB a day;
// with 4 more cameras measured at 2,048 kbps for 12 hours, which add
//     4 x 2,048 x 1000 / 8 / 1024 x 3,600 x 12 = 43,200,000 KB a day,
// it writes 105,408,000 KB a day. Four drives of 4 TB in RAID 5 hold three
// drives' data: 12 x 10^12 bytes / 2^30 = 11,175.87 GB, or 111.17 days; 30
// days need 30 x 105,408,000 / 1024 / 1024 = 3,015.75 GB, which the
// smallest RAID 5, of three drives (7,450.58 GB), holds: drives_needed is 3.
// Its 111.17 days meet the target of 30.
//
// Version 2, worked by hand. A reserve of 10 % leaves 11,175.87 x 0.9 =
// 10,058.28 GB usable, or 100.06 days. Events of 3 minutes with 30 seconds
// before and 60 after each last 3 + 90 / 60 = 4.5 minutes, which take the
// place of the 3 minutes in the window's formula. RX-B (3 pictures a
// second) with 6 cameras measured at 1,024 kbps for 14 hours, 6 x 1,024 x
// 1000 / 8 / 1024 x 3,600 x 14 = 37,800,000 KB, and of 30 KB at 20 %
// motion for 10 hours, 6 x 3 x 30 x 3,600 x 2 + 6 x 30 x 3,600 x 8 =
// 9,072,000 KB, is one group of two periods: 46,872,000 KB a day, at a peak
// of the larger of 6 x 1,024 / 1000 = 6.144 and 6 x 3 x 30 x 8,192 / 10^6
// = 4.42 Mbit/s. A recorder whose screen shows 3,000 GB in use after 10
// days writes 3,000 x 1024 x 1024 / 10 = 314,572,800 KB a day: 2.98 times
// the 105,408,000 KB of the plan, at which its 11,175.87 usable GB hold
// 37.25 days.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "calc/storage_calc.h"
#include "plan/plan.h"

namespace plan {

// The calculator's smart recording for the group: its events, which win
// over its motion as in the window, else its motion, else none. Each event
// lasts its minutes and its seconds before and after: minutes + (pre +
// post) / 60, which with no seconds are the minutes to the bit.
SmartRecording SmartRecordingOf(const PictureRecording& recording);

// A part of a group's day as the calculation takes it: one of its periods,
// or for a group without periods the group itself.
struct DayPart {
  int hours;
  const Recording* recording;
  std::optional<std::size_t> period;  // its index, for a period
};
std::vector<DayPart> DayPartsOf(const Group& group);

struct RecorderAnswers {
  double kbPerDay;
  std::optional<double> usableGb;  // with drives: the data drives less the reserve
  std::optional<double> days;      // with drives
  std::optional<double> neededGb;  // with a target
  // With drives and a target: the fewest drives of that size, spares
  // included, that hold the target in the layout; nothing when no count of
  // up to kMostDrives does (a mirror of one drive too small, for one).
  std::optional<int> drivesNeeded;
  double peakMbps;     // every camera at its full rate, in Mbit/s of 10^6 bits
  double averageMbps;  // the kilobytes of a day spread over the day
  // With drives and a target: whether the days reach it, and by how many
  // days they fall short when they do not.
  std::optional<bool> meetsTarget;
  std::optional<double> shortDays;
  std::optional<double> dataGb;  // with drives: all that the data drives hold
  // With observed: the KB a day that the recorder's screen shows, as a
  // share of kbPerDay, and with drives the days they hold at that rate,
  // with a target too whether those reach it.
  std::optional<double> observedKbPerDay;
  std::optional<double> observedRatio;
  std::optional<double> observedDays;
  std::optional<bool> observedMeetsTarget;
};

struct PlanTotals {
  double kbPerDay;
  std::optional<double> usableGb;  // of the recorders with drives, if any
  std::optional<double> neededGb;  // of the recorders with a target, if any
  double peakMbps;
  double averageMbps;
  std::optional<double> dataGb;  // of the recorders with drives, if any
  int recordersWithTargets;      // those that have a meetsTarget
  int recordersShort;            // of them, those whose days fall short
  int recordersObservedShort;    // those whose observedMeetsTarget is false
};

struct PlanAnswers {
  std::vector<RecorderAnswers> recorders;  // in the plan's order
  PlanTotals totals;
};

// The days that so many usable GB hold of so many KB a day: the days of
// RecorderAnswers, for any size of drives, as the window's chart draws
// them.
double DaysHeld(double usableGb, double kbPerDay);

// For a recorder that CheckRecorder passes.
RecorderAnswers CalculateRecorder(const Recorder& recorder);

PlanAnswers CalculatePlan(const Plan& plan);

// Adds a recorder's answers to the totals, as CalculatePlan does for each in
// turn: totals summed afresh in the plan's order are CalculatePlan's to the
// bit.
void AddToTotals(PlanTotals& totals, const RecorderAnswers& answers);

// Whether the recorder asked for drives_needed and no count of drives holds
// its target: the report says so.
bool TargetOutOfReach(const Recorder& recorder, const RecorderAnswers& answers);

}  // namespace plan
