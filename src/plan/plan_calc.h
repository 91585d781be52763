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
#pragma once

#include <optional>
#include <vector>

#include "calc/storage_calc.h"
#include "plan/plan.h"

namespace plan {

// The calculator's smart recording for the group: its events, which win
// over its motion as in the window, else its motion, else none.
SmartRecording SmartRecordingOf(const PictureRecording& recording);

struct RecorderAnswers {
  double kbPerDay;
  std::optional<double> usableGb;  // with drives
  std::optional<double> days;      // with drives
  std::optional<double> neededGb;  // with a target
  // With drives and a target: the fewest drives of that size, spares
  // included, that hold the target in the layout; nothing when no count of
  // up to kMostDrives does (a mirror of one drive too small, for one).
  std::optional<int> drivesNeeded;
  double peakMbps;     // every camera at its full rate, in Mbit/s of 10^6 bits
  double averageMbps;  // the kilobytes of a day spread over the day
};

struct PlanTotals {
  double kbPerDay;
  std::optional<double> usableGb;  // of the recorders with drives, if any
  std::optional<double> neededGb;  // of the recorders with a target, if any
  double peakMbps;
  double averageMbps;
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
