#include "plan/plan_calc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/storage_calc.h"
#include "plan/plan_builders.h"
#include "plan/plan_check.h"
#include "plan/plan_limits.h"
#include "support/named_rows.h"
#include "texts/result_line.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using namespace plan_builders;
using plan::Raid;

// ---------------------------------------------------------------------------
// A recorder of one group answers as the calculator window, to the bit.

struct WindowRow {
  const char* name;
  plan::Group group;
  std::string_view model;
  // What the window's controls give for the group, the question and the
  // number typed.
  RecorderSettings window;
  CalcMode mode;
  std::int64_t value;
  std::string shown;  // the window's answer
};

RecorderSettings Window(std::string_view model, int cameras, int hours, std::string_view picture,
                        SmartRecording smart = {}) {
  return {&Model(model), cameras, hours, Picture(picture), smart};
}

using plan::EventCounts;

const WindowRow kWindowRows[] = {
    {"StartUpTime", PictureGroup(4, 24, "full"), "RX-A", Window("RX-A", 4, 24, "full"),
     CalcMode::Time, 500, "20.23"},
    {"StartUpDisk", PictureGroup(4, 24, "full"), "RX-A", Window("RX-A", 4, 24, "full"),
     CalcMode::Disk, 30, "741.58"},
    {"Motion", PictureGroup(8, 24, "20", 30), "RX-C",
     Window("RX-C", 8, 24, "20", MotionRecording{30}), CalcMode::Time, 500, "12.23"},
    // The window reads no motion once there is event input.
    {"EventsOverMotion", PictureGroup(8, 24, "20", 30, EventCounts{10, 6}), "RX-C",
     Window("RX-C", 8, 24, "20", EventRecording{10, 6}), CalcMode::Time, 500, "37.47"},
    {"NoEventsFullRate", PictureGroup(8, 24, "20", std::nullopt, EventCounts{0, 6}), "RX-C",
     Window("RX-C", 8, 24, "20", EventRecording{0, 6}), CalcMode::Time, 500, "4.74"},
    {"RxfDisk", PictureGroup(4, 8, "35"), "RX-F", Window("RX-F", 4, 8, "35"), CalcMode::Disk, 7,
     "672.91"},
    {"RxdMotionDisk", PictureGroup(12, 12, "30", 50), "RX-D",
     Window("RX-D", 12, 12, "30", MotionRecording{50}), CalcMode::Disk, 14, "726.75"},
    {"RxdDisk", PictureGroup(12, 12, "30"), "RX-D", Window("RX-D", 12, 12, "30"), CalcMode::Disk,
     14, "1245.85"},
    {"EventHoursAboveRecordingHours",
     PictureGroup(4, 1, "full", std::nullopt, EventCounts{100, 30}), "RX-A",
     Window("RX-A", 4, 1, "full", EventRecording{100, 30}), CalcMode::Time, 500, "281.88"},
    {"HugeSize", PictureGroup(16, 24, "huge"), "RX-E", Window("RX-E", 16, 24, "huge"),
     CalcMode::Disk, 31, "8173.83"},
};

// Drives that hold exactly gigabytes of the program's GB: the fewest drives
// of the one size whose bytes come out even.
plan::Drives DrivesHolding(std::int64_t gigabytes) {
  for (int count = 1;; ++count) {
    const double sizeTb = static_cast<double>(gigabytes) * 0x1p30 / count / 1e12;
    if (sizeTb * 1e12 * count / 0x1p30 == static_cast<double>(gigabytes))
      return DrivesOf(count, sizeTb, Raid::k0);
  }
}

class WindowAnswers : public testing::TestWithParam<WindowRow> {};

TEST_P(WindowAnswers, SameBits) {
  const WindowRow& row = GetParam();
  plan::Recorder recorder = RecorderOf(row.model, {row.group});
  if (row.mode == CalcMode::Time)
    recorder.drives = DrivesHolding(row.value);
  else
    recorder.targetDays = static_cast<int>(row.value);

  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);

  const double perDay = KilobytesPerDay(row.window);
  EXPECT_EQ(answers.kbPerDay, perDay);
  const double windowAnswer = StorageAnswer(row.mode, perDay, static_cast<double>(row.value));
  if (row.mode == CalcMode::Time) {
    ASSERT_EQ(answers.usableGb, static_cast<double>(row.value));
    EXPECT_EQ(answers.days, windowAnswer);
  } else {
    EXPECT_EQ(answers.neededGb, windowAnswer);
  }
  EXPECT_EQ(FormatAnswer(windowAnswer), row.shown);
}

INSTANTIATE_TEST_SUITE_P(CalculatorExamples, WindowAnswers, testing::ValuesIn(kWindowRows),
                         RowName<WindowRow>);

// ---------------------------------------------------------------------------
// A plan of two recorders, the first of mixed groups, worked by hand.

// Hall A, RX-D, 6 pictures a second:
//   8 cameras of 30 KB, 24 h at 40 % motion: 9.6 h at the full rate,
//     8 x 6 x 30 x 3,600 x 9.6 = 49,766,400 KB, and 14.4 h at one picture
//     a second, 8 x 30 x 3,600 x 14.4 = 12,441,600 KB: 62,208,000 KB;
//   4 cameras measured at 2,048 kbps for 12 h:
//     4 x 2,048 x 1000 / 8 / 1024 x 3,600 x 12 = 43,200,000 KB;
//   105,408,000 KB a day. Peak 8 x 6 x 30 x 1024 x 8 / 10^6 = 11.79648 plus
//   4 x 2,048 / 1000 = 8.192 Mbit/s; average 105,408,000 x 8,192 / 86,400 /
//   10^6 = 9.99424 Mbit/s.
//   4 drives of 4 TB in RAID 5, 3 of data: 12 x 10^12 / 2^30 GB; 30 days
//   need 30 x 105,408,000 / 2^20 = 3,015.7470703125 GB, which the smallest
//   RAID 5 of 3 drives (8 x 10^12 bytes) holds.
// Hall B, RX-A, 3 pictures a second: 4 cameras of 25 KB all day,
//   4 x 3 x 25 x 86,400 = 25,920,000 KB; no drives, no target. Peak
//   4 x 3 x 25 x 8,192 / 10^6 = 2.4576 Mbit/s, average 25,920,000 x 8,192 /
//   86,400 / 10^6 = 2.4576 Mbit/s.
plan::Plan Warehouse() {
  plan::Plan plan{"Warehouse", {}};
  plan.recorders.push_back(RecorderOf("RX-D",
                                      {PictureGroup(8, 24, "30", 40), MeasuredGroup(4, 12, 2048)},
                                      DrivesOf(4, 4, Raid::k5), 30));
  plan.recorders.push_back(RecorderOf("RX-A", {PictureGroup(4, 24, "full")}));
  return plan;
}

TEST(PlanAnswers, MixedPlanWorkedByHand) {
  const plan::PlanAnswers answers = plan::CalculatePlan(Warehouse());

  ASSERT_EQ(answers.recorders.size(), 2u);
  const plan::RecorderAnswers& hallA = answers.recorders[0];
  EXPECT_EQ(hallA.kbPerDay, 105'408'000);
  EXPECT_DOUBLE_EQ(*hallA.usableGb, 12e12 / 0x1p30);
  EXPECT_DOUBLE_EQ(*hallA.days, 12e12 / 0x1p30 * 0x1p20 / 105'408'000);
  EXPECT_EQ(hallA.neededGb, 3015.7470703125);
  EXPECT_EQ(hallA.drivesNeeded, 3);
  EXPECT_DOUBLE_EQ(hallA.peakMbps, 11.79648 + 8.192);
  EXPECT_DOUBLE_EQ(hallA.averageMbps, 9.99424);

  const plan::RecorderAnswers& hallB = answers.recorders[1];
  EXPECT_EQ(hallB.kbPerDay, 25'920'000);
  EXPECT_FALSE(hallB.usableGb || hallB.days || hallB.neededGb || hallB.drivesNeeded);
  EXPECT_DOUBLE_EQ(hallB.peakMbps, 2.4576);
  EXPECT_DOUBLE_EQ(hallB.averageMbps, 2.4576);

  // Only the recorders that have them count for usable and needed GB.
  EXPECT_EQ(answers.totals.kbPerDay, 105'408'000 + 25'920'000);
  EXPECT_EQ(answers.totals.usableGb, hallA.usableGb);
  EXPECT_EQ(answers.totals.neededGb, hallA.neededGb);
  EXPECT_DOUBLE_EQ(answers.totals.peakMbps, 11.79648 + 8.192 + 2.4576);
  EXPECT_DOUBLE_EQ(answers.totals.averageMbps, 9.99424 + 2.4576);
}

TEST(PlanAnswers, NoDrivesAnywhereLeavesTheirTotalsOut) {
  plan::Plan plan{"Shop", {}};
  plan.recorders.push_back(RecorderOf("RX-A", {PictureGroup(4, 24, "full")}));

  const plan::PlanTotals totals = plan::CalculatePlan(plan).totals;

  EXPECT_FALSE(totals.usableGb);
  EXPECT_FALSE(totals.neededGb);
}

// ---------------------------------------------------------------------------
// The layouts: the drives that hold data, spares left out.

struct LayoutRow {
  const char* name;
  Raid raid;
  int count;
  int spares;
  int dataDrives;
};

const LayoutRow kLayoutRows[] = {
    {"NoneOne", Raid::kNone, 1, 0, 1},
    {"NoneFiveOneSpare", Raid::kNone, 5, 1, 4},
    {"StripeThree", Raid::k0, 3, 0, 3},
    {"MirrorTwo", Raid::k1, 2, 0, 1},
    {"MirrorTwoOneSpare", Raid::k1, 3, 1, 1},
    {"ParityThree", Raid::k5, 3, 0, 2},
    {"ParityEightTwoSpares", Raid::k5, 10, 2, 7},
    {"DoubleParityFour", Raid::k6, 4, 0, 2},
    {"DoubleParityNine", Raid::k6, 9, 0, 7},
    {"MirroredStripesFour", Raid::k10, 4, 0, 2},
    {"MirroredStripesTen", Raid::k10, 11, 1, 5},
};

class LayoutTest : public testing::TestWithParam<LayoutRow> {};

TEST_P(LayoutTest, UsableIsTheDataDrives) {
  const LayoutRow& row = GetParam();
  const plan::Recorder recorder = RecorderOf("RX-A", {PictureGroup(1, 24, "full")},
                                             DrivesOf(row.count, 2, row.raid, row.spares));
  ASSERT_FALSE(plan::CheckRecorder(recorder, plan::KeyPlace().Member("recorders").Item(0)));

  EXPECT_EQ(plan::CalculateRecorder(recorder).usableGb, row.dataDrives * 2e12 / 0x1p30);
}

INSTANTIATE_TEST_SUITE_P(Raid, LayoutTest, testing::ValuesIn(kLayoutRows), RowName<LayoutRow>);

// ---------------------------------------------------------------------------
// drives_needed: the fewest drives that hold the target, at the edge.

// One camera measured at 1,024 kbps all day writes 10,800,000 KB; 100 days
// of it are 1,029.96826171875 GB, exactly what one drive of 1.10592 TB
// holds.
constexpr double kEdgeDriveTb = 1.10592;
const plan::Group kEdgeGroup = MeasuredGroup(1, 24, 1024);

struct NeededRow {
  const char* name;
  Raid raid;
  int spares;
  int targetDays;
  std::optional<int> drivesNeeded;
};

const NeededRow kNeededRows[] = {
    {"OneDriveHoldsItExactly", Raid::kNone, 0, 100, 1},
    {"ADayMoreNeedsTwo", Raid::kNone, 0, 101, 2},
    {"SparesCountToo", Raid::kNone, 2, 100, 3},
    {"ParityTakesThreeAtLeast", Raid::k5, 0, 100, 3},
    {"ParityOfTwoDataDrives", Raid::k5, 0, 200, 3},
    {"ParityOfThreeDataDrives", Raid::k5, 1, 201, 5},
    {"DoubleParityFourAtLeast", Raid::k6, 0, 100, 4},
    {"MirroredStripesGrowByPairs", Raid::k10, 0, 201, 6},
    {"MirrorHoldsOneDrive", Raid::k1, 1, 100, 3},
    {"MirrorCannotHoldMore", Raid::k1, 0, 101, std::nullopt},
    {"ManyDrivesStillExact", Raid::kNone, 0, 36'500, 365},
};

class DrivesNeededTest : public testing::TestWithParam<NeededRow> {};

TEST_P(DrivesNeededTest, FewestThatHoldTheTarget) {
  const NeededRow& row = GetParam();
  const plan::Recorder recorder = RecorderOf(
      "RX-A", {kEdgeGroup},
      DrivesOf((row.raid == Raid::k1 ? 2 : 4) + row.spares, kEdgeDriveTb, row.raid, row.spares),
      row.targetDays);
  ASSERT_FALSE(plan::CheckRecorder(recorder, plan::KeyPlace().Member("recorders").Item(0)));
  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);
  ASSERT_EQ(10'800'000 * 100 / 0x1p20, kEdgeDriveTb * 1e12 / 0x1p30);

  EXPECT_EQ(answers.drivesNeeded, row.drivesNeeded);
  EXPECT_EQ(plan::TargetOutOfReach(recorder, answers), !row.drivesNeeded);
}

INSTANTIATE_TEST_SUITE_P(Edges, DrivesNeededTest, testing::ValuesIn(kNeededRows),
                         RowName<NeededRow>);

TEST(DrivesNeeded, NoneWhenMoreThanTheMostDrivesWouldDo) {
  // 36,500 days of 16 huge cameras at full rate on drives of one GB.
  const plan::Recorder recorder =
      RecorderOf("RX-E", {PictureGroup(16, 24, "huge")},
                 DrivesOf(1, plan::kSmallestDriveTb, Raid::kNone), plan::kMostTargetDays);

  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);

  EXPECT_FALSE(answers.drivesNeeded);
  EXPECT_TRUE(plan::TargetOutOfReach(recorder, answers));
}

TEST(DrivesNeeded, NoneAskedWithoutATarget) {
  const plan::Recorder recorder =
      RecorderOf("RX-A", {kEdgeGroup}, DrivesOf(1, kEdgeDriveTb, Raid::kNone));

  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);

  EXPECT_FALSE(answers.drivesNeeded);
  EXPECT_FALSE(plan::TargetOutOfReach(recorder, answers));
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// Version 2: the members that a file of version 1 has not change nothing
// when they are 0 or one period, and each answer is worked by hand.

struct SameAsVersion1Row {
  const char* name;
  plan::Recorder version1;
  plan::Recorder version2;
};

const SameAsVersion1Row kSameAsVersion1Rows[] = {
    {"NoSeconds", RecorderOf("RX-C", {PictureGroup(8, 24, "20", 30, EventCounts{10, 6})}),
     RecorderOf("RX-C", {PictureGroup(8, 24, "20", 30, EventsOf(10, 6, 0, 0))})},
    {"ReserveOfNone",
     RecorderOf("RX-D", {PictureGroup(8, 24, "30", 40)}, DrivesOf(4, 4, Raid::k5), 30),
     RecorderOf("RX-D", {PictureGroup(8, 24, "30", 40)}, DrivesOf(4, 4, Raid::k5, 0, 0), 30)},
    {"OnePeriodOfTheGroup",
     RecorderOf("RX-A", {PictureGroup(4, 1, "full", std::nullopt, EventCounts{100, 30})}),
     RecorderOf("RX-A", {PeriodGroup(
                            4, {PictureGroup(4, 1, "full", std::nullopt, EventCounts{100, 30})})})},
};

class SameAsVersion1 : public testing::TestWithParam<SameAsVersion1Row> {};

TEST_P(SameAsVersion1, ToTheBit) {
  const plan::RecorderAnswers version1 = plan::CalculateRecorder(GetParam().version1);
  const plan::RecorderAnswers version2 = plan::CalculateRecorder(GetParam().version2);

  EXPECT_EQ(version2.kbPerDay, version1.kbPerDay);
  EXPECT_EQ(version2.usableGb, version1.usableGb);
  EXPECT_EQ(version2.days, version1.days);
  EXPECT_EQ(version2.drivesNeeded, version1.drivesNeeded);
  EXPECT_EQ(version2.peakMbps, version1.peakMbps);
  EXPECT_EQ(version2.dataGb, version1.usableGb);
}

INSTANTIATE_TEST_SUITE_P(Version2, SameAsVersion1, testing::ValuesIn(kSameAsVersion1Rows),
                         RowName<SameAsVersion1Row>);

// RX-A, 4 cameras of 25 KB all day, 20 events of 3 minutes with 30 seconds
// before and 60 after: 4.5 minutes each, 20 x 4.5 / 1440 = 0.0625 hours at
// 4 x 3 x 25 KB a second, 23.9375 hours at 4 x 25:
//   300 x 3,600 x 0.0625 + 100 x 3,600 x 23.9375 = 67,500 + 8,617,500.
TEST(EventSeconds, LengthenEachEventInTheWindowsFormula) {
  const plan::Recorder recorder =
      RecorderOf("RX-A", {PictureGroup(4, 24, "full", std::nullopt, EventsOf(20, 3, 30, 60))});

  const double kbPerDay = plan::CalculateRecorder(recorder).kbPerDay;

  EXPECT_EQ(kbPerDay, 8'685'000);
  EXPECT_EQ(kbPerDay, KilobytesPerDay(Window("RX-A", 4, 24, "full", EventRecording{20, 4.5})));
}

// RX-B, 6 cameras: 14 hours measured at 1,024 kbps, 6 x 125 x 3,600 x 14 =
// 37,800,000 KB; 10 hours of 30 KB at 20 % motion, 2 hours at 6 x 3 x 30
// KB a second and 8 at 6 x 30: 3,888,000 + 5,184,000 = 9,072,000 KB.
// Peaks: 6 x 1,024 / 1000 = 6.144 and 6 x 3 x 30 x 8,192 / 10^6 = 4.42368.
TEST(Periods, SumTheirKilobytesAndTakeTheLargestPeak) {
  const plan::Recorder recorder = RecorderOf(
      "RX-B", {PeriodGroup(6, {MeasuredGroup(6, 14, 1024), PictureGroup(6, 10, "30", 20)})});

  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);

  EXPECT_EQ(answers.kbPerDay, 37'800'000 + 9'072'000);
  EXPECT_DOUBLE_EQ(answers.peakMbps, 6.144);
}

// Four drives of 4 TB in RAID 5 hold 12 x 10^12 bytes of data; a reserve of
// 10 % leaves 90 % of them. One camera measured at 1,024 kbps writes
// 10,800,000 KB a day.
TEST(Reserve, TakesItsShareOfTheDataDrives) {
  const plan::Recorder recorder =
      RecorderOf("RX-A", {kEdgeGroup}, DrivesOf(4, 4, Raid::k5, 0, 10), 30);

  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);

  EXPECT_EQ(answers.dataGb, 12e12 / 0x1p30);
  EXPECT_DOUBLE_EQ(*answers.usableGb, 10'058.283805847168);
  EXPECT_DOUBLE_EQ(*answers.days, 10'058.283805847168 * 0x1p20 / 10'800'000);
}

// The edge drive holds 100 days exactly; with half of it kept free, 50.
struct ReserveRow {
  const char* name;
  double reservePercent;
  int targetDays;
  std::optional<int> drivesNeeded;
};

const ReserveRow kReserveRows[] = {
    {"NoneOneDrive", 0, 100, 1},
    {"HalfFreeTwoDrives", 50, 100, 2},
    {"HalfFreeHalfTheDays", 50, 50, 1},
    {"HalfFreeADayMore", 50, 51, 2},
};

class ReserveTest : public testing::TestWithParam<ReserveRow> {};

TEST_P(ReserveTest, DrivesNeededHoldTheTargetBesideIt) {
  const ReserveRow& row = GetParam();
  const plan::Recorder recorder =
      RecorderOf("RX-A", {kEdgeGroup},
                 DrivesOf(1, kEdgeDriveTb, Raid::kNone, 0, row.reservePercent), row.targetDays);

  EXPECT_EQ(plan::CalculateRecorder(recorder).drivesNeeded, row.drivesNeeded);
}

INSTANTIATE_TEST_SUITE_P(Edges, ReserveTest, testing::ValuesIn(kReserveRows), RowName<ReserveRow>);

// The edge drive holds 100 days to the bit.
struct TargetRow {
  const char* name;
  int targetDays;
  std::optional<bool> meets;
  std::optional<double> shortDays;
};

const TargetRow kTargetRows[] = {
    {"ExactlyTheDays", 100, true, std::nullopt},
    {"ADayLess", 99, true, std::nullopt},
    {"ADayMore", 101, false, 1},
    {"ACentury", 36'500, false, 36'400},
};

class TargetTest : public testing::TestWithParam<TargetRow> {};

TEST_P(TargetTest, MetOrShortByTheDays) {
  const TargetRow& row = GetParam();
  const plan::Recorder recorder =
      RecorderOf("RX-A", {kEdgeGroup}, DrivesOf(1, kEdgeDriveTb, Raid::kNone), row.targetDays);

  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);

  ASSERT_EQ(answers.days, 100);
  EXPECT_EQ(answers.meetsTarget, row.meets);
  EXPECT_EQ(answers.shortDays, row.shortDays);
}

INSTANTIATE_TEST_SUITE_P(Edges, TargetTest, testing::ValuesIn(kTargetRows), RowName<TargetRow>);

TEST(Target, NoAnswerWithoutDrivesOrTarget) {
  for (const plan::Recorder& recorder :
       {RecorderOf("RX-A", {kEdgeGroup}, std::nullopt, 30),
        RecorderOf("RX-A", {kEdgeGroup}, DrivesOf(1, kEdgeDriveTb, Raid::kNone))}) {
    const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);
    EXPECT_FALSE(answers.meetsTarget || answers.shortDays);
  }
}

// 3,000 GB in use after 10 days: 3,000 x 1024 x 1024 / 10 = 314,572,800 KB
// a day, 29.127 times the 10,800,000 of the plan; the edge drive's
// 1,029.96826171875 GB hold 1,080,000,000 / 314,572,800 = 3.4332275390625
// days at that rate.
TEST(Observed, RateRatioAndDaysWorkedByHand) {
  plan::Recorder recorder =
      RecorderOf("RX-A", {kEdgeGroup}, DrivesOf(1, kEdgeDriveTb, Raid::kNone), 3);
  recorder.observed = plan::Observed{3000, 10};

  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);

  EXPECT_EQ(answers.observedKbPerDay, 314'572'800);
  EXPECT_DOUBLE_EQ(*answers.observedRatio, 314'572'800.0 / 10'800'000);
  EXPECT_EQ(answers.observedDays, 3.4332275390625);
  EXPECT_EQ(answers.observedMeetsTarget, true);
  EXPECT_EQ(answers.meetsTarget, true);
}

TEST(Observed, WithoutDrivesOnlyTheRate) {
  plan::Recorder recorder = RecorderOf("RX-A", {kEdgeGroup}, std::nullopt, 30);
  recorder.observed = plan::Observed{10.3, 1};

  const plan::RecorderAnswers answers = plan::CalculateRecorder(recorder);

  EXPECT_DOUBLE_EQ(*answers.observedRatio, 10.3 * 0x1p20 / 10'800'000);
  EXPECT_FALSE(answers.observedDays || answers.observedMeetsTarget);
}

TEST(PlanTotals, CountTheRecordersWithTargetsAndThoseShort) {
  plan::Plan plan{"Site", {}};
  const plan::Drives drive = DrivesOf(1, kEdgeDriveTb, Raid::kNone);
  plan.recorders = {RecorderOf("RX-A", {kEdgeGroup}, drive, 100),
                    RecorderOf("RX-A", {kEdgeGroup}, drive, 101),
                    RecorderOf("RX-A", {kEdgeGroup}, std::nullopt, 101),
                    RecorderOf("RX-A", {kEdgeGroup}, DrivesOf(2, kEdgeDriveTb, Raid::k0, 0, 50))};
  plan.recorders[0].observed = plan::Observed{2 * 1029.96826171875, 100};  // twice the rate
  plan.recorders[3].observed = plan::Observed{1, 1};

  const plan::PlanTotals totals = plan::CalculatePlan(plan).totals;

  EXPECT_EQ(totals.recordersWithTargets, 2);
  EXPECT_EQ(totals.recordersShort, 1);
  EXPECT_EQ(totals.recordersObservedShort, 1);
  EXPECT_DOUBLE_EQ(*totals.dataGb, 4 * kEdgeDriveTb * 1e12 / 0x1p30);
  EXPECT_DOUBLE_EQ(*totals.usableGb, 3 * kEdgeDriveTb * 1e12 / 0x1p30);
}

// ---------------------------------------------------------------------------
// Events, with their seconds, within the hours: the refusal of a file and
// the window's line.

struct WithinHoursRow {
  const char* name;
  plan::Group group;
  std::optional<std::string> refusal;
};

const WithinHoursRow kWithinHoursRows[] = {
    // 40 events of 1 minute and 30 seconds fill the hour.
    {"SecondsFillTheHour", PictureGroup(1, 1, "full", std::nullopt, EventsOf(40, 1, 30, 0)),
     std::nullopt},
    {"ASecondMore", PictureGroup(1, 1, "full", std::nullopt, EventsOf(40, 1, 30, 1)),
     "recorders[0].groups[0]: its 40 events of 1 minutes, with 30 seconds before and 1 after "
     "each, last longer than its 1 hours of recording a day"},
    // 3,600 events of no minutes and a second before each.
    {"SecondsAlone", PictureGroup(1, 1, "full", std::nullopt, EventsOf(3601, 0, 1, 0)),
     "recorders[0].groups[0]: its 3601 events of 0 minutes, with 1 seconds before and 0 after "
     "each, last longer than its 1 hours of recording a day"},
    {"NoSecondsAsVersion1", PictureGroup(1, 1, "full", std::nullopt, EventsOf(61, 1, 0, 0)),
     "recorders[0].groups[0]: its 61 events of 1 minutes last longer than its 1 hours of "
     "recording a day"},
    {"InAPeriod",
     PeriodGroup(1, {PictureGroup(1, 20, "full"),
                     PictureGroup(1, 2, "30", std::nullopt, EventsOf(119, 1, 0, 2))}),
     "recorders[0].groups[0].periods[1]: its 119 events of 1 minutes, with 0 seconds before and "
     "2 after each, last longer than its 2 hours of recording a day"},
    {"PeriodThatFitsItsHours",
     PeriodGroup(1, {PictureGroup(1, 2, "30", std::nullopt, EventsOf(120, 1, 0, 0))}),
     std::nullopt},
};

class WithinHoursTest : public testing::TestWithParam<WithinHoursRow> {};

TEST_P(WithinHoursTest, EventsWithTheirSeconds) {
  const std::optional<plan::RecorderFault> fault = plan::CheckRecorder(
      RecorderOf("RX-A", {GetParam().group}), plan::KeyPlace().Member("recorders").Item(0));

  ASSERT_EQ(fault.has_value(), GetParam().refusal.has_value());
  if (fault) {
    EXPECT_EQ(plan::Describe(fault->error), *GetParam().refusal);
  }
}

INSTANTIATE_TEST_SUITE_P(Version2, WithinHoursTest, testing::ValuesIn(kWithinHoursRows),
                         RowName<WithinHoursRow>);

struct OutlastRow {
  const char* name;
  std::int64_t count;
  std::int64_t secondsEach;
  int hours;
  bool outlast;
};

const OutlastRow kOutlastRows[] = {
    {"ADayOfSeconds", 86'400, 1, 24, false},
    {"ASecondMore", 86'401, 1, 24, true},
    {"NoSeconds", plan::kMostEvents, 0, 1, false},
    // Beyond any 64-bit product.
    {"LargestOfLargest", plan::kMostEvents, plan::kMostEventMinutes * 60 + 7200, 24, true},
    {"OneOfLargest", 1, plan::kMostEventMinutes * 60 + 7200, 24, true},
    {"SecondsThatDivideNothing", 7, 514, 1, false},
    {"SecondsThatDivideNothingOneMore", 8, 514, 1, true},
};

class EventSecondsTest : public testing::TestWithParam<OutlastRow> {};

TEST_P(EventSecondsTest, ComparesExactly) {
  const OutlastRow& row = GetParam();
  EXPECT_EQ(plan::EventSecondsOutlastHours(row.count, row.secondsEach, row.hours), row.outlast);
}

INSTANTIATE_TEST_SUITE_P(Edges, EventSecondsTest, testing::ValuesIn(kOutlastRows),
                         RowName<OutlastRow>);

}  // namespace
