// vardex-calc --json: one array, an object for each value of the list, read
// back with a reader of the test's own.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_reader.h"
#include "cli/language_file.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"
#include "texts/result_line.h"
#include "texts/utf8.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using Kind = JsonValue::Kind;

// Runs the program with --json and checks its output at two levels: as JSON values, read back and
// compared member by member, and as raw text, where escapes and line breaks matter. A table gives
// commands with the answers expected for each value of their list, in order. The tests on texts
// put a language file with awkward characters beside a private copy of the program and ask for
// that language.
struct Expected {
  std::string input;
  // Kept as text because the digits count: 150.70 and 0.00 have to appear with both decimals,
  // which a comparison of numbers would not notice.
  std::string value;
  std::string line;  // the result line, as "text"
};

struct JsonRow {
  const char* name;
  std::vector<std::string> arguments;  // without --json
  // Mode and unit hold for the whole row, as each object of one answer repeats them.
  std::string mode;
  std::string unit;
  std::vector<Expected> answers;
};

const JsonRow kJsonRows[] = {
    {.name = "DiskSizes",
     .arguments = Plus({"--disk", "500,1000"}, kStartUpRecorder),
     .mode = "time",
     .unit = "days",
     .answers = {{"500", "20.23", "Recording time capacity in days: 20.23 Days"},
                 {"1000", "40.45", "Recording time capacity in days: 40.45 Days"}}},
    // Beyond 32 bits, and an input a double holds exactly.
    {.name = "LargestDiskSize",
     .arguments = Plus({"--disk", "999999999999999"}, kStartUpRecorder),
     .mode = "time",
     .unit = "days",
     .answers = {{"999999999999999", "40454320987654.28",
                  "Recording time capacity in days: 40454320987654.28 Days"}}},
    // A drive sold as 4 TB, in GB of 2^30 bytes: 4 x 10^12 / 2^30.
    {.name = "DiskSizeInTerabytes",
     .arguments = Plus({"--disk", "4TB"}, kStartUpRecorder),
     .mode = "time",
     .unit = "days",
     .answers = {{"3725.290298461914", "150.70", "Recording time capacity in days: 150.70 Days"}}},
    // A whole number with many zeros: its digits, never 5.4e+07.
    {.name = "WholeDiskSizeSpeltOut",
     .arguments = Plus({"--disk", "54000000"}, kStartUpRecorder),
     .mode = "time",
     .unit = "days",
     .answers = {{"54000000", "2184533.33", "Recording time capacity in days: 2184533.33 Days"}}},
    {.name = "Days",
     .arguments = Plus({"--days", "30,0"}, kStartUpRecorder),
     .mode = "disk",
     .unit = "GB",
     .answers = {{"30", "741.58", "Minimal needed hard disk size: 741.58 GB"},
                 {"0", "0.00", "Minimal needed hard disk size: 0.00 GB"}}},
};

// The whole text must be a number: from_chars stops at the first character that does not fit, so
// the end is checked too. A failure is recorded and the test goes on with what was read, or 0.
double ParsedDouble(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return number;
}

// The shortest form that reads back as the number, without an exponent for
// the whole numbers that a double holds exactly.
std::string Shortest(double number) {
  std::array<char, 32> digits;
  const bool whole = number == std::trunc(number) && std::fabs(number) < 0x1p53;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                 whole ? std::chars_format::fixed : std::chars_format{});
  return std::string(digits.data(), end.ptr);
}

class CliJson : public testing::TestWithParam<JsonRow> {};

TEST_P(CliJson, GivesAnObjectPerValueInOrder) {
  const JsonRow& row = GetParam();
  const CliResult result = RunCli(kBuiltCli, Plus(row.arguments, {"--json"}));
  ASSERT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(result.err, "");

  const std::optional<JsonValue> json = JsonReader::Read(result.out);
  ASSERT_TRUE(json) << result.out;
  ASSERT_EQ(json->kind, Kind::Array);
  // The sizes here and below are asserted, not just expected, because the code after them indexes
  // by position.
  ASSERT_EQ(json->items.size(), row.answers.size());
  for (std::size_t i = 0; i < row.answers.size(); ++i) {
    const JsonValue& object = json->items[i];
    ASSERT_EQ(object.kind, Kind::Object) << i;
    // The order of the members is part of what is tested, and the checks below rely on it when
    // they pick members 0 to 5.
    const std::vector<std::pair<std::string, Kind>> shape{
        {"mode", Kind::String},  {"input", Kind::Number}, {"value", Kind::Number},
        {"exact", Kind::Number}, {"unit", Kind::String},  {"text", Kind::String}};
    ASSERT_EQ(object.members.size(), shape.size()) << i;
    for (std::size_t m = 0; m < shape.size(); ++m) {
      EXPECT_EQ(object.members[m].first, shape[m].first) << i;
      EXPECT_EQ(object.members[m].second.kind, shape[m].second) << shape[m].first;
    }
    const Expected& expected = row.answers[i];
    EXPECT_EQ(object.members[0].second.text, row.mode);
    EXPECT_EQ(object.members[1].second.text, expected.input);  // in its shortest form
    EXPECT_EQ(object.members[2].second.text, expected.value);
    // The exact number reads back as a double whose shortest form it is and
    // that shows as the value.
    const std::string& exact = object.members[3].second.text;
    // Fails for a number with needless digits: 20.230 would come back as 20.23.
    EXPECT_EQ(Shortest(ParsedDouble(exact)), exact);
    EXPECT_EQ(FormatAnswer(ParsedDouble(exact)), expected.value) << exact;
    EXPECT_EQ(object.members[4].second.text, row.unit);
    EXPECT_EQ(object.members[5].second.text, expected.line);
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, CliJson, testing::ValuesIn(kJsonRows), RowName<JsonRow>);

TEST(CliJsonText, EscapesQuotesBackslashesAndControlsAndDecodesToUtf8) {
  // A folder of its own keeps the made-up language file away from the shipped ones.
  const CliCopy copy;
  // A real tab, a line feed from "\n", quotes, a backslash and a
  // Windows-1252 letter.
  WriteBytes(copy / "Vardex_XX.ini",
             LanguageFile({{TXT_TIME_RESULT, "\nTage \"gez\xE4hlt\" \\ mit\tTab\nund Zeile:"}}));

  const CliResult result =
      copy.Run(Plus({"--disk", "500", "--lang", "XX", "--json"}, kStartUpRecorder));
  ASSERT_EQ(result.status, 0) << testing::PrintToString(result);

  EXPECT_TRUE(IsValidUtf8(result.out));
  EXPECT_NE(result.out.find(R"(\"gez)"
                            "\xC3\xA4"
                            R"(hlt\" \\ mit\u0009Tab\u000aund)"),
            std::string::npos)
      << result.out;
  const std::optional<JsonValue> json = JsonReader::Read(result.out);
  ASSERT_TRUE(json) << result.out;
  ASSERT_EQ(json->items.size(), 1u);
  ASSERT_EQ(json->items[0].members.size(), 6u);
  // The line feed at the start of the text is gone, while the one in the middle stays.
  EXPECT_EQ(json->items[0].members[5].second.text,
            "Tage \"gez\xC3\xA4hlt\" \\ mit\tTab\nund Zeile: 20.23 Days");
}

// Line feeds in the texts stay in "text", escaped, and leave each object on
// a line of its own.
TEST(CliJsonText, OneObjectALineWhateverTheTexts) {
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini",
             LanguageFile({{TXT_TIME_RESULT, "\nTage\nund Zeile:"}, {UNIT_CALC_TIME, "Ta\nge"}}));

  const CliResult result =
      copy.Run(Plus({"--disk", "500,1000", "--lang", "XX", "--json"}, kStartUpRecorder));
  ASSERT_EQ(result.status, 0) << testing::PrintToString(result);

  // Splitting at real line feeds shows whether one from a text got out unescaped: two objects and
  // two brackets make four lines, and a stray one would make more.
  std::vector<std::string> lines;
  std::istringstream stream(result.out);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_EQ(lines[0], "[");
  EXPECT_NE(lines[1].find(R"("text": "Tage\u000aund Zeile: 20.23 Ta\u000age"},)"),
            std::string::npos)
      << lines[1];
  // No comma after the last object, unlike the first.
  EXPECT_NE(lines[2].find(R"("text": "Tage\u000aund Zeile: 40.45 Ta\u000age"})"), std::string::npos)
      << lines[2];
  EXPECT_EQ(lines[3], "]");
}

}  // namespace
