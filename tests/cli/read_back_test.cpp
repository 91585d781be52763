// vardex-calc --csv and --json read back by parsers that are not the
// program's nor the tests' own: Python's csv module (strict RFC 4180
// quoting) and its json module (no NaN, no Infinity, numbers kept as
// written). Both tables must hold the same fields, for every value given.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_reader.h"
#include "cli/language_file.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

using Table = std::vector<std::vector<std::string>>;

// Prints the table that the file holds as a JSON array of arrays of
// strings: the CSV's records as they are; for JSON, the keys of the first
// object, then each object's values, numbers in their own digits.
constexpr const char* kReader = R"(
import csv, json, sys
path, form = sys.argv[1], sys.argv[2]
with open(path, newline='', encoding='utf-8') as file:
    if form == 'csv':
        table = list(csv.reader(file, strict=True))
    else:
        def refuse(name):
            raise ValueError('not JSON: ' + name)
        objects = json.load(file, parse_float=str, parse_int=str, parse_constant=refuse)
        table = [list(objects[0].keys())] if objects else []
        table += [[str(value) for value in item.values()] for item in objects]
json.dump(table, sys.stdout, ensure_ascii=False)
)";

// The table Python reads from the program's output, or nothing when it
// cannot read it.
std::optional<Table> ReadBack(const std::string& output, const char* form) {
  const TempDir folder;
  WriteBytes(folder / "output", output);
  const CliResult read = RunCli(VARDEX_PYTHON, {"-c", kReader, (folder / "output").string(), form});
  if (read.status != 0) {
    ADD_FAILURE() << "Python could not read the " << form << ":\n" << read.err << output;
    return std::nullopt;
  }
  const std::optional<JsonValue> json = JsonReader::Read(read.out);
  if (!json) return std::nullopt;
  Table table;
  for (const JsonValue& record : json->items) {
    table.emplace_back();
    for (const JsonValue& field : record.items) table.back().push_back(field.text);
  }
  return table;
}

struct ReadBackRow {
  const char* name;
  std::vector<std::string> arguments;        // without --csv or --json
  std::map<TextId, std::string> texts = {};  // of a language XX, where given
};

const ReadBackRow kReadBackRows[] = {
    {.name = "DiskSizesWithUnits",
     .arguments = Plus({"--disk", "500,4TB,3725GiB,0"}, kStartUpRecorder)},
    {.name = "Days", .arguments = Plus({"--days", "7,999999999999999"}, kStartUpRecorder)},
    {.name = "ShippedGerman",
     .arguments = Plus({"--disk", "500", "--lang", "DE"}, kStartUpRecorder)},
    // Every character that needs quotes in a CSV field, and UTF-8.
    {.name = "TextWithCommaQuotesAndLineBreak",
     .arguments = Plus({"--disk", "500,1000", "--lang", "XX"}, kStartUpRecorder),
     .texts = {{TXT_TIME_RESULT, "\nZeit, \"gez\xE4hlt\"\nin Tagen:"}, {UNIT_CALC_TIME, "\"T\""}}},
};

class CliReadBack : public testing::TestWithParam<ReadBackRow> {};

TEST_P(CliReadBack, CsvAndJsonHoldTheSameFields) {
  const ReadBackRow& row = GetParam();
  const CliCopy copy;
  std::filesystem::copy_file(kBuiltCli.parent_path() / "Vardex_DE.ini", copy / "Vardex_DE.ini");
  if (!row.texts.empty()) WriteBytes(copy / "Vardex_XX.ini", LanguageFile(row.texts));

  const CliResult lines = copy.Run(row.arguments);
  const CliResult csv = copy.Run(Plus(row.arguments, {"--csv"}));
  const CliResult json = copy.Run(Plus(row.arguments, {"--json"}));
  ASSERT_EQ(csv.status, 0) << testing::PrintToString(csv);
  ASSERT_EQ(json.status, 0) << testing::PrintToString(json);

  const std::optional<Table> fromCsv = ReadBack(csv.out, "csv");
  const std::optional<Table> fromJson = ReadBack(json.out, "json");
  ASSERT_TRUE(fromCsv && fromJson);
  ASSERT_FALSE(fromCsv->empty());
  EXPECT_EQ((*fromCsv)[0],
            (std::vector<std::string>{"mode", "input", "value", "exact", "unit", "text"}));
  EXPECT_EQ(*fromCsv, *fromJson);
  // A record for each line the plain form prints.
  EXPECT_EQ(fromCsv->size(),
            1 + static_cast<std::size_t>(std::count(lines.out.begin(), lines.out.end(), '\n')));
}

INSTANTIATE_TEST_SUITE_P(Answers, CliReadBack, testing::ValuesIn(kReadBackRows),
                         RowName<ReadBackRow>);

// Records end in CR LF; a line break inside a text stays a line feed, in
// quotes, as the text has it.
TEST(CliCsv, RecordsEndInCrLfAndTextsKeepTheirLineFeeds) {
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini", LanguageFile({{TXT_TIME_RESULT, "Zeit\nin Tagen:"}}));

  const CliResult csv =
      copy.Run(Plus({"--disk", "500", "--lang", "XX", "--csv"}, kStartUpRecorder));

  EXPECT_EQ(csv.out,
            "mode,input,value,exact,unit,text\r\n"
            "time,500,20.23,20.22716049382716,days,\"Zeit\nin Tagen: 20.23 Days\"\r\n");
}

// A language file comes from anyone too: a text that a spreadsheet would
// run as a formula gets the "'" that marks a text in the CSV; the JSON
// keeps it as it is.
TEST(CliCsv, ATextThatStartsAFormulaIsMarked) {
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini",
             LanguageFile({{TXT_TIME_RESULT, "=HYPERLINK(\"http://x\";\"Tage\")"}}));
  const std::vector<std::string> arguments =
      Plus({"--disk", "500", "--lang", "XX"}, kStartUpRecorder);

  const CliResult csv = copy.Run(Plus(arguments, {"--csv"}));
  const CliResult json = copy.Run(Plus(arguments, {"--json"}));

  EXPECT_EQ(csv.out,
            "mode,input,value,exact,unit,text\r\n"
            "time,500,20.23,20.22716049382716,days,"
            "\"'=HYPERLINK(\"\"http://x\"\";\"\"Tage\"\") 20.23 Days\"\r\n");
  EXPECT_NE(json.out.find(R"("text": "=HYPERLINK(\"http://x\";\"Tage\") 20.23 Days")"),
            std::string::npos)
      << json.out;
}

}  // namespace
