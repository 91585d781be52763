#include "platform/profile_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/named_rows.h"

using namespace std::string_literals;
using platform::ClassifyLine;
using platform::KeyLine;
using platform::LineKind;
using platform::LineReader;
using platform::OtherLine;
using platform::SectionLine;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// ---------------------------------------------------------------------------
// Splitting a text into lines.

struct SplitLine {
  std::string text;
  std::string end;
  bool operator==(const SplitLine&) const = default;
};

void PrintTo(const SplitLine& line, std::ostream* out) {
  *out << testing::PrintToString(line.text) << "+" << testing::PrintToString(line.end);
}

struct SplitRow {
  const char* name;
  std::string text;
  std::vector<SplitLine> lines;
};

const SplitRow kSplitRows[] = {
    {"Empty", "", {}},
    {"NoLineEnd", "a", {{"a", ""}}},
    {"Lf", "a\nb\n", {{"a", "\n"}, {"b", "\n"}}},
    {"Crlf", "a\r\nb", {{"a", "\r\n"}, {"b", ""}}},
    {"Cr", "a\rb\r", {{"a", "\r"}, {"b", "\r"}}},
    {"LfCrIsTwoEnds", "\n\r", {{"", "\n"}, {"", "\r"}}},
    {"CrBeforeCrlf", "a\r\r\nb", {{"a", "\r"}, {"", "\r\n"}, {"b", ""}}},
    {"CrLinesBeforeLf", "a\rb\rc\nd", {{"a", "\r"}, {"b", "\r"}, {"c", "\n"}, {"d", ""}}},
    {"BlankLines", "\n\n", {{"", "\n"}, {"", "\n"}}},
    {"BomBeforeFirstLineSkipped", "\xEF\xBB\xBF[A]\n", {{"[A]", "\n"}}},
    {"OnlyBom", "\xEF\xBB\xBF", {}},
    {"BomInsideKept", "a\n\xEF\xBB\xBF", {{"a", "\n"}, {"\xEF\xBB\xBF", ""}}},
    {"NulBytesStayInLine", "a\0b\nc"s, {{"a\0b"s, "\n"}, {"c", ""}}},
};

class LineSplitTest : public testing::TestWithParam<SplitRow> {};

TEST_P(LineSplitTest, GivesEachLineWithItsEnd) {
  const SplitRow& row = GetParam();
  LineReader reader(row.text);
  std::vector<SplitLine> lines;
  std::size_t expectedOffset = row.text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (const std::optional<platform::Line> line = reader.Next()) {
    lines.push_back({std::string(line->text), std::string(line->end)});
    // Each line lies where the one before ended.
    EXPECT_EQ(line->offset, expectedOffset) << "line " << lines.size();
    EXPECT_EQ(line->text.data(), row.text.data() + line->offset);
    expectedOffset += line->text.size() + line->end.size();
  }
  EXPECT_EQ(lines, row.lines);
  EXPECT_EQ(expectedOffset, row.text.size());
  EXPECT_FALSE(reader.Next());
}

INSTANTIATE_TEST_SUITE_P(Texts, LineSplitTest, testing::ValuesIn(kSplitRows), RowName<SplitRow>);

// ---------------------------------------------------------------------------
// What a line is.

struct ClassifyRow {
  const char* name;
  std::string line;
  LineKind kind;
};

const ClassifyRow kClassifyRows[] = {
    {"Section", "[SYSTEM]", SectionLine{"SYSTEM"}},
    {"SectionNameTrimmed", " \t[ \tA B\t ]  ", SectionLine{"A B"}},
    {"TextAfterSectionIgnored", "[A] ; note=1", SectionLine{"A"}},
    {"EmptySectionName", "[]", SectionLine{""}},
    {"FirstClosingBracketEndsName", "[A]B]", SectionLine{"A"}},
    {"UnclosedBracketWithEqualsIsKey", "[A=b", KeyLine{"[A", "b"}},
    {"UnclosedBracketIsOther", "[A", OtherLine{}},
    {"Key", "KEY=value", KeyLine{"KEY", "value"}},
    {"KeyAndValueTrimmed", " \tKEY \t= \t two  words \t", KeyLine{"KEY", "two  words"}},
    {"FirstEqualsSplits", "K=a=b", KeyLine{"K", "a=b"}},
    {"EmptyValue", "K=", KeyLine{"K", ""}},
    {"EmptyName", "=v", KeyLine{"", "v"}},
    {"QuotesRemovedAfterTrim", "K= \"' x '\" ", KeyLine{"K", "' x '"}},
    {"SingleQuoteAloneKept", "K='", KeyLine{"K", "'"}},
    {"ValueEndsAtNul", "K=ab \0cd"s, KeyLine{"K", "ab"}},
    {"QuotesAfterNulCut", "K=\"ab\0\""s, KeyLine{"K", "\"ab"}},
    {"NoEquals", "just text", OtherLine{}},
    {"Blank", " \t ", OtherLine{}},
    {"Empty", "", OtherLine{}},
};

// Names and values, empty ones too, are places in the line: callers keep
// them as places in the file and compare their bytes.
testing::AssertionResult LiesIn(std::string_view part, std::string_view line) {
  if (part.data() >= line.data() && part.data() + part.size() <= line.data() + line.size())
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(part) << " lies outside the line";
}

class LineClassifyTest : public testing::TestWithParam<ClassifyRow> {};

TEST_P(LineClassifyTest, TellsWhatTheLineIs) {
  const ClassifyRow& row = GetParam();
  const LineKind kind = ClassifyLine(row.line);
  ASSERT_EQ(kind.index(), row.kind.index());
  if (const auto* section = std::get_if<SectionLine>(&row.kind)) {
    const std::string_view name = std::get<SectionLine>(kind).name;
    EXPECT_EQ(name, section->name);
    EXPECT_TRUE(LiesIn(name, row.line));
  } else if (const auto* key = std::get_if<KeyLine>(&row.kind)) {
    const KeyLine& found = std::get<KeyLine>(kind);
    EXPECT_EQ(found.name, key->name);
    EXPECT_EQ(found.value, key->value);
    EXPECT_TRUE(LiesIn(found.name, row.line));
    EXPECT_TRUE(LiesIn(found.value, row.line));
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineClassifyTest, testing::ValuesIn(kClassifyRows),
                         RowName<ClassifyRow>);

}  // namespace
