#include "calc/storage_calc.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/recorder_models.h"
#include "support/named_rows.h"
#include "texts/result_line.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

const RecorderModel* Model(std::string_view name) { return FindRecorderModel(name); }
const PictureSize* Picture(std::string_view key) { return FindPictureSizeByKey(key); }

// ---------------------------------------------------------------------------
// Whole calculations: the settings as the window converts its controls, the
// question, and the number shown.

struct CalcRow {
  const char* name;
  RecorderSettings settings;
  CalcMode mode;
  double value;  // the disk size in GB or the days
  // Compared as text, so rounding to two decimals and the spellings "inf" and "nan" are part of
  // the expectation.
  std::string shown;
  // With nullopt the daily rate is not checked, just the text shown.
  std::optional<double> perDay;  // kilobytes per day, where known
};

// Start-up selections of the dialog.
const RecorderSettings kStartUp{Model("RX-A"), 4, 24, Picture("full")};

const RecorderSettings kRxcWithMotion{Model("RX-C"), 8, 24, Picture("20"), MotionRecording{30}};

RecorderSettings With(RecorderSettings settings, SmartRecording smart) {
  settings.smart = smart;
  return settings;
}

const RecorderSettings kRxd{Model("RX-D"), 12, 12, Picture("30")};

const CalcRow kExamples[] = {
    {"StartUpTime", kStartUp, CalcMode::Time, 500, "20.23", 25'920'000},
    {"StartUpDisk", kStartUp, CalcMode::Disk, 30, "741.58", 25'920'000},
    {"Motion", kRxcWithMotion, CalcMode::Time, 500, "12.23", 42'854'400},
    {"Events", With(kRxcWithMotion, EventRecording{10, 6}), CalcMode::Time, 500, "37.47",
     13'992'000},
    // The window's events with one field empty.
    {"EventsOfNothing", With(kRxcWithMotion, EventRecording{0, 0}), CalcMode::Time, 500, "4.74",
     110'592'000},
    {"EventCountZero", With(kRxcWithMotion, EventRecording{0, 6}), CalcMode::Time, 500, "4.74",
     110'592'000},
    {"RxfDisk", {Model("RX-F"), 4, 8, Picture("35")}, CalcMode::Disk, 7, "672.91", std::nullopt},
    {"RxdMotionDisk", With(kRxd, MotionRecording{50}), CalcMode::Disk, 14, "726.75", 54'432'000},
    {"RxdDisk", kRxd, CalcMode::Disk, 14, "1245.85", std::nullopt},
    {"EventHoursAboveRecordingHours",
     {Model("RX-A"), 4, 1, Picture("full"), EventRecording{100, 30}},
     CalcMode::Time,
     500,
     "281.88",
     std::nullopt},
    {"ZeroDiskSize", kStartUp, CalcMode::Time, 0, "0.00", std::nullopt},
    {"ZeroDuration", kStartUp, CalcMode::Disk, 0, "0.00", std::nullopt},
    // A disk sold as 4 TB holds 4 x 10^12 bytes, 3906250000 KB: 150.70 days
    // at start-up, where 4000 GB would claim 161.82.
    {"DiskOfAFractionOfGigabytes", kStartUp, CalcMode::Time, 4e12 / (1024.0 * 1024.0 * 1024.0),
     "150.70", std::nullopt},
    {"FourThousandGigabytes", kStartUp, CalcMode::Time, 4000, "161.82", std::nullopt},
};

// Settings that leave a factor at zero or fall back to the full rate.
const CalcRow kFallThrough[] = {
    {"NegativeEventMinutes", With(kRxcWithMotion, EventRecording{10, -6}), CalcMode::Time, 500,
     "4.74", 110'592'000},
    {"MotionZero", With(kRxcWithMotion, MotionRecording{0}), CalcMode::Time, 500, "4.74",
     110'592'000},
    {"MotionNegative", With(kRxcWithMotion, MotionRecording{-10}), CalcMode::Time, 500, "4.74",
     110'592'000},
    {"SmartRecordingOff", With(kRxcWithMotion, std::monostate{}), CalcMode::Time, 500, "4.74",
     110'592'000},
    {"NoModelTime", {nullptr, 4, 24, Picture("full")}, CalcMode::Time, 500, "inf", 0},
    {"NoModelZeroDiskSize", {nullptr, 4, 24, Picture("full")}, CalcMode::Time, 0, "nan", 0},
    {"NoModelDisk", {nullptr, 4, 24, Picture("full")}, CalcMode::Disk, 30, "0.00", 0},
    {"NoPictureSize", {Model("RX-A"), 4, 24, nullptr}, CalcMode::Disk, 30, "0.00", 0},
};

// Numbers of up to 15 digits, as the fields hold them: each reads exactly,
// none as the 32-bit limit.
const CalcRow kWideNumbers[] = {
    {"DiskSizeBeyond32Bits", kStartUp, CalcMode::Time, 99'999'999'999, "4045432098.72", 25'920'000},
    {"LargestDuration", kStartUp, CalcMode::Disk, 999'999'999'999'999, "24719238281249976.00",
     25'920'000},
    {"EventCountBeyond32Bits", With(kRxcWithMotion, EventRecording{99'999'999'999, 6}),
     CalcMode::Disk, 1, "1602172864.73", 1'680'000'013'807'199.8},
};

class StorageCalcTest : public testing::TestWithParam<CalcRow> {};

TEST_P(StorageCalcTest, ShowsAnswer) {
  const CalcRow& row = GetParam();
  const double perDay = KilobytesPerDay(row.settings);
  if (row.perDay) {
    EXPECT_DOUBLE_EQ(perDay, *row.perDay);
  }
  EXPECT_EQ(FormatAnswer(StorageAnswer(row.mode, perDay, row.value)), row.shown);
}

// A row added to a table becomes a test of its own. RowName supplies its name, and googletest
// needs these to be unique within one instantiation.
INSTANTIATE_TEST_SUITE_P(Examples, StorageCalcTest, testing::ValuesIn(kExamples), RowName<CalcRow>);
INSTANTIATE_TEST_SUITE_P(WideNumbers, StorageCalcTest, testing::ValuesIn(kWideNumbers),
                         RowName<CalcRow>);
INSTANTIATE_TEST_SUITE_P(FallThrough, StorageCalcTest, testing::ValuesIn(kFallThrough),
                         RowName<CalcRow>);

// ---------------------------------------------------------------------------
// A grid of every model, picture size and kind of smart recording, the
// missing model and size included, for three camera counts and three hours:
// the bits of the kilobytes a day and of both answers, all 4851 times three
// of them, as the calculation of the window's texts gave them before it
// took typed settings. A change of any one bit changes the digest.

const SmartRecording kSmartGrid[] = {
    std::monostate{},
    MotionRecording{10},
    MotionRecording{50},
    MotionRecording{90},
    EventRecording{10, 6},
    EventRecording{100, 30},
    EventRecording{0, 6},
    EventRecording{7, 0},
    EventRecording{99'999'999'999, 6},
    EventRecording{999'999'999'999'999, 999'999'999'999'999.0},
    EventRecording{0, 0},
};

// FNV-1a of the bytes of each double, lowest first.
class Digest {
public:
  void Add(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int byte = 0; byte < 8; ++byte) {
      digest_ ^= (bits >> (8 * byte)) & 0xFF;
      digest_ *= 1'099'511'628'211u;
    }
  }
  std::uint64_t value() const { return digest_; }

private:
  std::uint64_t digest_ = 14'695'981'039'346'656'037u;
};

TEST(StorageCalcGrid, GivesTheAnswersOfEarlierVersionsBitForBit) {
  std::vector<const RecorderModel*> models{nullptr};
  for (const RecorderModel& model : kRecorderModels) models.push_back(&model);
  std::vector<const PictureSize*> pictures{nullptr};
  for (const PictureSize& size : kPictureSizes) pictures.push_back(&size);
  Digest digest;
  for (const RecorderModel* model : models)
    for (const PictureSize* picture : pictures)
      for (const int cameras : {1, 4, 16})
        for (const int hours : {1, 9, 24})
          for (const SmartRecording& smart : kSmartGrid) {
            const double perDay = KilobytesPerDay({model, cameras, hours, picture, smart});
            digest.Add(perDay);
            digest.Add(StorageAnswer(CalcMode::Time, perDay, 500));
            digest.Add(StorageAnswer(CalcMode::Disk, perDay, 30));
          }
  EXPECT_EQ(digest.value(), 0x66ab'669f'3143'7cebu);
}

// ---------------------------------------------------------------------------
// The factors of the model and the picture size. One camera recording one
// hour a day writes images per second x KB per image x 3600 KB.

struct FactorRow {
  const char* name;
  const RecorderModel* model;
  const PictureSize* picture;
  // A product of small whole numbers, which a double holds exactly, so the test can compare for
  // equality.
  double perDay;
};

const FactorRow kFactorRows[] = {
    {"RxA", Model("RX-A"), Picture("full"), 3 * 25 * 3600},
    {"RxB", Model("RX-B"), Picture("full"), 3 * 25 * 3600},
    {"RxC", Model("RX-C"), Picture("full"), 8 * 25 * 3600},
    {"RxD", Model("RX-D"), Picture("full"), 6 * 25 * 3600},
    {"RxE", Model("RX-E"), Picture("full"), 4 * 25 * 3600},
    {"RxF", Model("RX-F"), Picture("full"), 25 * 25 * 3600},
    {"Small", Model("RX-A"), Picture("15"), 3 * 15 * 3600},
    {"Middle", Model("RX-A"), Picture("20"), 3 * 20 * 3600},
    {"Big", Model("RX-A"), Picture("30"), 3 * 30 * 3600},
    {"Large", Model("RX-A"), Picture("35"), 3 * 35 * 3600},
    {"Huge", Model("RX-A"), Picture("huge"), 3 * 50 * 3600},
};

class FactorTest : public testing::TestWithParam<FactorRow> {};

TEST_P(FactorTest, OfTheModelAndThePictureSize) {
  const FactorRow& row = GetParam();
  EXPECT_EQ(KilobytesPerDay({row.model, 1, 1, row.picture}), row.perDay);
}

INSTANTIATE_TEST_SUITE_P(Factors, FactorTest, testing::ValuesIn(kFactorRows), RowName<FactorRow>);

// The names are the same in every language, and case counts.
TEST(RecorderModels, FoundByTheirExactName) {
  EXPECT_EQ(FindRecorderModel("RX-D"), &kRecorderModels[3]);
  for (const std::string_view name : {"rx-a", "RX-A ", "", "RX-Z"})
    EXPECT_EQ(FindRecorderModel(name), nullptr) << name;
}

// ---------------------------------------------------------------------------
// Events that last longer than the hours: count x minutes > hours x 60,
// exactly, however many digits.

struct OutlastRow {
  const char* name;
  EventRecording events;
  int hours;
  bool outlast;
};

const OutlastRow kOutlastRows[] = {
    {"AsLongAsTheHours", {2, 30}, 1, false},
    {"AMinuteLonger", {1, 61}, 1, true},
    {"AllDay", {1440, 1}, 24, false},
    {"OneMoreThanAllDay", {1441, 1}, 24, true},
    {"NoMinutes", {999'999'999'999'999, 0}, 1, false},
    {"NoEvents", {0, 999'999'999'999'999}, 24, false},
    {"OneOfLargestMinutes", {1, 999'999'999'999'999}, 24, true},
    // 10^30, beyond any 64-bit number.
    {"LargestOfLargestMinutes", {999'999'999'999'999, 999'999'999'999'999}, 24, true},
    {"MinutesThatDivideNothing", {1, 1441}, 24, true},
    {"OneEventOfTheDay", {1, 1440}, 24, false},
};

class EventsOutlastHoursTest : public testing::TestWithParam<OutlastRow> {};

TEST_P(EventsOutlastHoursTest, ComparesExactly) {
  const OutlastRow& row = GetParam();
  EXPECT_EQ(EventsOutlastHours(row.events, row.hours), row.outlast);
}

INSTANTIATE_TEST_SUITE_P(Events, EventsOutlastHoursTest, testing::ValuesIn(kOutlastRows),
                         RowName<OutlastRow>);

}  // namespace
