// The JSON Schema of the plan files (docs/vardex-plan.schema.json) checked
// by a validator that is not ours, Debian's python3-jsonschema: every plan
// file of the tests is valid, and what the reader refuses the schema
// refuses too, wherever JSON Schema can say it. What it cannot (a member
// named twice, the nesting, sums, the model's cameras, the RAID's drives)
// stays the reader's alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "plan/plan_reader.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

const fs::path kSchema = VARDEX_PLAN_SCHEMA;

// Prints, a line for each file, "valid" or the place and the message of
// its first error.
constexpr const char* kValidator = R"(
import json, sys
from jsonschema import Draft202012Validator
with open(sys.argv[1], encoding='utf-8') as file:
    schema = json.load(file)
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)
for path in sys.argv[2:]:
    with open(path, encoding='utf-8') as file:
        errors = list(validator.iter_errors(json.load(file)))
    where = '/'.join(str(part) for part in errors[0].absolute_path) if errors else ''
    print('valid' if not errors else 'invalid at ' + where + ': ' + errors[0].message)
)";

// The validator's verdict on each file, in order.
std::vector<std::string> Verdicts(const std::vector<fs::path>& files) {
  std::vector<std::string> arguments{"-c", kValidator, kSchema.string()};
  for (const fs::path& file : files) arguments.push_back(file.string());
  const CliResult result = RunCli(VARDEX_DEBIAN_PYTHON, arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<std::string> verdicts;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) verdicts.push_back(line);
  return verdicts;
}

std::vector<fs::path> PlanFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  return files;
}

TEST(PlanSchema, EveryPlanOfTheTestsIsValid) {
  const std::vector<fs::path> plans = PlanFiles(VARDEX_PLAN_FIXTURES);
  ASSERT_GE(plans.size(), 10u);

  const std::vector<std::string> verdicts = Verdicts(plans);

  ASSERT_EQ(verdicts.size(), plans.size());
  for (std::size_t i = 0; i < plans.size(); ++i) {
    EXPECT_TRUE(plan::OpenPlan(plans[i]).ok()) << plans[i];
    EXPECT_EQ(verdicts[i], "valid") << plans[i];
  }
}

// The fuzzer's seeds hold plans that the reader refuses for what only it
// can see; those it reads are valid.
TEST(PlanSchema, EverySeedThatReadsIsValid) {
  std::vector<fs::path> seeds;
  for (const fs::path& seed : PlanFiles(VARDEX_PLAN_SEEDS))
    if (plan::OpenPlan(seed).ok()) seeds.push_back(seed);
  ASSERT_FALSE(seeds.empty());

  for (const std::string& verdict : Verdicts(seeds)) EXPECT_EQ(verdict, "valid");
}

// ---------------------------------------------------------------------------
// Files that both refuse.

// A plan of the version with its recorders' objects.
std::string PlanOf(const std::string& recorders, const std::string& version = "1") {
  return R"({"format": "vardex-plan", "version": )" + version +
         R"(, "name": "Site", "recorders": [)" + recorders + "]}";
}

const std::string kGroup = R"("cameras": 4, "hours": 24, "picture": "30")";

// A plan of one recorder named Hall, an RX-E, of the members before its
// one group of those.
std::string Plan(const std::string& recorder, const std::string& group,
                 const std::string& version = "1") {
  return PlanOf(
      R"({"name": "Hall", "model": "RX-E", )" + recorder + R"( "groups": [{)" + group + "}]}",
      version);
}

// A plan whose recorder is named so.
std::string Named(const std::string& name) {
  return PlanOf(R"({"name": )" + name + R"(, "model": "RX-E", "groups": [{)" + kGroup + "}]}");
}

std::string Group(const std::string& group, const std::string& version = "1") {
  return Plan("", group, version);
}

std::string Recorder(const std::string& recorder, const std::string& version = "1") {
  return Plan(recorder, kGroup, version);
}

std::string Drives(const std::string& members, const std::string& version = "1") {
  return Recorder(R"("drives": {)" + members + "},", version);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

std::string ManyMembers() {
  std::string members;
  for (int i = 0; i < 256; ++i) members += "\"x" + std::to_string(i) + "\": 0, ";
  return members;
}

struct BadRow {
  const char* name;
  std::string text;
};

const BadRow kBadRows[] = {
    // The file.
    {"NotAnObject", "[]"},
    {"NoFormat", R"({"version": 1, "name": "S", "recorders": [{}]})"},
    {"OtherFormat", Replaced(Recorder(""), "vardex-plan", "vardex-profile")},
    {"VersionZero", Recorder("", "0")},
    {"VersionAsText", Recorder("", "\"1\"")},
    {"VersionWithAFraction", Recorder("", "1.5")},
    {"NewerVersion", Recorder("", "3")},
    {"TooManyMembers", "{" + ManyMembers() + Recorder("").substr(1)},
    // Names.
    {"NoName", R"({"format": "vardex-plan", "version": 1, "recorders": [{}]})"},
    {"EmptyName", Named(R"("")")},
    {"NameTooLong", Named("\"" + std::string(101, 'x') + "\"")},
    {"NameAsNumber", Named("7")},
    {"ControlInName", Named(R"("Hall\u001b[2J")")},
    {"C1ControlInName", Named(R"("Hall\u009b2J")")},
    {"DirectionControlInName", Named(R"("\u202EHall")")},
    {"IsolateInName", Named(R"("Hall\u2066")")},
    // Recorders.
    {"NoRecorders", R"({"format": "vardex-plan", "version": 1, "name": "S", "recorders": []})"},
    {"RecorderNotAnObject", R"({"format": "vardex-plan", "version": 1, "name": "S",
      "recorders": [1]})"},
    {"UnknownModel", PlanOf(R"({"name": "Hall", "model": "RX-Z", "groups": [{)" + kGroup + "}]}")},
    {"NoGroups", R"({"format": "vardex-plan", "version": 1, "name": "S",
      "recorders": [{"name": "Hall", "model": "RX-A"}]})"},
    {"GroupsEmpty", PlanOf(R"({"name": "Hall", "model": "RX-E", "groups": []})")},
    {"TargetZero", Recorder(R"("target_days": 0,)")},
    {"TargetBeyondACentury", Recorder(R"("target_days": 36501,)")},
    // Groups.
    {"CamerasAsText", Group(R"("cameras": "4", "hours": 24, "picture": "30")")},
    {"CamerasWithAFraction", Group(R"("cameras": 4.5, "hours": 24, "picture": "30")")},
    {"NoCameras", Group(R"("cameras": 0, "hours": 24, "picture": "30")")},
    {"MoreCamerasThanAnyModel", Group(R"("cameras": 17, "hours": 24, "picture": "30")")},
    {"CamerasMissing", Group(R"("hours": 24, "picture": "30")")},
    {"HoursAboveADay", Group(R"("cameras": 4, "hours": 25, "picture": "30")")},
    {"HoursMissing", Group(R"("cameras": 4, "picture": "30")")},
    {"UnknownPicture", Group(R"("cameras": 4, "hours": 24, "picture": "25")")},
    {"PictureAsNumber", Group(R"("cameras": 4, "hours": 24, "picture": 30)")},
    {"NoPictureNorRate", Group(R"("cameras": 4, "hours": 24)")},
    {"MotionOffTheSteps", Group(kGroup + R"(, "motion": 45)")},
    {"MotionAll", Group(kGroup + R"(, "motion": 100)")},
    {"EventsWithoutMinutes", Group(kGroup + R"(, "events": 10)")},
    {"MinutesWithoutEvents", Group(kGroup + R"(, "minutes": 10)")},
    {"EventsNegative", Group(kGroup + R"(, "events": -1, "minutes": 10)")},
    {"MinutesBeyondTheFields", Group(kGroup + R"(, "events": 1, "minutes": 1000000000000000)")},
    {"RateWithPicture", Group(kGroup + R"(, "measured_kbps": 2048)")},
    {"RateWithMotion", Group(R"("cameras": 4, "hours": 24, "motion": 40, "measured_kbps": 2048)")},
    {"RateTooLow", Group(R"("cameras": 4, "hours": 24, "measured_kbps": 0.5)")},
    {"RateAsText", Group(R"("cameras": 4, "hours": 24, "measured_kbps": "2048")")},
    // Drives.
    {"DrivesNotAnObject", Recorder(R"("drives": [4],)")},
    {"NoDriveCount", Drives(R"("size_tb": 4, "raid": "5")")},
    {"TooManyDrives", Drives(R"("count": 1001, "size_tb": 4, "raid": "5")")},
    {"DriveTooLarge", Drives(R"("count": 4, "size_tb": 1000.5, "raid": "5")")},
    {"DriveOfNothing", Drives(R"("count": 4, "size_tb": 0, "raid": "5")")},
    {"UnknownRaid", Drives(R"("count": 4, "size_tb": 4, "raid": "50")")},
    {"RaidAsNumber", Drives(R"("count": 4, "size_tb": 4, "raid": 5)")},
    {"SparesNegative", Drives(R"("count": 4, "size_tb": 4, "raid": "5", "spares": -1)")},
    // The members of version 2 in a file of version 1.
    {"ReserveInVersion1", Drives(R"("count": 4, "size_tb": 4, "raid": "5", "reserve_percent": 0)")},
    {"PreEventSecondsInVersion1",
     Group(kGroup + R"(, "events": 1, "minutes": 2, "pre_event_seconds": 5)")},
    {"PostEventSecondsInVersion1",
     Group(kGroup + R"(, "events": 1, "minutes": 2, "post_event_seconds": 5)")},
    {"PeriodsInVersion1", Group(R"("cameras": 4, "periods": [{"hours": 2, "picture": "30"}])")},
    {"ObservedInVersion1", Recorder(R"("observed": {"used_gb": 1, "days": 1},)")},
    // Version 2.
    {"ReserveAboveHalf",
     Drives(R"("count": 4, "size_tb": 4, "raid": "5", "reserve_percent": 50.5)", "2")},
    {"ReserveAsText",
     Drives(R"("count": 4, "size_tb": 4, "raid": "5", "reserve_percent": "10")", "2")},
    {"EventSecondsAboveAnHour",
     Group(kGroup + R"(, "events": 1, "minutes": 2, "pre_event_seconds": 3601)", "2")},
    {"EventSecondsWithAFraction",
     Group(kGroup + R"(, "events": 1, "minutes": 2, "post_event_seconds": 2.5)", "2")},
    {"EventSecondsWithoutEvents", Group(kGroup + R"(, "post_event_seconds": 5)", "2")},
    {"EventSecondsWithARate",
     Group(R"("cameras": 4, "hours": 24, "measured_kbps": 2048, "pre_event_seconds": 5)", "2")},
    {"PeriodsEmpty", Group(R"("cameras": 4, "periods": [])", "2")},
    {"NinePeriods", Group(R"("cameras": 4, "periods": [)" +
                              [] {
                                std::string periods;
                                for (int i = 0; i < 9; ++i)
                                  periods += std::string(i ? ", " : "") +
                                             R"({"hours": 1, "picture": "30"})";
                                return periods;
                              }() +
                              "]",
                          "2")},
    {"PeriodNotAnObject", Group(R"("cameras": 4, "periods": [4])", "2")},
    {"PeriodWithoutHours", Group(R"("cameras": 4, "periods": [{"picture": "30"}])", "2")},
    {"PeriodWithoutPicture",
     Group(R"("cameras": 4, "periods": [{"hours": 2, "motion": 20}])", "2")},
    {"PeriodMeasuredWithMotion",
     Group(R"("cameras": 4, "periods": [{"hours": 2, "measured_kbps": 512, "motion": 20}])", "2")},
    {"HoursBesidePeriods",
     Group(R"("cameras": 4, "hours": 2, "periods": [{"hours": 2, "picture": "30"}])", "2")},
    {"PictureBesidePeriods",
     Group(R"("cameras": 4, "picture": "30", "periods": [{"hours": 2, "picture": "30"}])", "2")},
    {"RateBesidePeriods",
     Group(R"("cameras": 4, "measured_kbps": 9, "periods": [{"hours": 2, "picture": "30"}])", "2")},
    {"ObservedNotAnObject", Recorder(R"("observed": 12,)", "2")},
    {"ObservedWithoutDays", Recorder(R"("observed": {"used_gb": 12},)", "2")},
    {"ObservedNothingInUse", Recorder(R"("observed": {"used_gb": 0, "days": 1},)", "2")},
    {"ObservedDaysBeyondACentury", Recorder(R"("observed": {"used_gb": 1, "days": 36501},)", "2")},
};

class RefusedPlan : public testing::TestWithParam<BadRow> {};

TEST_P(RefusedPlan, ByTheReaderAndTheSchema) {
  const TempDir dir;
  WriteBytes(dir / "plan.json", GetParam().text);

  const platform::Result<plan::Plan, plan::PlanError> read = plan::ReadPlan(GetParam().text);
  const std::vector<std::string> verdicts = Verdicts({dir / "plan.json"});

  ASSERT_FALSE(read.ok());
  // Each member once: a schema sees only the last of two.
  EXPECT_EQ(read.error().problem.find("given twice"), std::string::npos);
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_TRUE(verdicts[0].starts_with("invalid")) << verdicts[0];
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedPlan, testing::ValuesIn(kBadRows), RowName<BadRow>);

// The same plans with each fault mended read and are valid: each row above
// is refused for its fault alone.
TEST(PlanSchema, TheRowsMendedAreValid) {
  const TempDir dir;
  const std::vector<std::string> plans{Recorder(""), Recorder("", "2"),
                                       Group(R"("cameras": 4, "periods": [{"hours": 2,
                                             "picture": "30"}])",
                                             "2"),
                                       Drives(R"("count": 4, "size_tb": 4, "raid": "5",
                                              "reserve_percent": 50)",
                                              "2")};
  std::vector<fs::path> files;
  for (const std::string& text : plans) {
    files.push_back(dir / ("plan" + std::to_string(files.size()) + ".json"));
    WriteBytes(files.back(), text);
    EXPECT_TRUE(plan::ReadPlan(text).ok()) << text;
  }

  for (const std::string& verdict : Verdicts(files)) EXPECT_EQ(verdict, "valid");
}

}  // namespace
