#include "texts/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

struct ValidityRow {
  const char* name;
  std::string bytes;
  bool valid;
};

const ValidityRow kValidityRows[] = {
    {"Empty", "", true},
    {"Ascii", "Days 12.50", true},
    {"TwoBytes",
     "Gr\xC3\xB6\xC3\x9F"
     "e",
     true},
    {"ThreeBytes", "\xE2\x82\xAC", true},
    {"FourBytes", "\xF0\x9F\x98\x80", true},
    {"LargestCodePoint", "\xF4\x8F\xBF\xBF", true},
    {"Windows1252",
     "Gr\xF6\xDF"
     "e",
     false},
    {"OverlongTwoBytes", "\xC0\x80", false},
    {"OverlongThreeBytes", "\xE0\x80\xAF", false},
    {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", false},
    {"Surrogate", "\xED\xA0\x80", false},
    {"AboveLargestCodePoint", "\xF4\x90\x80\x80", false},
    {"LeadByteF5", "\xF5\x80\x80\x80", false},
    {"TruncatedAtEnd", "ok\xE2\x82", false},
    {"TruncatedBeforeAscii", "\xE2\x82x", false},
    {"StrayContinuation", "a\x80", false},
};

class Utf8ValidityTest : public testing::TestWithParam<ValidityRow> {};

TEST_P(Utf8ValidityTest, Checks) { EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8ValidityTest, testing::ValuesIn(kValidityRows),
                         RowName<ValidityRow>);

struct CutRow {
  const char* name;
  std::string bytes;
  std::size_t maxBytes;
  std::string cut;
};

const CutRow kCutRows[] = {
    {"ShortTextKept", "\xE2\x82\xAC", 3, "\xE2\x82\xAC"},
    {"AsciiCutAtLimit", "abcdef", 4, "abcd"},
    {"Utf8CutBeforeSplitCharacter", "ab\xE2\x82\xAC", 4, "ab"},
    {"Utf8CutAfterWholeCharacter",
     "ab\xE2\x82\xAC"
     "c",
     5, "ab\xE2\x82\xAC"},
    {"Windows1252CutAtLimit", "\xE2\x82\xAC\xE9", 2, "\xE2\x82"},
    {"ZeroBytes", "abc", 0, ""},
};

class CutToCharactersTest : public testing::TestWithParam<CutRow> {};

TEST_P(CutToCharactersTest, Cuts) {
  EXPECT_EQ(CutToCharacters(GetParam().bytes, GetParam().maxBytes), GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(Bytes, CutToCharactersTest, testing::ValuesIn(kCutRows), RowName<CutRow>);

struct ToUtf8Row {
  const char* name;
  std::string bytes;
  std::string utf8;
};

const ToUtf8Row kToUtf8Rows[] = {
    {"Empty", "", ""},
    {"AsciiKept", "Days 12.50\n", "Days 12.50\n"},
    {"Utf8Kept",
     "Gr\xC3\xB6\xC3\x9F"
     "e \xE2\x82\xAC",
     "Gr\xC3\xB6\xC3\x9F"
     "e \xE2\x82\xAC"},
    {"Windows1252Letters",
     "Gr\xF6\xDF"
     "e",
     "Gr\xC3\xB6\xC3\x9F"
     "e"},
    {"Windows1252Euro", "\x80", "\xE2\x82\xAC"},
    {"Windows1252TradeMark", "\x99", "\xE2\x84\xA2"},
    {"Windows1252YWithDiaeresis", "\x9F", "\xC5\xB8"},
    // The five bytes Windows-1252 leaves undefined keep their C1 code points.
    {"Windows1252Undefined", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"Latin1Upper", "\xA0\xFF", "\xC2\xA0\xC3\xBF"},
    // Not UTF-8, though a part looks like it: the whole text is Windows-1252.
    {"Utf8FollowedByOtherByte", "\xC3\xB6\xFC", "\xC3\x83\xC2\xB6\xC3\xBC"},
};

class TableTextToUtf8Test : public testing::TestWithParam<ToUtf8Row> {};

TEST_P(TableTextToUtf8Test, Converts) {
  EXPECT_EQ(TableTextToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Bytes, TableTextToUtf8Test, testing::ValuesIn(kToUtf8Rows),
                         RowName<ToUtf8Row>);

// 300 "ä" are 600 bytes; the load keeps 511, the last of them half an "ä".
TEST(TableTextToUtf8, TextCutInsideItsLastCharacterStaysUtf8) {
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += "\xC3\xA4";
  const std::string cut = umlauts.substr(0, 511);
  EXPECT_EQ(TableTextToUtf8(cut), umlauts.substr(0, 510));
  // Cut inside a three- and a four-byte character.
  const std::string euro = std::string(509, 'a') + "\xE2\x82";
  EXPECT_EQ(TableTextToUtf8(euro), std::string(509, 'a'));
  const std::string emoji = std::string(508, 'a') + "\xF0\x9F\x98";
  EXPECT_EQ(TableTextToUtf8(emoji), std::string(508, 'a'));
  // At that length a last byte that could lead a character counts as cut.
  const std::string sharpS = std::string(510, 'a') + "\xDF";
  EXPECT_EQ(TableTextToUtf8(sharpS), std::string(510, 'a'));
}

// Only a text of the longest length can have been cut: a shorter one that
// ends in a byte that could lead a UTF-8 character is Windows-1252.
TEST(TableTextToUtf8, ShorterTextEndingLikeACutIsWindows1252) {
  EXPECT_EQ(TableTextToUtf8("Fu\xDF"), "Fu\xC3\x9F");
  // A flaw before the end is no cut: the whole text is Windows-1252.
  const std::string flawed = "\xFC" + std::string(508, 'a') + "\xC3\xA4";
  EXPECT_EQ(TableTextToUtf8(flawed).substr(0, 2), "\xC3\xBC");
}

TEST(TableTextToUtf8, EveryByteAloneGivesOneValidCharacter) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string utf8 = TableTextToUtf8(std::string(1, static_cast<char>(byte)));
    EXPECT_TRUE(IsValidUtf8(utf8)) << "byte " << byte;
    // ASCII stays one byte; every other code point of the set needs two or three.
    EXPECT_EQ(utf8.size() == 1, byte < 0x80) << "byte " << byte;
    EXPECT_LE(utf8.size(), 3u) << "byte " << byte;
  }
}

}  // namespace
