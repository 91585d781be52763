// The wording of the calculation: the picture sizes by the texts of the
// table, the number as shown and the result line.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <string>

#include "support/named_rows.h"
#include "support/saved_text_table.h"
#include "texts/picture_size_texts.h"
#include "texts/result_line.h"
#include "texts/text_table.h"
#include "texts/utf8.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// ---------------------------------------------------------------------------
// The picture size of the text the window's list shows: compared whole and
// case-sensitive with the current texts.

struct WordingRow {
  const char* name;
  std::string_view wording;
  const PictureSize* size;
};

const WordingRow kWordingRows[] = {
    {"Full", "Full Size (25KB)", &kPictureSizes[0]}, {"Small", "15 KB", &kPictureSizes[1]},
    {"Middle", "20 KB", &kPictureSizes[2]},          {"Big", "30 KB", &kPictureSizes[3]},
    {"Large", "35 KB", &kPictureSizes[4]},           {"Huge", "Huge Size", &kPictureSizes[5]},
    {"CaseCounts", "full size (25kb)", nullptr},     {"Whole", "15 KB ", nullptr},
    {"NumberInWordingNotRead", "15", nullptr},       {"Nothing", "", nullptr},
};

class PictureSizeWording : public testing::TestWithParam<WordingRow> {};

TEST_P(PictureSizeWording, FindsTheSizeByItsExactText) {
  EXPECT_EQ(FindPictureSizeByText(GetParam().wording), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Lookups, PictureSizeWording, testing::ValuesIn(kWordingRows),
                         RowName<WordingRow>);

// The size belongs to the key: a language file may word it as it likes.
TEST(PictureSize, RenamedEntryKeepsItsSize) {
  const SavedTextTable saved;
  SetText(COMBO_MODE_SMALL, "Klein");

  EXPECT_EQ(FindPictureSizeByText("Klein"), &kPictureSizes[1]);
  EXPECT_EQ(FindPictureSizeByText("15 KB"), nullptr);
}

TEST(PictureSize, EarlierOfTwoEqualTextsWins) {
  const SavedTextTable saved;
  SetText(COMBO_MODE_SMALL, "Mittel");
  SetText(COMBO_MODE_MIDDLE, "Mittel");

  EXPECT_EQ(FindPictureSizeByText("Mittel"), &kPictureSizes[1]);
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
