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
    {"TwoBytes", "Gr\xC3\xB6\xC3\x9F" "e", true},
    {"ThreeBytes", "\xE2\x82\xAC", true},
    {"FourBytes", "\xF0\x9F\x98\x80", true},
    {"LargestCodePoint", "\xF4\x8F\xBF\xBF", true},
    {"Windows1252", "Gr\xF6\xDF" "e", false},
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

TEST_P(Utf8ValidityTest, Checks) {
  EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8ValidityTest,
                         testing::ValuesIn(kValidityRows), RowName<ValidityRow>);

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
    {"Utf8CutAfterWholeCharacter", "ab\xE2\x82\xAC" "c", 5, "ab\xE2\x82\xAC"},
    {"Windows1252CutAtLimit", "\xE2\x82\xAC\xE9", 2, "\xE2\x82"},
    {"ZeroBytes", "abc", 0, ""},
};

class CutToCharactersTest : public testing::TestWithParam<CutRow> {};

TEST_P(CutToCharactersTest, Cuts) {
  EXPECT_EQ(CutToCharacters(GetParam().bytes, GetParam().maxBytes),
            GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(Bytes, CutToCharactersTest, testing::ValuesIn(kCutRows),
                         RowName<CutRow>);

}  // namespace
