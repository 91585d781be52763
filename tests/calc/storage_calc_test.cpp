#include "calc/storage_calc.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/recorder_models.h"
#include "support/named_rows.h"
#include "support/saved_text_table.h"
#include "texts/text_table.h"
#include "texts/utf8.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// The size of an entry, as the window finds it by the entry's text.
constexpr const PictureSize* Size(TextId text) {
  for (const PictureSize& size : kPictureSizes)
    if (size.text == text) return &size;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Whole calculations: the inputs as the dialog reads them, the number shown.

struct CalcRow {
  const char* name;
  StorageInputs in;
  std::string shown;
  std::optional<double> perDay;  // kilobytes per day, where known
};

// Start-up selections of the dialog.
constexpr StorageInputs kStartUp{.mode = CalcMode::Time,
                                 .mainValue = 500,
                                 .product = "RX-A",
                                 .hours = "24",
                                 .cameras = "4",
                                 .pictureSize = Size(COMBO_MODE_FULLSIZE)};

constexpr StorageInputs kRxcWithMotion{.mode = CalcMode::Time,
                                       .mainValue = 500,
                                       .product = "RX-C",
                                       .hours = "24",
                                       .cameras = "8",
                                       .pictureSize = Size(COMBO_MODE_MIDDLE),
                                       .smartRecording = true,
                                       .motion = "30%"};

constexpr StorageInputs WithEvents(StorageInputs in, std::string_view count,
                                   std::string_view minutes) {
  in.eventCount = count;
  in.eventDuration = minutes;
  return in;
}

constexpr StorageInputs InMode(StorageInputs in, CalcMode mode, std::int64_t value) {
  in.mode = mode;
  in.mainValue = value;
  return in;
}

constexpr StorageInputs WithProduct(StorageInputs in, std::string_view name) {
  in.product = name;
  return in;
}

constexpr StorageInputs WithMotion(StorageInputs in, std::string_view motion) {
  in.motion = motion;
  return in;
}

constexpr StorageInputs kRxdWithMotion{.mode = CalcMode::Disk,
                                       .mainValue = 14,
                                       .product = "RX-D",
                                       .hours = "12",
                                       .cameras = "12",
                                       .pictureSize = Size(COMBO_MODE_BIG),
                                       .smartRecording = true,
                                       .motion = "50%"};

StorageInputs WithoutSmartRecording(StorageInputs in) {
  in.smartRecording = false;
  return in;
}

const CalcRow kExamples[] = {
    {"StartUpTime", kStartUp, "20.23", 25'920'000},
    {"StartUpDisk", InMode(kStartUp, CalcMode::Disk, 30), "741.58", 25'920'000},
    {"Motion", kRxcWithMotion, "12.23", 42'854'400},
    {"EventsOverrideMotion", WithEvents(kRxcWithMotion, "10", "6"), "37.47", 13'992'000},
    {"EventCountWithoutDuration", WithEvents(kRxcWithMotion, "10", ""), "4.74", 110'592'000},
    {"EventCountZero", WithEvents(kRxcWithMotion, "0", "6"), "4.74", 110'592'000},
    {"RxfDisk",
     {.mode = CalcMode::Disk,
      .mainValue = 7,
      .product = "RX-F",
      .hours = " 8",
      .cameras = "4",
      .pictureSize = Size(COMBO_MODE_LARGE)},
     "672.91",
     std::nullopt},
    {"RxdMotionDisk", kRxdWithMotion, "726.75", 54'432'000},
    {"RxdDisk", WithoutSmartRecording(kRxdWithMotion), "1245.85", std::nullopt},
    {"EventHoursAboveRecordingHours",
     {.mode = CalcMode::Time,
      .mainValue = 500,
      .product = "RX-A",
      .hours = " 1",
      .cameras = "4",
      .pictureSize = Size(COMBO_MODE_FULLSIZE),
      .smartRecording = true,
      .eventCount = "100",
      .eventDuration = "30"},
     "281.88",
     std::nullopt},
    {"ZeroDiskSize", InMode(kStartUp, CalcMode::Time, 0), "0.00", std::nullopt},
    {"ZeroDuration", InMode(kStartUp, CalcMode::Disk, 0), "0.00", std::nullopt},
};

// Inputs that leave a factor at zero or fall back to the full rate.
const CalcRow kFallThrough[] = {
    {"DurationWithoutCountIgnoresMotion", WithEvents(kRxcWithMotion, "", "6"), "4.74", 110'592'000},
    {"NegativeEventDuration", WithEvents(kRxcWithMotion, "10", "-6"), "4.74", 110'592'000},
    {"MotionZero", WithMotion(kRxcWithMotion, "0%"), "4.74", 110'592'000},
    {"MotionNegative", WithMotion(kRxcWithMotion, "-10%"), "4.74", 110'592'000},
    {"MotionWithoutDigits", WithMotion(kRxcWithMotion, "%"), "4.74", 110'592'000},
    {"SmartOffIgnoresEventsAndMotion", WithoutSmartRecording(WithEvents(kRxcWithMotion, "10", "6")),
     "4.74", 110'592'000},
    {"UnknownModelTime", WithProduct(kStartUp, "RX-Z"), "inf", 0},
    {"ModelNameCaseCounts", WithProduct(kStartUp, "rx-a"), "inf", 0},
    {"UnknownModelZeroDiskSize", InMode(WithProduct(kStartUp, "RX-Z"), CalcMode::Time, 0), "nan",
     0},
    {"UnknownModelDisk", InMode(WithProduct(kStartUp, "RX-Z"), CalcMode::Disk, 30), "0.00", 0},
};

// Numbers of up to 15 digits, as the fields hold them: each reads exactly,
// none as the 32-bit limit.
const CalcRow kWideNumbers[] = {
    {"DiskSizeBeyond32Bits", InMode(kStartUp, CalcMode::Time, 99'999'999'999), "4045432098.72",
     25'920'000},
    {"LargestDuration", InMode(kStartUp, CalcMode::Disk, 999'999'999'999'999),
     "24719238281249976.00", 25'920'000},
    {"EventCountBeyond32Bits",
     InMode(WithEvents(kRxcWithMotion, "99999999999", "6"), CalcMode::Disk, 1), "1602172864.73",
     1'680'000'013'807'199.8},
};

class StorageCalcTest : public testing::TestWithParam<CalcRow> {};

TEST_P(StorageCalcTest, ShowsAnswer) {
  const CalcRow& row = GetParam();
  if (row.perDay) {
    EXPECT_DOUBLE_EQ(KilobytesPerDay(row.in), *row.perDay);
  }
  EXPECT_EQ(FormatAnswer(StorageAnswer(row.in)), row.shown);
  // The entry point for a value that need not be whole gives the same bits
  // for a whole one, NaN included.
  EXPECT_EQ(
      std::bit_cast<std::uint64_t>(StorageAnswerFor(row.in, static_cast<double>(row.in.mainValue))),
      std::bit_cast<std::uint64_t>(StorageAnswer(row.in)));
}

// A disk sold as 4 TB holds 4 x 10^12 bytes, 3906250000 KB: 150.70 days at
// start-up, where 4000 GB would claim 161.82.
TEST(StorageAnswerFor, DiskOfAFractionOfGigabytes) {
  constexpr double kFourTerabytesInGigabytes = 4e12 / (1024.0 * 1024.0 * 1024.0);
  EXPECT_EQ(FormatAnswer(StorageAnswerFor(kStartUp, kFourTerabytesInGigabytes)), "150.70");
  EXPECT_EQ(FormatAnswer(StorageAnswerFor(kStartUp, 4000)), "161.82");
}

INSTANTIATE_TEST_SUITE_P(Examples, StorageCalcTest, testing::ValuesIn(kExamples), RowName<CalcRow>);
INSTANTIATE_TEST_SUITE_P(WideNumbers, StorageCalcTest, testing::ValuesIn(kWideNumbers),
                         RowName<CalcRow>);
INSTANTIATE_TEST_SUITE_P(FallThrough, StorageCalcTest, testing::ValuesIn(kFallThrough),
                         RowName<CalcRow>);

// ---------------------------------------------------------------------------
// The calculation of typed settings against the one of the texts the
// window's controls hold for them, over a grid of every model, picture size
// and kind of smart recording: the same bits, for the kilobytes a day and
// both answers.

struct Smart {
  SmartRecording typed;
  std::string_view count;    // the window's event fields
  std::string_view minutes;  // for the same
  std::string_view motion;   // the window's motion list
};

const Smart kSmartGrid[] = {
    {std::monostate{}, "", "", ""},
    {MotionRecording{10}, "", "", "10%"},
    {MotionRecording{50}, "", "", "50%"},
    {MotionRecording{90}, "", "", "90%"},
    {EventRecording{10, 6}, "10", "6", ""},
    {EventRecording{100, 30}, "100", "30", ""},
    {EventRecording{0, 6}, "0", "6", ""},
    {EventRecording{7, 0}, "7", "0", ""},
    {EventRecording{99'999'999'999, 6}, "99999999999", "6", ""},
    {EventRecording{999'999'999'999'999, 999'999'999'999'999.0}, "999999999999999",
     "999999999999999", ""},
    // One event field empty: the events count for nothing.
    {EventRecording{0, 0}, "10", "", ""},
};

TEST(TypedCalculation, GivesTheAnswersOfTheTextsBitForBit) {
  std::vector<const RecorderModel*> models{nullptr};
  for (const RecorderModel& model : kRecorderModels) models.push_back(&model);
  std::vector<const PictureSize*> pictures{nullptr};
  for (const PictureSize& size : kPictureSizes) pictures.push_back(&size);
  const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  int compared = 0;
  for (const RecorderModel* model : models)
    for (const PictureSize* picture : pictures)
      for (const int cameras : {1, 4, 16})
        for (const int hours : {1, 9, 24})
          for (const Smart& smart : kSmartGrid) {
            const RecorderSettings typed{model, cameras, hours, picture, smart.typed};
            const std::string cameraText = std::to_string(cameras);
            const std::string hourText = (hours < 10 ? " " : "") + std::to_string(hours);
            const StorageInputs texts{
                .product = model ? model->name : "RX-Z",
                .hours = hourText,
                .cameras = cameraText,
                .pictureSize = picture,
                .smartRecording = !std::holds_alternative<std::monostate>(smart.typed),
                .eventCount = smart.count,
                .eventDuration = smart.minutes,
                .motion = smart.motion};
            const double perDay = KilobytesPerDay(typed);
            ASSERT_EQ(bits(perDay), bits(KilobytesPerDay(texts))) << compared;
            for (const auto& [mode, value] : {std::pair{CalcMode::Time, 500}, {CalcMode::Disk, 30}}) {
              StorageInputs asked = texts;
              asked.mode = mode;
              asked.mainValue = value;
              ASSERT_EQ(bits(StorageAnswer(mode, perDay, value)), bits(StorageAnswer(asked)))
                  << compared;
            }
            ++compared;
          }
  EXPECT_EQ(compared, 7 * 7 * 3 * 3 * 11);
}

// ---------------------------------------------------------------------------
// The factors from the model and the picture size. One camera recording one
// hour a day writes images per second × KB per image × 3600 KB.

struct LookupRow {
  const char* name;
  std::string_view product;
  std::string_view pictureSize;
  double perDay;
};

const LookupRow kLookupRows[] = {
    {"RxA", "RX-A", "Full Size (25KB)", 3 * 25 * 3600},
    {"RxB", "RX-B", "Full Size (25KB)", 3 * 25 * 3600},
    {"RxC", "RX-C", "Full Size (25KB)", 8 * 25 * 3600},
    {"RxD", "RX-D", "Full Size (25KB)", 6 * 25 * 3600},
    {"RxE", "RX-E", "Full Size (25KB)", 4 * 25 * 3600},
    {"RxF", "RX-F", "Full Size (25KB)", 25 * 25 * 3600},
    {"ModelWithBlank", "RX-A ", "Full Size (25KB)", 0},
    {"NoModel", "", "Full Size (25KB)", 0},
    {"Small", "RX-A", "15 KB", 3 * 15 * 3600},
    {"Middle", "RX-A", "20 KB", 3 * 20 * 3600},
    {"Big", "RX-A", "30 KB", 3 * 30 * 3600},
    {"Large", "RX-A", "35 KB", 3 * 35 * 3600},
    {"Huge", "RX-A", "Huge Size", 3 * 50 * 3600},
    {"PictureSizeCaseCounts", "RX-A", "full size (25kb)", 0},
    {"PictureSizeWhole", "RX-A", "15 KB ", 0},
    {"NumberInWordingNotRead", "RX-A", "15", 0},
    {"NoPictureSize", "RX-A", "", 0},
};

// The size found by its text, as the window finds the selected one.
StorageInputs OneCameraOneHour(std::string_view product, std::string_view pictureSize) {
  return {.product = product,
          .hours = "1",
          .cameras = "1",
          .pictureSize = FindPictureSizeByText(pictureSize)};
}

class FactorLookupTest : public testing::TestWithParam<LookupRow> {};

TEST_P(FactorLookupTest, FindsFactorByExactText) {
  const LookupRow& row = GetParam();
  EXPECT_EQ(KilobytesPerDay(OneCameraOneHour(row.product, row.pictureSize)), row.perDay);
}

INSTANTIATE_TEST_SUITE_P(Lookups, FactorLookupTest, testing::ValuesIn(kLookupRows),
                         RowName<LookupRow>);

// The size belongs to the key: a language file may word it as it likes.
TEST(PictureSize, RenamedEntryKeepsItsSize) {
  const SavedTextTable saved;
  SetText(COMBO_MODE_SMALL, "Klein");

  EXPECT_EQ(KilobytesPerDay(OneCameraOneHour("RX-A", "Klein")), 3 * 15 * 3600);
  EXPECT_EQ(KilobytesPerDay(OneCameraOneHour("RX-A", "15 KB")), 0);
}

TEST(PictureSize, EarlierOfTwoEqualTextsWins) {
  const SavedTextTable saved;
  SetText(COMBO_MODE_SMALL, "Mittel");
  SetText(COMBO_MODE_MIDDLE, "Mittel");

  EXPECT_EQ(KilobytesPerDay(OneCameraOneHour("RX-A", "Mittel")), 3 * 15 * 3600);
}

// ---------------------------------------------------------------------------
// The number as shown.

struct FormatRow {
  const char* name;
  double answer;
  std::string shown;
};

const FormatRow kFormatRows[] = {
    {"TwoDecimals", 20.234, "20.23"},
    {"RoundsUp", 20.235001, "20.24"},
    {"Zero", 0.0, "0.00"},
    {"BinaryValueBelowHalf", 2.005, "2.00"},  // 2.00499999999999989...
    {"ExactHalfToEven", 0.125, "0.12"},
    {"Negative", -1.5, "-1.50"},
    {"NoGrouping", 1234567.891, "1234567.89"},
    {"NoExponent", 1e20, "100000000000000000000.00"},
    {"Infinity", std::numeric_limits<double>::infinity(), "inf"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-inf"},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), "nan"},
    {"NegativeNaN", -std::numeric_limits<double>::quiet_NaN(), "nan"},
};

class FormatAnswerTest : public testing::TestWithParam<FormatRow> {};

TEST_P(FormatAnswerTest, Formats) { EXPECT_EQ(FormatAnswer(GetParam().answer), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Numbers, FormatAnswerTest, testing::ValuesIn(kFormatRows),
                         RowName<FormatRow>);

TEST(FormatAnswer, LargestNumberAsCLibraryPrintsIt) {
  const double largest = std::numeric_limits<double>::max();
  char printed[400];
  std::snprintf(printed, sizeof printed, "%.2f", largest);
  EXPECT_EQ(FormatAnswer(largest), printed);
}

TEST(FormatAnswer, PointUnderGermanLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.2f", 1245.85);
  const std::string shown = FormatAnswer(1245.85);
  std::setlocale(LC_ALL, previous.c_str());

  ASSERT_STREQ(printed, "1245,85") << "the locale should change printf";
  EXPECT_EQ(shown, "1245.85");
}

// ---------------------------------------------------------------------------
// The result line.

class ResultLineTest : public testing::Test {
protected:
  const SavedTextTable saved_;
};

TEST_F(ResultLineTest, TimeLineWithLeadTextAndUnit) {
  EXPECT_EQ(ResultLine(CalcMode::Time, 20.2312), "\nRecording time capacity in days: 20.23 Days");
}

TEST_F(ResultLineTest, DiskLineWithFixedUnit) {
  SetText(UNIT_CALC_TIME, "Tage");
  EXPECT_EQ(ResultLine(CalcMode::Disk, 741.583), "\nMinimal needed hard disk size: 741.58 GB");
}

TEST_F(ResultLineTest, FollowsCurrentTexts) {
  SetText(TXT_TIME_RESULT, "\nAufnahmedauer:");
  SetText(UNIT_CALC_TIME, "Tage");
  EXPECT_EQ(ResultLine(CalcMode::Time, 1.5), "\nAufnahmedauer: 1.50 Tage");
}

// Lead text and unit of 511 bytes each make a line of 1029 bytes, cut to
// 1023. The cut falls into the unit, 505 bytes into it.
TEST_F(ResultLineTest, LongUtf8LineCutBeforeSplitCharacter) {
  std::string lead;
  while (lead.size() < 509) lead += "\xC3\xA9";  // é
  lead += "x";
  std::string unit;
  while (unit.size() < 510) unit += "\xE2\x82\xAC";  // €
  unit += "y";
  ASSERT_EQ(lead.size(), 511u);
  ASSERT_EQ(unit.size(), 511u);
  SetText(TXT_TIME_RESULT, lead);
  SetText(UNIT_CALC_TIME, unit);

  const std::string line = ResultLine(CalcMode::Time, 20.23);

  // 505 = 3 × 168 + 1: the 169th euro sign would be split, so it goes.
  EXPECT_EQ(line, lead + " 20.23 " + unit.substr(0, 504));
  EXPECT_TRUE(IsValidUtf8(line));
}

TEST_F(ResultLineTest, LongWindows1252LineCutAtLimit) {
  const std::string lead(511, '\xE9');
  const std::string unit(511, '\x80');
  SetText(TXT_TIME_RESULT, lead);
  SetText(UNIT_CALC_TIME, unit);

  EXPECT_EQ(ResultLine(CalcMode::Time, 20.23), lead + " 20.23 " + unit.substr(0, 505));
}

}  // namespace
