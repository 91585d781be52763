// vardex-calc --plan: the site plan's report from the built program, its
// JSON and CSV read back by Python's own parsers and by nlohmann's.
#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli_run.h"
#include "plan/plan_calc.h"
#include "plan/plan_reader.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"
#include "texts/report_texts.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using Json = nlohmann::ordered_json;

// Two recorders: one with every answer; one whose mirror of two small
// drives cannot hold its year, with a name that CSV must quote.
const std::string kWarehouse = R"({"format": "vardex-plan", "version": 1, "name": "Warehouse",
 "recorders": [
  {"name": "Hall A", "model": "RX-D", "target_days": 30,
   "groups": [{"cameras": 8, "hours": 24, "picture": "30", "motion": 40},
              {"cameras": 4, "hours": 12, "picture": "full", "events": 20, "minutes": 3}],
   "drives": {"count": 4, "size_tb": 4, "raid": "5", "spares": 0}},
  {"name": "Tor \"Süd\", links", "model": "RX-B", "target_days": 365,
   "groups": [{"cameras": 6, "hours": 24, "measured_kbps": 4096}],
   "drives": {"count": 2, "size_tb": 2, "raid": "1"}},
  {"name": "Gate", "model": "RX-A", "groups": [{"cameras": 1, "hours": 8, "picture": "15"}]}]})";

class PlanFile {
public:
  explicit PlanFile(const std::string& text = kWarehouse) { WriteBytes(path(), text); }
  fs::path path() const { return dir_ / "warehouse.json"; }
  fs::path operator/(const std::string& name) const { return dir_ / name; }

  CliResult Run(const std::vector<std::string>& extra = {},
                const fs::path& program = kBuiltCli) const {
    return RunCli(program, Plus({"--plan", path().string()}, extra));
  }

private:
  TempDir dir_;
};

// Python, where it runs, reads the answers back with its own parsers.
#ifdef VARDEX_PYTHON
// The answers, as the engine gives them for the same file.
plan::PlanAnswers EngineAnswers(const fs::path& file) {
  return plan::CalculatePlan((*plan::OpenPlan(file)));
}

// Python reads the file at path with the script, which prints JSON.
std::optional<Json> PythonRead(const std::string& script, const fs::path& path) {
  const CliResult result = RunCli(VARDEX_PYTHON, {"-c", script, path.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  if (result.status != 0) return std::nullopt;
  return Json::parse(result.out);
}

// Strict: no NaN or Infinity, which JSON has not.
const std::string kPythonJson = R"(import json, sys
def refuse(name): raise ValueError(name)
with open(sys.argv[1], encoding="utf-8") as f:
  print(json.dumps(json.load(f, parse_constant=refuse)))
)";

const std::string kPythonCsv = R"(import csv, json, sys
with open(sys.argv[1], encoding="utf-8", newline="") as f:
  print(json.dumps(list(csv.reader(f, strict=True))))
)";

double Parsed(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return number;
}

// An empty field for an answer left out.
std::optional<double> ParsedField(const std::string& field) {
  if (field.empty()) return std::nullopt;
  return Parsed(field);
}

// ---------------------------------------------------------------------------
// JSON: every answer the engine gives, to the bit, in the documented order.

void ExpectAnswers(const Json& recorder, const plan::RecorderAnswers& answers) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : recorder.items()) keys.push_back(key);
  std::vector<std::string> expected{"name", "kb_per_day"};
  if (answers.usableGb) expected.insert(expected.end(), {"usable_gb", "days"});
  if (answers.neededGb) expected.push_back("needed_gb");
  if (answers.drivesNeeded) expected.push_back("drives_needed");
  expected.insert(expected.end(), {"peak_mbps", "average_mbps"});
  EXPECT_EQ(keys, expected);

  EXPECT_EQ(recorder["kb_per_day"].get<double>(), answers.kbPerDay);
  const auto number = [&](const char* key) -> std::optional<double> {
    if (!recorder.contains(key)) return std::nullopt;
    return recorder[key].get<double>();
  };
  EXPECT_EQ(number("usable_gb"), answers.usableGb);
  EXPECT_EQ(number("days"), answers.days);
  EXPECT_EQ(number("needed_gb"), answers.neededGb);
  EXPECT_EQ(number("drives_needed"), answers.drivesNeeded);
  if (answers.drivesNeeded) {
    EXPECT_TRUE(recorder["drives_needed"].is_number_integer());
  }
  EXPECT_EQ(recorder["peak_mbps"].get<double>(), answers.peakMbps);
  EXPECT_EQ(recorder["average_mbps"].get<double>(), answers.averageMbps);
}

TEST(PlanJson, PythonReadsTheEngineAnswersToTheBit) {
  const PlanFile plan;
  const CliResult result = plan.Run({"--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  WriteBytes(plan / "report.json", result.out);

  const std::optional<Json> report = PythonRead(kPythonJson, plan / "report.json");

  ASSERT_TRUE(report);
  const plan::PlanAnswers answers = EngineAnswers(plan.path());
  EXPECT_EQ((*report)["name"], "Warehouse");
  const Json& recorders = (*report)["recorders"];
  ASSERT_EQ(recorders.size(), 3u);
  EXPECT_EQ(recorders[1]["name"], "Tor \"Süd\", links");
  for (std::size_t i = 0; i < recorders.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectAnswers(recorders[i], answers.recorders[i]);
  }
  // The mirror holds no year: drives_needed is left out.
  EXPECT_FALSE(recorders[1].contains("drives_needed"));
  const Json& totals = (*report)["totals"];
  EXPECT_EQ(totals.size(), 5u);
  EXPECT_EQ(totals["kb_per_day"].get<double>(), answers.totals.kbPerDay);
  EXPECT_EQ(totals["usable_gb"].get<double>(), *answers.totals.usableGb);
  EXPECT_EQ(totals["needed_gb"].get<double>(), *answers.totals.neededGb);
  EXPECT_EQ(totals["peak_mbps"].get<double>(), answers.totals.peakMbps);
  EXPECT_EQ(totals["average_mbps"].get<double>(), answers.totals.averageMbps);
}

// ---------------------------------------------------------------------------
// CSV: RFC 4180, as Python's csv module reads it.

TEST(PlanCsv, PythonReadsARowPerRecorderAndTheTotals) {
  const PlanFile plan;
  const CliResult result = plan.Run({"--csv"});
  ASSERT_EQ(result.status, 0) << result.err;
  WriteBytes(plan / "report.csv", result.out);

  const std::optional<Json> rows = PythonRead(kPythonCsv, plan / "report.csv");

  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 5u);
  EXPECT_EQ((*rows)[0], Json::parse(R"(["name", "kb_per_day", "usable_gb", "days", "needed_gb",
                                         "drives_needed", "peak_mbps", "average_mbps"])"));
  const plan::PlanAnswers answers = EngineAnswers(plan.path());
  const std::vector<std::string> names{"Hall A", "Tor \"Süd\", links", "Gate"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(i);
    const Json& row = (*rows)[i + 1];
    const plan::RecorderAnswers& each = answers.recorders[i];
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(row[0], names[i]);
    EXPECT_EQ(Parsed(row[1]), each.kbPerDay);
    EXPECT_EQ(ParsedField(row[2]), each.usableGb);
    EXPECT_EQ(ParsedField(row[3]), each.days);
    EXPECT_EQ(ParsedField(row[4]), each.neededGb);
    EXPECT_EQ(row[5], each.drivesNeeded ? std::to_string(*each.drivesNeeded) : "");
    EXPECT_EQ(Parsed(row[6]), each.peakMbps);
    EXPECT_EQ(Parsed(row[7]), each.averageMbps);
  }
  const Json& totals = (*rows)[4];
  ASSERT_EQ(totals.size(), 8u);
  EXPECT_EQ(totals[0], "");
  EXPECT_EQ(Parsed(totals[1]), answers.totals.kbPerDay);
  EXPECT_EQ(Parsed(totals[2]), *answers.totals.usableGb);
  EXPECT_EQ(totals[3], "");
  EXPECT_EQ(Parsed(totals[4]), *answers.totals.neededGb);
  EXPECT_EQ(totals[5], "");
  EXPECT_EQ(Parsed(totals[6]), answers.totals.peakMbps);
  EXPECT_EQ(Parsed(totals[7]), answers.totals.averageMbps);
}
#endif  // VARDEX_PYTHON

TEST(PlanJson, NumbersInTheirShortestForm) {
  const std::string out = PlanFile().Run({"--json"}).out;

  // 66,603,000 KB is a whole number: no fraction, no exponent.
  EXPECT_NE(out.find("\"kb_per_day\": 66603000,"), std::string::npos) << out;
  EXPECT_NE(out.find("\"usable_gb\": 11175.870895385742,"), std::string::npos) << out;
}

// One camera of an RX-F all day writes 54,000,000 KB, whose shortest form
// would be 5.4e+07: whole numbers are spelt out in both forms, as their
// neighbours are.
TEST(PlanReport, WholeNumbersWithoutExponent) {
  const PlanFile plan(R"({"format": "vardex-plan", "version": 1, "name": "Shop",
    "recorders": [{"name": "Door", "model": "RX-F",
                   "groups": [{"cameras": 1, "hours": 24, "picture": "full"}]}]})");

  const std::string json = plan.Run({"--json"}).out;
  const std::string csv = plan.Run({"--csv"}).out;

  EXPECT_NE(json.find("{\"name\": \"Door\", \"kb_per_day\": 54000000, \"peak_mbps\": 5.12,"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"totals\": {\"kb_per_day\": 54000000,"), std::string::npos) << json;
  EXPECT_NE(csv.find("\r\nDoor,54000000,,,,,5.12,5.12\r\n,54000000,"), std::string::npos) << csv;
}

TEST(PlanJson, TotalsLeaveOutWhatNoRecorderHas) {
  const PlanFile plan(R"({"format": "vardex-plan", "version": 1, "name": "Shop",
    "recorders": [{"name": "Till", "model": "RX-A",
                   "groups": [{"cameras": 2, "hours": 10, "picture": "20"}]}]})");

  const Json report = Json::parse(plan.Run({"--json"}).out);

  std::vector<std::string> keys;
  for (const auto& [key, value] : report["totals"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"kb_per_day", "peak_mbps", "average_mbps"}));
}

TEST(PlanCsv, RecordsEndInCrLfAndQuoteOnlyWhatNeedsIt) {
  const std::string out = PlanFile().Run({"--csv"}).out;

  EXPECT_TRUE(out.starts_with("name,kb_per_day,"));
  EXPECT_NE(out.find("\r\nHall A,"), std::string::npos);
  EXPECT_NE(out.find("\r\n\"Tor \"\"Süd\"\", links\","), std::string::npos);
  EXPECT_TRUE(out.ends_with("\r\n"));
  EXPECT_EQ(out.find('\n', out.find('\n') + 1) - 1, out.find('\r', out.find('\n') + 1));
}

// A plan comes from anyone: a name that a spreadsheet would run as a
// formula gets the "'" that marks a text, and quotes where RFC 4180 wants
// them; a sign inside a name, and the numbers, stay as they are.
TEST(PlanCsv, NamesThatASpreadsheetWouldRunAreMarkedAsTexts) {
  std::string recorders;
  for (const char* name : {R"(=cmd|' /C calc'!A0)", "+1", "-2+3", "@SUM(A1)", "=1,2", "A=B"})
    recorders +=
        std::string(recorders.empty() ? "" : ", ") + R"({"name": ")" + name +
        R"(", "model": "RX-F", "groups": [{"cameras": 1, "hours": 24, "picture": "full"}]})";
  const PlanFile plan(R"({"format": "vardex-plan", "version": 1, "name": "=Site",
    "recorders": [)" + recorders +
                      "]}");

  const CliResult result = plan.Run({"--csv"});

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "name,kb_per_day,usable_gb,days,needed_gb,drives_needed,peak_mbps,average_mbps\r\n"
            "'=cmd|' /C calc'!A0,54000000,,,,,5.12,5.12\r\n"
            "'+1,54000000,,,,,5.12,5.12\r\n"
            "'-2+3,54000000,,,,,5.12,5.12\r\n"
            "'@SUM(A1),54000000,,,,,5.12,5.12\r\n"
            "\"'=1,2\",54000000,,,,,5.12,5.12\r\n"
            "A=B,54000000,,,,,5.12,5.12\r\n"
            ",324000000,,,,,30.720000000000002,30.720000000000002\r\n");
}

// ---------------------------------------------------------------------------
// The table, as people read it.

TEST(PlanTable, ARowPerRecorderTotalsAndTheTargetOutOfReach) {
  const CliResult result = PlanFile().Run();

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Plan: Warehouse\n"
            "\n"
            "Recorder              KB a day  Usable GB    Days  Needed GB  Drives needed"
            "  Peak Mbit/s  Average Mbit/s\n"
            "Hall A             66603000.00   11175.87  175.95    1905.53              3"
            "        16.71            6.31\n"
            "Tor \"Süd\", links  259200000.00    1862.65    7.54   90225.22           none"
            "        24.58           24.58\n"
            "Gate                1296000.00          -       -          -              -"
            "         0.37            0.12\n"
            "Total             327099000.00   13038.52           92130.75               "
            "        41.66           31.01\n"
            "\n"
            "No number of its drives holds the target days:\n"
            "  Tor \"Süd\", links\n");
}

// The path is the system's bytes, UTF-8 or not.
TEST(PlanTable, FileWhoseNameIsNotUtf8) {
  const TempDir dir;
  WriteBytes(dir / "caf\xE9.json", kWarehouse);

  const CliResult result = RunCli(kBuiltCli, {"--plan", (dir / "caf\xE9.json").string()});

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("Plan: Warehouse\n")) << result.out;
}

struct LanguageRow {
  const char* name;
  std::string code;
  std::string headings;  // the table's first line
  std::string outOfReach;
};

const LanguageRow kLanguageRows[] = {
    {"German", "de",
     "Rekorder            KB pro Tag  Nutzbare GB    Tage  Benötigte GB  Benötigte Laufwerke"
     "  Spitze Mbit/s  Mittel Mbit/s",
     "Keine Anzahl seiner Laufwerke fasst die Zieltage:"},
    {"Spanish", "ES",
     "Grabador             KB al día  GB útiles    Días  GB necesarios  Discos necesarios"
     "  Pico Mbit/s  Media Mbit/s",
     "Ningún número de sus discos alcanza los días objetivo:"},
};

class PlanTableLanguage : public testing::TestWithParam<LanguageRow> {};

TEST_P(PlanTableLanguage, HeadingsAndNotesInTheLanguage) {
  const CliResult result = PlanFile().Run({"--lang", GetParam().code});

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\n\n" + GetParam().headings + "\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\n\n" + GetParam().outOfReach + "\n"), std::string::npos)
      << result.out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlanTableLanguage, testing::ValuesIn(kLanguageRows),
                         RowName<LanguageRow>);

// A language file of the window's texts only, as older ones are: its report
// would mix two languages.
TEST(PlanTableLanguage, FileWithoutTheReportTextsIsAMistake) {
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini",
             "[SYSTEM]\r\nMAIN_WINDOWTITLE=Vardex\r\n"
             "REPORT_PLAN=Anlage:\r\nREPORT_RECORDER=Gerät\r\n");
  const PlanFile plan;

  const CliResult result = plan.Run({"--lang", "XX"}, copy.program());

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "vardex-calc: Vardex_XX.ini lacks REPORT_KB_PER_DAY, a text of the plan's report\n");
}

TEST(PlanTableLanguage, TextsOfAFileOnOneLine) {
  const CliCopy copy;
  std::string file = "[SYSTEM]\r\n";
  for (const ReportTextEntry& entry : kReportTextEntries)
    file += std::string(entry.key) + "=" +
            (entry.key == "REPORT_PLAN" ? "Der\\nPlan:" : std::string(entry.english)) + "\r\n";
  WriteBytes(copy / "Vardex_XX.ini", file);

  const CliResult result = PlanFile().Run({"--lang", "XX"}, copy.program());

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("Der Plan: Warehouse\n")) << result.out;
}

// ---------------------------------------------------------------------------
// Mistakes: one line on standard error, status 2, nothing on standard output.

struct MistakeRow {
  const char* name;
  std::string plan;  // the file's text; empty for no file
  std::vector<std::string> extra;
  std::string message;  // after "vardex-calc: ", where the plan file's path is PLAN
};

const MistakeRow kMistakeRows[] = {
    {"NoFile", "", {}, "PLAN: there is no such file"},
    {"NotJson", "{\"format\": ", {}, "PLAN:1:12: this is not JSON in UTF-8 from here on"},
    // Hidden from a viewer that stops at a NUL, as the parser would.
    {"NulAfterThePlan",
     kWarehouse + std::string("\n\0 garbage {{{", 15),
     {},
     "PLAN:11:1: this is not JSON in UTF-8 from here on"},
    // U+202E shows what follows it from right to left: "Hall" would read
    // "llaH" beside the others.
    {"DirectionControlInAName",
     R"({"format": "vardex-plan", "version": 1, "name": "W", "recorders": [{"name": "A",
     "model": "RX-D", "groups": [{"cameras": 8, "hours": 24, "picture": "30"}]},
     {"name": "\u202EHall", "model": "RX-D"}]})",
     {"--csv"},
     "PLAN: recorders[1].name: holds U+202E, a control of the text's direction, which would show "
     "the name in another order than it is written"},
    {"EventsLongerThanTheHours",
     R"({"format": "vardex-plan", "version": 1, "name": "W", "recorders": [{"name": "A",
     "model": "RX-D", "groups": [{"cameras": 8, "hours": 24, "picture": "30"},
     {"cameras": 1, "hours": 1, "picture": "30", "events": 1440, "minutes": 60}]}]})",
     {},
     "PLAN: recorders[0].groups[1]: its 1440 events of 60 minutes last longer than its 1 hours "
     "of recording a day"},
    {"TooManyCameras",
     R"({"format": "vardex-plan", "version": 1, "name": "W", "recorders": [{"name": "A",
     "model": "RX-D", "groups": [{"cameras": 8, "hours": 24, "picture": "30"},
     {"cameras": 13, "hours": 24, "picture": "30"}]}]})",
     {},
     "PLAN: recorders[0].groups[1].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"NewerVersion",
     R"({"format": "vardex-plan", "version": 3})",
     {"--json"},
     "PLAN: version: is newer than the 2 this program reads: open the plan with a newer Vardex"},
    {"LayoutNamesTheRecorder",
     R"({"format": "vardex-plan", "version": 1, "name": "W",
     "recorders": [{"name": "Hall\u0007A", "model": "RX-A",
     "groups": [{"cameras": 1, "hours": 24, "picture": "30"}],
     "drives": {"count": 2, "size_tb": 4, "raid": "5"}}]})",
     {"--csv"},
     "PLAN: recorders[0].name: must be a text of 1 to 100 characters, without control "
     "characters"},
    {"WithADiskSize",
     kWarehouse,
     {"--disk", "500"},
     "--plan and --disk exclude each other: the plan file holds each recorder and what to ask "
     "of it"},
    {"WithARecorderSetting",
     kWarehouse,
     {"--minutes", "5"},
     "--plan and --minutes exclude each other: the plan file holds each recorder and what to "
     "ask of it"},
    {"JsonAndCsv",
     kWarehouse,
     {"--json", "--csv"},
     "--json and --csv exclude each other: give one of them"},
    {"LanguageOfCsv",
     kWarehouse,
     {"--csv", "--lang", "DE"},
     "--lang words the readable report only, not the one of --json or --csv"},
    {"UnknownLanguage",
     kWarehouse,
     {"--lang", "FR"},
     "--lang FR names no language file: Vardex_FR.ini is not beside the program"},
};

class PlanMistake : public testing::TestWithParam<MistakeRow> {};

TEST_P(PlanMistake, OneLineNamesIt) {
  const MistakeRow& row = GetParam();
  const TempDir dir;
  const fs::path path = dir / "site.json";
  if (!row.plan.empty()) WriteBytes(path, row.plan);

  const CliResult result = RunCli(kBuiltCli, Plus({"--plan", path.string()}, row.extra));

  std::string message = row.message;
  if (message.starts_with("PLAN")) message.replace(0, 4, path.string());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "vardex-calc: " + message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanMistake, testing::ValuesIn(kMistakeRows), RowName<MistakeRow>);

TEST(PlanMistake, CsvWithJson) {
  const TempDir dir;
  const CliResult result =
      RunCli(kBuiltCli, {"--plan", (dir / "plan.json").string(), "--json", "--csv"});

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "vardex-calc: --json and --csv exclude each other: give one of them\n");
}

TEST(PlanMistake, PathOnOneLine) {
  const TempDir dir;
  const CliResult result = RunCli(kBuiltCli, {"--plan", (dir / "a\nb.json").string()});

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "vardex-calc: " + (dir / "a?b.json").string() + ": there is no such file\n");
}

// A plan and the program's own folder named beyond ASCII, as a user in
// Kyiv or Madrid names them: the file is found (on Windows the arguments
// come from the UTF-16 command line, not the ANSI code page), the language
// file beside the program is read, and the answers' and the mistake's
// UTF-8 reach the pipe as they are.
std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

TEST(CliNames, PlanAndProgramFolderBeyondAscii) {
  const TempDir dir;
  const fs::path folder = dir / fs::path(u8"Язык Ñandú");
  fs::create_directory(folder);
  const fs::path program = folder / kBuiltCli.filename();
  fs::copy_file(kBuiltCli, program);
  fs::copy_file(kBuiltCli.parent_path() / "Vardex_DE.ini", folder / "Vardex_DE.ini");
  const fs::path plan = dir / fs::path(u8"План.json");
  WriteBytes(plan, R"({"format": "vardex-plan", "version": 1, "name": "Lager Süd",
    "recorders": [{"name": "Tor", "model": "RX-B",
      "groups": [{"cameras": 6, "hours": 24, "measured_kbps": 4096}]}]})");

  const CliResult result = RunCli(program, {"--plan", Utf8Of(plan), "--lang", "DE"});

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_TRUE(
      result.out.starts_with("Plan: Lager S\xC3\xBC"
                             "d\n"))
      << result.out;
  EXPECT_NE(result.out.find("Ben\xC3\xB6tigte GB"), std::string::npos) << result.out;

  const fs::path missing = dir / fs::path(u8"Нет.json");
  const CliResult refused = RunCli(program, {"--plan=" + Utf8Of(missing)});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "vardex-calc: " + Utf8Of(missing) + ": there is no such file\n");
}

}  // namespace
