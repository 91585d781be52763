#include "platform/profile_scan.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_text.h"
#include "support/named_rows.h"

using namespace std::string_literals;
using platform::ProfileKeyScan;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

using Values = std::vector<std::optional<std::string>>;

constexpr std::string_view kSection = "SYSTEM";
// Among them a key asked for twice in other case, the empty name, and a
// name that begins as a section line does.
constexpr std::string_view kKeys[] = {"KEY", "OTHER", "third", "Key", "", "[k"};

// The scan's values for the text given in pieces of pieceBytes.
Values ScannedInPieces(std::string_view text, std::size_t mostBytes, std::size_t pieceBytes) {
  ProfileKeyScan scan(kSection, kKeys, mostBytes);
  for (std::size_t at = 0; at < text.size(); at += pieceBytes)
    if (!scan.Read(text.substr(at, pieceBytes))) break;
  return std::move(scan).Values();
}

// What the look-up in the whole text finds, cut.
Values FoundInWholeText(std::string_view text, std::size_t mostBytes) {
  Values values;
  for (const std::optional<std::string_view> value :
       platform::FindProfileValues(text, kSection, kKeys))
    values.push_back(value ? std::optional(std::string(value->substr(0, mostBytes)))
                           : std::nullopt);
  return values;
}

struct TextRow {
  const char* name;
  std::string text;
};

// The rules of profile_lines.h and profile_text.h, each where it bites.
const TextRow kTextRows[] = {
    {"NamesIgnoreCase", "[system]\nkey=v\nOTHER=w\nThird=x\n"},
    {"BlanksAroundNames", " \t[ \tSYSTEM\t ]  \n \t KEY \t=v\n\t OTHER\t=w"},
    {"ValueTrimmed", "[SYSTEM]\nKEY= \t two  words \t\nOTHER=x \n"},
    {"Quotes", "[SYSTEM]\nKEY=\"quoted\"\nOTHER=' q '\nthird=  \"x\"  \n"},
    {"UnmatchedAndLoneQuotes", "[SYSTEM]\nKEY=\"x'\nOTHER=\"\nthird=\"\"x\"\"\n"},
    {"EmptyValues", "[SYSTEM]\nKEY=\nOTHER= \t \nthird=\"\"\n"},
    {"SectionsBeforeAndAfter", "[A]\nKEY=a\n[SYSTEM]\nKEY=v\n[B]\nOTHER=b\n"},
    {"RepeatedSectionNotRead", "[SYSTEM]\nKEY=1\n[OTHER]\n[system]\nOTHER=late\n"},
    {"NamesMatchWhole", "[SYSTEMS]\nKEY=a\n[SYSTEM]\nKEYS=b\nKE=c\nOTHE=d\n"},
    {"FirstOfRepeatedKeys", "[SYSTEM]\nKEY=first\nkey=second\nOTHER=\nother=late\n"},
    {"LineEnds", "[SYSTEM]\rKEY=v\r\nOTHER=w\n\rthird=x\r"},
    {"CrlfAfterSection", "[SYSTEM]\r\n\r\nKEY=v\r\n[NEXT]\r\nOTHER=w\r\n"},
    {"Utf8Bom", "\xEF\xBB\xBF[SYSTEM]\nKEY=v\n"},
    {"OnlyBom", "\xEF\xBB\xBF"},
    {"PartOfBomBeginsNoSection", "\xEF\xBB[SYSTEM]\nKEY=v\n[SYSTEM]\nOTHER=w\n"},
    {"BomBeforeBlanks", "\xEF\xBB\xBF \t[SYSTEM]\nKEY=v\n"},
    {"BomInsideIsText", "[SYSTEM]\n\xEF\xBB\xBFKEY=v\nKEY=w\n"},
    {"KeyOutsideAnySection", "KEY=v\n[SYSTEM]\nOTHER=w\n"},
    {"NoEqualsNoKey", "[SYSTEM]\nKEY\nOTHER=w"},
    {"UnclosedSectionLines", "[SYSTEM\nKEY=v\n[SYSTEM]\n[KEY=x\nOTHER=w\n"},
    {"TextAfterSectionName", "[SYSTEM] ; texts=x\nKEY=v\n[A]B]\nOTHER=w\n"},
    {"NulEndsValue", "[SYSTEM]\nKEY=ab \0cd\nOTHER=\"x\0\"\nthird=\0\n"s},
    {"NulInNames", "[SYS\0TEM]\nKEY=1\n[SYSTEM]\nKE\0Y=2\nKEY=3\n"s},
    {"EmptyNames", "[]\n=x\n[SYSTEM]\n=y\nKEY==z\n"},
    {"NoFinalLineEnd", "[SYSTEM]\nKEY=last"},
    {"BracketLinesInSectionAreKeyLines", "[SYSTEM]\n[k=v\n \t[K = w\n[KEY=x\nKEY=y\n"},
    {"BracketAfterValueMakesSectionLine", "[SYSTEM]\n[k=v]\nKEY=x\n"},
    {"BracketAfterNulMakesSectionLine", "[SYSTEM]\n[k=v\0 ]\nKEY=x\n"s},
    {"BracketInNameMakesSectionLine", "[SYSTEM]\n[k]=v\nKEY=x\n"},
    {"BracketLineBeforeSection", "[k=v\n[SYSTEM]\nOTHER=w\n[k=x"},
    {"SectionLinesBeginLines",
     "x[SYSTEM]\nKEY=a\n;[SYSTEM]\n[A][SYSTEM]\nKEY=b\n \t[SYSTEM]\nKEY=c\n"},
    {"HighBytesAreNoStops",
     "[SYS\xDDTEM]\n\xDB[SYSTEM]\n[SYSTEM]\nKEY=\x8A\x8D\xBD\x80\xDB\xDD\xFF\xFFv\n"
     "\xDB\x8A\x8Dthird=x\nOTHER\xBD=y\n"},
    {"QuotesAroundCut", "[SYSTEM]\nKEY=\"abcd\"\nOTHER='abc'\nthird= 'ab' \n"},
    {"Empty", ""},
};

class ProfileScanTest : public testing::TestWithParam<TextRow> {};

TEST_P(ProfileScanTest, FindsWhatTheWholeTextGivesInPiecesOfAnySize) {
  const std::string& text = GetParam().text;
  for (const std::size_t mostBytes : {0u, 1u, 2u, 3u, 511u}) {
    const Values expected = FoundInWholeText(text, mostBytes);
    for (std::size_t pieceBytes = 1; pieceBytes <= text.size() + 1; ++pieceBytes)
      EXPECT_EQ(ScannedInPieces(text, mostBytes, pieceBytes), expected)
          << "cut at " << mostBytes << ", pieces of " << pieceBytes;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, ProfileScanTest, testing::ValuesIn(kTextRows), RowName<TextRow>);

// Lines far longer than any piece: only what the keys and the cut need of
// them is kept, and they read as short ones do.
const TextRow kLongLineRows[] = {
    {"LongValueCut", "[SYSTEM]\nKEY=" + std::string(1 << 20, 'x') + "\nOTHER=after\n"},
    {"LongQuotedValueCut", "[SYSTEM]\nKEY=\"" + std::string(1 << 20, 'x') + "\"\nOTHER=w\n"},
    {"QuotesBehindLongBlanks",
     "[SYSTEM]\nKEY=  '" + std::string(600, 'y') + "'" + std::string(1 << 20, ' ') + "\n"},
    {"QuoteOnlyAtStart", "[SYSTEM]\nKEY='" + std::string(1 << 20, 'y') + "\n"},
    {"QuotedValueOfCutLength", "[SYSTEM]\nKEY='" + std::string(511, 'z') + "'\n"},
    {"QuotedValueOneLonger", "[SYSTEM]\nKEY='" + std::string(512, 'z') + "'\n"},
    {"BlanksAroundName",
     "[SYSTEM]\n" + std::string(1 << 20, ' ') + "KEY" + std::string(1 << 20, '\t') + "=v\n"},
    {"BlanksAroundSectionName",
     "[" + std::string(1 << 20, ' ') + "SYSTEM" + std::string(1 << 20, ' ') + "]\nKEY=v\n"},
    {"LongNameIsNoKey", "[SYSTEM]\n" + std::string(1 << 20, 'K') + "=v\nKEY=w\n"},
    {"LongSectionNameIsNoSection",
     "[SYSTEM" + std::string(1 << 20, 'M') + "]\nKEY=v\n[SYSTEM]\nKEY=w\n"},
    {"LongOtherLines",
     std::string(1 << 20, ';') + "\r\n[SYSTEM]\r\n" + std::string(1 << 20, ';') + "\rKEY=v\r\n"},
};

class ProfileScanLongLineTest : public testing::TestWithParam<TextRow> {};

TEST_P(ProfileScanLongLineTest, ReadsAsShortLinesDo) {
  const std::string& text = GetParam().text;
  const Values expected = FoundInWholeText(text, 511);
  for (const std::size_t pieceBytes : {7u, 4096u, 65536u})
    EXPECT_EQ(ScannedInPieces(text, 511, pieceBytes), expected) << "pieces of " << pieceBytes;
  EXPECT_EQ(ScannedInPieces(text, 511, text.size()), expected) << "in one piece";
}

INSTANTIATE_TEST_SUITE_P(Lines, ProfileScanLongLineTest, testing::ValuesIn(kLongLineRows),
                         RowName<TextRow>);

// The rest of a large file need not be read.
TEST(ProfileScan, EndsWithTheSection) {
  ProfileKeyScan scan(kSection, kKeys, 511);
  EXPECT_TRUE(scan.Read("[OTHER]\n[SYSTEM]\nKEY=v\n"));
  EXPECT_FALSE(scan.Read("[NEXT]\n"));
  EXPECT_FALSE(scan.Read("OTHER=w\n"));
  const Values values = std::move(scan).Values();
  EXPECT_EQ(values[0], "v");
  EXPECT_EQ(values[1], std::nullopt);
}

TEST(ProfileScan, EndsOnceEveryKeyIsFound) {
  constexpr std::string_view keys[] = {"A", "B"};
  ProfileKeyScan scan(kSection, keys, 511);
  EXPECT_TRUE(scan.Read("[SYSTEM]\nB=2\nA=1"));
  EXPECT_FALSE(scan.Read("\r\n"));
  EXPECT_EQ(std::move(scan).Values(), (Values{"1", "2"}));
}

TEST(ProfileScan, NoKeysAskedEndsAtOnce) {
  ProfileKeyScan scan(kSection, {}, 511);
  EXPECT_FALSE(scan.Read("[SYSTEM]\n"));
  EXPECT_TRUE(std::move(scan).Values().empty());
}

}  // namespace
