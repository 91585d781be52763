// vardex-calc --plan for plans of version 2: the target met or short, the
// drives that no count of holds it, what a recorder's screen shows, in
// every form; the answers of version 1 stay where they stood; and the plan
// read from the standard input.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_run.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using Json = nlohmann::ordered_json;

const fs::path kPlans = fs::path(VARDEX_FIXTURES_DIR) / "plans";

// The README's plan of version 2. Dock, RX-C of 8 pictures a second: 8
// cameras of 20 KB all day with 97 events of 2 minutes and 10 + 20 seconds,
// 2.5 minutes each: 97 x 2.5 / 1440 hours at 8 x 8 x 20 KB a second, the
// rest at 8 x 20: 13,824,000 + 4,032,000 x 97 x 2.5 / 1440 = 14,503,000 KB
// a day. One drive of 0.5 TB, 10 % kept free: 465.66 x 0.9 = 419.10 GB,
// 30.30 days. Its screen shows 265.3 GB after 14 days, 19,870,515.2 KB a
// day, 1.37 times the plan: 22.1 days.
// Gate, RX-B: 6 cameras measured at 1,024 kbps for 14 hours, 37,800,000
// KB, and of 30 KB at 20 % motion for 10, 9,072,000 KB; a mirror of two
// drives of 2 TB, 1,862.65 GB, holds 41.67 of its 90 days.
const fs::path kDepot = kPlans / "readme-depot.json";

CliResult RunPlan(const fs::path& plan, const std::vector<std::string>& options = {}) {
  return RunCli(kBuiltCli, Plus({"--plan", plan.string()}, options));
}

TEST(PlanVersion2, TableSaysTheTargetAndWhatTheScreensShow) {
  const CliResult result = RunPlan(kDepot);

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Plan: Depot\n"
            "\n"
            "Recorder     KB a day  Usable GB   Days  Needed GB      Drives needed"
            "               Target  Peak Mbit/s  Average Mbit/s\n"
            "Dock      14503000.00     419.10  30.30     414.93                  1"
            "                  met        10.49            1.38\n"
            "Gate      46872000.00    1862.65  41.67    4023.06  no count holds it"
            "  short by 48.33 days         6.14            4.44\n"
            "Total     61375000.00    2281.74           4437.99                   "
            "                             16.63            5.82\n"
            "\n"
            "No number of its drives holds the target days:\n"
            "  Gate\n"
            "\n"
            "As the recorders' own screens show:\n"
            "  Dock: writes 37 % more than planned: holds 22.1 days, not 30\n");
}

TEST(PlanVersion2, JsonGivesEachAnswerAfterThoseOfVersion1) {
  const CliResult result = RunPlan(kDepot, {"--json"});
  ASSERT_EQ(result.status, 0) << result.err;

  const Json report = Json::parse(result.out);

  const Json& dock = report["recorders"][0];
  std::vector<std::string> keys;
  for (const auto& [key, value] : dock.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "name", "kb_per_day", "usable_gb", "days", "needed_gb", "drives_needed",
                      "peak_mbps", "average_mbps", "meets_target", "data_gb", "observed_kb_per_day",
                      "observed_ratio", "observed_days", "observed_meets_target"}));
  EXPECT_EQ(dock["kb_per_day"], 14'503'000);
  EXPECT_EQ(dock["data_gb"].get<double>(), 0.5e12 / 0x1p30);
  EXPECT_DOUBLE_EQ(dock["usable_gb"].get<double>(), 0.5e12 / 0x1p30 * 0.9);
  EXPECT_EQ(dock["meets_target"], true);
  EXPECT_DOUBLE_EQ(dock["observed_kb_per_day"].get<double>(), 265.3 * 1024 * 1024 / 14);
  EXPECT_DOUBLE_EQ(dock["observed_ratio"].get<double>(), 265.3 * 1024 * 1024 / 14 / 14'503'000);
  EXPECT_EQ(dock["observed_meets_target"], false);
  const Json& gate = report["recorders"][1];
  EXPECT_EQ(gate["kb_per_day"], 37'800'000 + 9'072'000);
  EXPECT_EQ(gate["meets_target"], false);
  EXPECT_DOUBLE_EQ(gate["short_days"].get<double>(), 90 - gate["days"].get<double>());
  // No screen read: its answers are left out.
  EXPECT_FALSE(gate.contains("observed_ratio") || gate.contains("observed_days"));
  const Json& totals = report["totals"];
  EXPECT_EQ(totals["recorders_with_targets"], 2);
  EXPECT_EQ(totals["recorders_short"], 1);
  EXPECT_EQ(totals["recorders_observed_short"], 1);
  EXPECT_DOUBLE_EQ(totals["data_gb"].get<double>(), 0.5e12 / 0x1p30 + 2e12 / 0x1p30);
}

TEST(PlanVersion2, CsvAppendsItsColumns) {
  const CliResult result = RunPlan(kDepot, {"--csv"});

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "name,kb_per_day,usable_gb,days,needed_gb,drives_needed,peak_mbps,average_mbps,"
            "meets_target,short_days,data_gb,observed_kb_per_day,observed_ratio,observed_days,"
            "observed_meets_target,recorders_with_targets,recorders_short,"
            "recorders_observed_short\r\n"
            "Dock,14503000,419.09515857696533,30.30084292904916,414.9341583251953,1,10.48576,"
            "1.3750992592592592,true,,465.66128730773926,19870515.2,1.3700968902985589,"
            "22.115839502742233,false,,,\r\n"
            "Gate,46872000,1862.645149230957,41.66933350401092,4023.0560302734375,,6.144,4.44416,"
            "false,48.33066649598908,1862.645149230957,,,,,,,\r\n"
            ",61375000,2281.7403078079224,,4437.990188598633,,16.62976,5.819259259259259,,,"
            "2328.3064365386963,,,,,2,1,1\r\n");
}

// ---------------------------------------------------------------------------
// A plan of version 1 said to be of version 2: the answers of version 1
// stand as they were, the new ones after them, so that a program that reads
// them by name or a spreadsheet by place reads them still.

std::string Version2Of(const fs::path& plan) {
  std::string text = ReadBytes(plan);
  return text.replace(text.find("\"version\": 1"), 12, "\"version\": 2");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

class SaidVersion2 : public testing::TestWithParam<const char*> {};

TEST_P(SaidVersion2, KeepsTheAnswersOfVersion1WhereTheyStood) {
  const TempDir dir;
  const fs::path version1 = kPlans / (std::string(GetParam()) + ".json");
  WriteBytes(dir / "plan.json", Version2Of(version1));

  const std::vector<std::string> json1 = Lines(RunPlan(version1, {"--json"}).out);
  const std::vector<std::string> json2 = Lines(RunPlan(dir / "plan.json", {"--json"}).out);
  const std::vector<std::string> csv1 = Lines(RunPlan(version1, {"--csv"}).out);
  const std::vector<std::string> csv2 = Lines(RunPlan(dir / "plan.json", {"--csv"}).out);

  ASSERT_EQ(json2.size(), json1.size());
  for (std::size_t i = 0; i < json1.size(); ++i) {
    // A line holds one object at most, of names without a brace.
    const std::size_t end = json1[i].find('}');
    if (end == std::string::npos) {
      EXPECT_EQ(json2[i], json1[i]);
    } else {
      EXPECT_TRUE(json2[i].starts_with(json1[i].substr(0, end))) << json2[i];
    }
  }
  ASSERT_EQ(csv2.size(), csv1.size());
  for (std::size_t i = 0; i < csv1.size(); ++i) {
    const std::string fields = csv1[i].substr(0, csv1[i].size() - 1);  // without the CR
    EXPECT_TRUE(csv2[i].starts_with(fields + ",")) << csv2[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, SaidVersion2,
                         testing::Values("readme-warehouse", "warehouse-three-recorders",
                                         "every-member", "layouts"));

TEST(SaidVersion2, TableGetsTheTargetColumn) {
  const TempDir dir;
  WriteBytes(dir / "plan.json", Version2Of(kPlans / "readme-warehouse.json"));

  const CliResult result = RunPlan(dir / "plan.json");

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Plan: Warehouse\n"
            "\n"
            "Recorder      KB a day  Usable GB    Days  Needed GB      Drives needed"
            "                Target  Peak Mbit/s  Average Mbit/s\n"
            "Hall A     66603000.00   11175.87  175.95    1905.53                  3"
            "                   met        16.71            6.31\n"
            "Gate      259200000.00    1862.65    7.54   90225.22  no count holds it"
            "  short by 357.46 days        24.58           24.58\n"
            "Total     325803000.00   13038.52           92130.75                   "
            "                              41.29           30.89\n"
            "\n"
            "No number of its drives holds the target days:\n"
            "  Gate\n");
}

// ---------------------------------------------------------------------------
// What a recorder's screen shows, in words: the share it writes beyond or
// below the plan, and with drives the days they hold at that rate.

// One camera of an RX-A measured at 1,024 kbps all day writes 10,800,000
// KB, 10.2996826171875 GB, a day; one drive of 1.10592 TB holds 100 days of
// it.
struct ObservedRow {
  const char* name;
  std::string recorder;  // members after the groups
  std::string words;
};

const ObservedRow kObservedRows[] = {
    {"AsPlanned", R"("observed": {"used_gb": 10.299683, "days": 1})", "writes as planned"},
    {"MoreWithoutDrives", R"("observed": {"used_gb": 14.11, "days": 1})",
     "writes 37 % more than planned"},
    {"LessWithoutDrives", R"("observed": {"used_gb": 9.27, "days": 1})",
     "writes 10 % less than planned"},
    {"HoldsWithoutTarget",
     R"("drives": {"count": 1, "size_tb": 1.10592, "raid": "none"},
        "observed": {"used_gb": 20.599365234375, "days": 1})",
     "writes 100 % more than planned: holds 50.0 days"},
    {"HoldsEnough",
     R"("target_days": 50, "drives": {"count": 1, "size_tb": 1.10592, "raid": "none"},
        "observed": {"used_gb": 20.599365234375, "days": 1})",
     "writes 100 % more than planned: holds 50.0 days, enough for 50"},
    // 49.96 days would round to 50.0: a shortfall shows below the target.
    {"ShortByLessThanItsRounding",
     R"("target_days": 50, "drives": {"count": 1, "size_tb": 1.10592, "raid": "none"},
        "observed": {"used_gb": 20.6159, "days": 1})",
     "writes 100 % more than planned: holds 49.9 days, not 50"},
};

class ObservedWords : public testing::TestWithParam<ObservedRow> {};

TEST_P(ObservedWords, SayWhatTheScreenMeans) {
  const TempDir dir;
  WriteBytes(dir / "plan.json", R"({"format": "vardex-plan", "version": 2, "name": "Site",
    "recorders": [{"name": "Door", "model": "RX-A",
      "groups": [{"cameras": 1, "hours": 24, "measured_kbps": 1024}], )" +
                                    GetParam().recorder + "}]}");

  const CliResult result = RunPlan(dir / "plan.json");

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.ends_with(
      "\nAs the recorders' own screens show:\n  Door: " + GetParam().words + "\n"))
      << result.out;
}

INSTANTIATE_TEST_SUITE_P(Screens, ObservedWords, testing::ValuesIn(kObservedRows),
                         RowName<ObservedRow>);

// A shortfall of minutes is no "short by 0.00 days".
TEST(PlanVersion2, ShortByAFewMinutesShowsTheLeastItCan) {
  const TempDir dir;
  WriteBytes(dir / "plan.json", R"({"format": "vardex-plan", "version": 2, "name": "Site",
    "recorders": [{"name": "Door", "model": "RX-A", "target_days": 100,
      "groups": [{"cameras": 1, "hours": 24, "measured_kbps": 1024.01}],
      "drives": {"count": 1, "size_tb": 1.10592, "raid": "none"}}]})");

  const CliResult result = RunPlan(dir / "plan.json");

  EXPECT_NE(result.out.find("  short by 0.01 days  "), std::string::npos) << result.out;
}

struct LanguageRow {
  const char* name;
  std::string code;
  std::vector<std::string> words;
};

const LanguageRow kLanguageRows[] = {
    {"German",
     "DE",
     {"  Ziel  ", "  erreicht  ", "  keine Anzahl reicht  ", "  48.33 Tage zu wenig  ",
      "\nLaut den Anzeigen der Rekorder:\n  Dock: schreibt 37 % mehr als geplant: fasst 22.1 "
      "Tage, nicht 30\n"}},
    {"Spanish",
     "ES",
     {"  Objetivo  ", "  cumplido  ", "  ningún número basta  ", "  faltan 48.33 días  ",
      "\nSegún las pantallas de los grabadores:\n  Dock: escribe un 37 % más de lo previsto: "
      "guarda 22.1 días, no 30\n"}},
};

class PlanVersion2Language : public testing::TestWithParam<LanguageRow> {};

TEST_P(PlanVersion2Language, WordsItsAnswers) {
  const CliResult result = RunPlan(kDepot, {"--lang", GetParam().code});

  ASSERT_EQ(result.status, 0) << result.err;
  for (const std::string& words : GetParam().words)
    EXPECT_NE(result.out.find(words), std::string::npos) << words << "\n" << result.out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlanVersion2Language, testing::ValuesIn(kLanguageRows),
                         RowName<LanguageRow>);

TEST(PlanVersion2, MemberOfVersion2InAVersion1FileIsAMistake) {
  const TempDir dir;
  WriteBytes(dir / "plan.json", R"({"format": "vardex-plan", "version": 1, "name": "Site",
    "recorders": [{"name": "Door", "model": "RX-A",
      "groups": [{"cameras": 1, "hours": 24, "measured_kbps": 1024}],
      "observed": {"used_gb": 1, "days": 1}}]})");

  const CliResult result = RunPlan(dir / "plan.json");

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "vardex-calc: " + (dir / "plan.json").string() +
                            ": recorders[0].observed: is a member of version 2: the file must "
                            "say \"version\": 2\n");
}

// ---------------------------------------------------------------------------
// The plan from the standard input: "-", and /dev/stdin on a pipe, within
// the bound of a file.

TEST(PlanFromStandardInput, DashReadsAFileGivenAsTheInput) {
  const CliResult result =
      RunCli(kBuiltCli, {"--plan", "-", "--csv"}, {}, {.inFile = kDepot.string()});

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, RunPlan(kDepot, {"--csv"}).out);
}

TEST(PlanFromStandardInput, DashNamesTheInputInAMistake) {
  const TempDir dir;
  WriteBytes(dir / "plan.json", "{\"format\": \n  \"vardex-plan\",, }");

  const CliResult result =
      RunCli(kBuiltCli, {"--plan=-"}, {}, {.inFile = (dir / "plan.json").string()});

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "vardex-calc: standard input:2:17: this is not JSON in UTF-8 from here on\n");
}

#ifndef _WIN32
// The text goes into a pipe from a thread of the test, as a shell's
// "producer | vardex-calc" gives it.
CliResult RunWithPipe(const std::vector<std::string>& arguments, const std::string& text) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return {};
  std::thread writer([&] {
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t wrote = write(ends[1], text.data() + done, text.size() - done);
      if (wrote <= 0) break;  // the reader has gone
      done += static_cast<std::size_t>(wrote);
    }
    close(ends[1]);
  });
  CliResult result = RunCli(kBuiltCli, arguments, {}, {.inDescriptor = ends[0]});
  close(ends[0]);
  writer.join();
  return result;
}

struct PipeRow {
  const char* name;
  std::string file;
};

const PipeRow kPipeRows[] = {{"Dash", "-"}, {"DevStdin", "/dev/stdin"}, {"DevFd0", "/dev/fd/0"}};

class PlanFromAPipe : public testing::TestWithParam<PipeRow> {};

TEST_P(PlanFromAPipe, ReadsAsTheFile) {
  const Watchdog watchdog;

  const CliResult result = RunWithPipe({"--plan", GetParam().file}, ReadBytes(kDepot));

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, RunPlan(kDepot).out);
}

// A plan of the largest size, all but its spaces; then one byte more.
TEST_P(PlanFromAPipe, TakesAsMuchAsAFile) {
  const Watchdog watchdog;
  std::string text = ReadBytes(kDepot);
  text.resize(1 << 20, ' ');

  const CliResult largest = RunWithPipe({"--plan", GetParam().file, "--json"}, text);
  const CliResult larger = RunWithPipe({"--plan", GetParam().file, "--json"}, text + " ");

  EXPECT_EQ(largest.status, 0) << largest.err;
  EXPECT_EQ(larger.status, 2);
  EXPECT_EQ(larger.out, "");
  const std::string name = GetParam().file == "-" ? "standard input" : GetParam().file;
  EXPECT_EQ(larger.err,
            "vardex-calc: " + name + ": is larger than 1048576 bytes, which no plan is\n");
}

INSTANTIATE_TEST_SUITE_P(Names, PlanFromAPipe, testing::ValuesIn(kPipeRows), RowName<PipeRow>);

// An endless input is read no further than the bound.
TEST(PlanFromStandardInput, EndlessInputEndsAtTheBound) {
  const Watchdog watchdog;
  const CliResult result = RunCli(kBuiltCli, {"--plan", "-"}, {}, {.inFile = "/dev/zero"});

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "vardex-calc: standard input: is larger than 1048576 bytes, which no plan is\n");
}

// A FIFO that is not the standard input stays refused: no writer may ever
// come.
TEST(PlanFromStandardInput, AFifoOfItsOwnIsNoPlan) {
  const TempDir dir;
  ASSERT_EQ(mkfifo((dir / "plan.json").c_str(), 0600), 0);
  const Watchdog watchdog;

  const CliResult result = RunWithPipe({"--plan", (dir / "plan.json").string()}, ReadBytes(kDepot));

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "vardex-calc: " + (dir / "plan.json").string() + ": is no regular file\n");
}
#endif

}  // namespace
