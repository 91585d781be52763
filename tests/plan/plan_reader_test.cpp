#include "plan/plan_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "plan/plan_limits.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// A plan of one recorder whose members are recorder, and one group whose
// members are group.
std::string PlanText(const std::string& recorder, const std::string& group = R"(
      "cameras": 8, "hours": 24, "picture": "30")") {
  return R"({"format": "vardex-plan", "version": 1, "name": "Warehouse",
  "recorders": [{"name": "Hall A", "model": "RX-D", )" +
         recorder + R"(
    "groups": [{)" +
         group + R"(}]}]})";
}

std::string WithDrives(const std::string& drives) {
  return PlanText(R"("drives": {)" + drives + "},");
}

std::string Describe(const platform::Result<plan::Plan, plan::PlanError>& read) {
  if (!read) return plan::Describe(read.error());
  return "a plan";
}

// ---------------------------------------------------------------------------
// A good file, every member read.

TEST(ReadPlan, ReadsEveryMember) {
  const auto read = plan::ReadPlan(R"({"format": "vardex-plan", "version": 1, "name": "Warehouse",
 "recorders": [
  {"name": "Hall A", "model": "RX-D", "target_days": 30,
   "groups": [{"cameras": 6, "hours": 24, "picture": "30", "motion": 40},
              {"cameras": 4, "hours": 12, "picture": "full", "events": 20, "minutes": 3,
               "motion": 10},
              {"cameras": 2, "hours": 1, "measured_kbps": 1536.5}],
   "drives": {"count": 4, "size_tb": 4, "raid": "5", "spares": 1}},
  {"name": "Gate", "model": "RX-A", "groups": [{"cameras": 1, "hours": 8, "picture": "huge"}],
   "drives": {"count": 1, "size_tb": 0.5, "raid": "none"}}]})");

  ASSERT_TRUE(read.ok()) << Describe(read);
  const plan::Plan& plan = (*read);
  EXPECT_EQ(plan.name, "Warehouse");
  ASSERT_EQ(plan.recorders.size(), 2u);

  const plan::Recorder& hall = plan.recorders[0];
  EXPECT_EQ(hall.name, "Hall A");
  EXPECT_EQ(hall.model, FindRecorderModel("RX-D"));
  EXPECT_EQ(hall.targetDays, 30);
  ASSERT_EQ(hall.groups.size(), 3u);
  EXPECT_EQ(hall.groups[0].cameras, 6);
  EXPECT_EQ(hall.groups[0].hours, 24);
  const auto& motion = std::get<plan::PictureRecording>(hall.groups[0].recording);
  EXPECT_EQ(motion.picture, FindPictureSizeByKey("30"));
  EXPECT_EQ(motion.motionPercent, 40);
  EXPECT_FALSE(motion.events);
  const auto& events = std::get<plan::PictureRecording>(hall.groups[1].recording);
  EXPECT_EQ(events.picture, FindPictureSizeByKey("full"));
  EXPECT_EQ(events.motionPercent, 10);  // kept, though the events decide
  ASSERT_TRUE(events.events);
  EXPECT_EQ(events.events->count, 20);
  EXPECT_EQ(events.events->minutes, 3);
  EXPECT_EQ(std::get<plan::MeasuredRecording>(hall.groups[2].recording).kbps, 1536.5);
  ASSERT_TRUE(hall.drives);
  EXPECT_EQ(hall.drives->count, 4);
  EXPECT_EQ(hall.drives->sizeTb, 4);
  EXPECT_EQ(hall.drives->raid, plan::Raid::k5);
  EXPECT_EQ(hall.drives->spares, 1);

  const plan::Recorder& gate = plan.recorders[1];
  EXPECT_FALSE(gate.targetDays);
  EXPECT_EQ(gate.drives->sizeTb, 0.5);
  EXPECT_EQ(gate.drives->raid, plan::Raid::kNone);
  EXPECT_EQ(gate.drives->spares, 0);  // when not given
}

TEST(ReadPlan, TakesTheEdgesOfEachRange) {
  const std::string text = PlanText(R"("target_days": 36500, "drives": {"count": 1000,
      "size_tb": 1000, "raid": "0", "spares": 999},)",
                                    R"("cameras": 12, "hours": 1,
      "picture": "15", "motion": 90, "events": 999999999999999, "minutes": 0)");

  const auto read = plan::ReadPlan(text);

  ASSERT_TRUE(read.ok()) << Describe(read);
}

// The neighbours of the direction controls are characters a name may hold:
// the narrow no-break space of French numbers among them.
TEST(ReadPlan, TakesTheNeighboursOfDirectionControls) {
  const auto read = plan::ReadPlan(
      R"({"format": "vardex-plan", "version": 1, "name": "Halle\u202FA\u2029\u2065\u206A",
          "recorders": [{"name": "Nord\u2064", "model": "RX-A",
                         "groups": [{"cameras": 1, "hours": 1, "picture": "full"}]}]})");

  ASSERT_TRUE(read.ok()) << Describe(read);
}

// Events of as many minutes as the hours hold, to the minute.
TEST(ReadPlan, TakesEventsThatFillTheHours) {
  const auto read = plan::ReadPlan(PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": 1440, "minutes": 1}, {"cameras": 1, "hours": 1, "picture": "30",
      "events": 1, "minutes": 60)"));

  ASSERT_TRUE(read.ok()) << Describe(read);
}

TEST(ReadPlan, TakesWholeNumbersWrittenWithAFraction) {
  const auto read = plan::ReadPlan(PlanText("", R"("cameras": 8.0, "hours": 2.4e1,
      "picture": "30")"));

  ASSERT_TRUE(read.ok()) << Describe(read);
  EXPECT_EQ((*read).recorders[0].groups[0].cameras, 8);
  EXPECT_EQ((*read).recorders[0].groups[0].hours, 24);
}

// ---------------------------------------------------------------------------
// Bad files: one message, naming what is wrong and where.

struct BadRow {
  const char* name;
  std::string text;
  std::string message;
};

std::string Nested(int levels) {
  return std::string(static_cast<std::size_t>(levels), '[') +
         std::string(static_cast<std::size_t>(levels), ']');
}

std::string ManyMembers(std::size_t count) {
  std::string members;
  for (std::size_t i = 0; i < count; ++i) members += "\"k" + std::to_string(i) + "\": 0, ";
  return members;
}

const BadRow kSyntaxRows[] = {
    // The place where the reading stopped: the end of what it could read.
    {"Empty", "", "1:1: this is not JSON in UTF-8 from here on"},
    {"CutShort", R"({"format": "vardex-plan",)", "1:26: this is not JSON in UTF-8 from here on"},
    {"SecondLine", "{\"format\":\n  \"vardex-plan\" \"version\": 1}",
     "2:25: this is not JSON in UTF-8 from here on"},
    {"NotUtf8", "{\"name\": \"Halle \xC4\"}", "1:18: this is not JSON in UTF-8 from here on"},
    {"TrailingText", R"({} {})", "1:4: this is not JSON in UTF-8 from here on"},
    // The parser stops at a NUL as at the text's end; the reader does not.
    {"NulAfterTheDocument", std::string("{}\n \0 x {{{", 10),
     "2:2: this is not JSON in UTF-8 from here on"},
    {"NulAtTheEnd", std::string("{} \0", 4), "1:4: this is not JSON in UTF-8 from here on"},
    {"NumberBeyondDoubles", R"({"version": 1e400})",
     "1:17: a number beyond the largest a double holds"},
    {"NestedTooDeep", R"({"x": )" + Nested(plan::kMostNesting) + "}",
     "x" +
         [] {
           std::string path;
           for (int i = 1; i < plan::kMostNesting; ++i) path += "[0]";
           return path;
         }() +
         ": nests deeper than 64 levels"},
    {"MemberTwice", PlanText(R"("name": "Hall B",)"),
     "recorders[0].name: is given twice; give each member once"},
    {"TooManyMembers", "{" + ManyMembers(plan::kMostMembers + 1) + "}",
     "has more than 256 members"},
    // The path of a value deep in the document, through items and members.
    {"MemberTwiceDeep", R"({"a": [1, {"b": {"c": 1, "c": 2}}]})",
     "a[1].b.c: is given twice; give each member once"},
    {"TooManyMembersDeep",
     R"({"a": [{"x": 1}, {"b": {)" + ManyMembers(plan::kMostMembers + 1) + "}}]}",
     "a[1].b: has more than 256 members"},
};

const BadRow kFormatRows[] = {
    {"NotAnObject", "[]", "must be a JSON object with \"format\": \"vardex-plan\""},
    {"NoFormat", R"({"version": 1})", "format: is missing; it must be \"vardex-plan\""},
    {"OtherFormat", R"({"format": "vardex-profile", "version": 1})",
     "format: must be \"vardex-plan\": this is no Vardex plan"},
    {"NewerVersion", R"({"format": "vardex-plan", "version": 3, "future": true})",
     "version: is newer than the 2 this program reads: open the plan with a newer Vardex"},
    {"HugeVersion", R"({"format": "vardex-plan", "version": 18446744073709551615})",
     "version: is newer than the 2 this program reads: open the plan with a newer Vardex"},
    {"VersionZero", R"({"format": "vardex-plan", "version": 0})",
     "version: must be a whole number from 1 on"},
    {"VersionAsText", R"({"format": "vardex-plan", "version": "1"})",
     "version: must be a whole number from 1 on"},
};

const std::string kNameAccepts =
    "must be a text of 1 to 100 characters, without control characters";

const std::string kDirectionControl =
    ", a control of the text's direction, which would show the name in another order than it "
    "is written";

const BadRow kNameRows[] = {
    {"PlanWithoutName", R"({"format": "vardex-plan", "version": 1, "recorders": []})",
     "name: is missing; it " + kNameAccepts},
    {"EmptyName", R"({"format": "vardex-plan", "version": 1, "name": ""})",
     "name: " + kNameAccepts},
    {"NameAsNumber", R"({"format": "vardex-plan", "version": 1, "name": 7})",
     "name: " + kNameAccepts},
    {"ControlInName", R"({"format": "vardex-plan", "version": 1, "name": "Hall\u001b[2J"})",
     "name: " + kNameAccepts},
    {"C1ControlInName", R"({"format": "vardex-plan", "version": 1, "name": "Hall\u009b2J"})",
     "name: " + kNameAccepts},
    {"NameTooLong",
     R"({"format": "vardex-plan", "version": 1, "name": ")" + std::string(101, 'x') + "\"}",
     "name: " + kNameAccepts},
    // Each end of both ranges of direction controls, by escape and as UTF-8.
    {"EmbeddingInName", R"({"format": "vardex-plan", "version": 1, "name": "Hall\u202aA"})",
     "name: holds U+202A" + kDirectionControl},
    {"OverrideInRecordersName", R"({"format": "vardex-plan", "version": 1, "name": "W",
      "recorders": [{"name": "Hall \u202E", "model": "RX-A"}]})",
     "recorders[0].name: holds U+202E" + kDirectionControl},
    {"IsolateInName", "{\"format\": \"vardex-plan\", \"version\": 1, \"name\": \"\xE2\x81\xA6W\"}",
     "name: holds U+2066" + kDirectionControl},
    {"PopIsolateInName", R"({"format": "vardex-plan", "version": 1, "name": "W\u2069"})",
     "name: holds U+2069" + kDirectionControl},
};

const BadRow kStructureRows[] = {
    {"NoRecorders", R"({"format": "vardex-plan", "version": 1, "name": "W", "recorders": []})",
     "recorders: must be a list of one recorder or more"},
    {"RecorderNotObject",
     R"({"format": "vardex-plan", "version": 1, "name": "W", "recorders": [1]})",
     "recorders[0]: must be an object"},
    {"UnknownModel", R"({"format": "vardex-plan", "version": 1, "name": "W",
      "recorders": [{"name": "A", "model": "RX-Z"}]})",
     "recorders[0].model: must be one of \"RX-A\", \"RX-B\", \"RX-C\", \"RX-D\", \"RX-E\", "
     "\"RX-F\""},
    {"NoGroups", R"({"format": "vardex-plan", "version": 1, "name": "W",
      "recorders": [{"name": "A", "model": "RX-A"}]})",
     "recorders[0].groups: is missing; it must be a list of one group or more"},
    {"GroupsEmpty", R"({"format": "vardex-plan", "version": 1, "name": "W",
      "recorders": [{"name": "A", "model": "RX-A", "groups": []}]})",
     "recorders[0].groups: must be a list of one group or more"},
    {"DrivesNotObject", PlanText(R"("drives": [4],)"),
     "recorders[0].drives: must be an object with count, size_tb and raid"},
};

const BadRow kGroupRows[] = {
    {"TooManyCamerasInAGroup", PlanText("", R"("cameras": 13, "hours": 24, "picture": "30")"),
     "recorders[0].groups[0].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"NoCameras", PlanText("", R"("cameras": 0, "hours": 24, "picture": "30")"),
     "recorders[0].groups[0].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"CamerasAsText", PlanText("", R"("cameras": "8", "hours": 24, "picture": "30")"),
     "recorders[0].groups[0].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"CamerasWithAFraction", PlanText("", R"("cameras": 8.5, "hours": 24, "picture": "30")"),
     "recorders[0].groups[0].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"CamerasBeyond64Bits",
     PlanText("", R"("cameras": 99999999999999999999999, "hours": 24, "picture": "30")"),
     "recorders[0].groups[0].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"CamerasNegative", PlanText("", R"("cameras": -9223372036854775808, "hours": 24,
      "picture": "30")"),
     "recorders[0].groups[0].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"CamerasMissing", PlanText("", R"("hours": 24, "picture": "30")"),
     "recorders[0].groups[0].cameras: is missing; it must be a whole number from 1 to 12 for "
     "RX-D"},
    {"HoursAboveADay", PlanText("", R"("cameras": 8, "hours": 25, "picture": "30")"),
     "recorders[0].groups[0].hours: must be a whole number from 1 to 24"},
    {"UnknownPicture", PlanText("", R"("cameras": 8, "hours": 24, "picture": "25")"),
     "recorders[0].groups[0].picture: must be one of \"full\", \"15\", \"20\", \"30\", \"35\", "
     "\"huge\""},
    {"PictureAsNumber", PlanText("", R"("cameras": 8, "hours": 24, "picture": 30)"),
     "recorders[0].groups[0].picture: must be one of \"full\", \"15\", \"20\", \"30\", \"35\", "
     "\"huge\""},
    {"NoPictureNorRate", PlanText("", R"("cameras": 8, "hours": 24)"),
     "recorders[0].groups[0].picture: is missing; it must be one of \"full\", \"15\", \"20\", "
     "\"30\", \"35\", \"huge\""},
    {"MotionOffTheSteps", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "motion": 45)"),
     "recorders[0].groups[0].motion: must be a whole number from 10 to 90 in steps of 10"},
    {"MotionAll", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30", "motion": 100)"),
     "recorders[0].groups[0].motion: must be a whole number from 10 to 90"},
    {"EventsWithoutMinutes", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": 10)"),
     "recorders[0].groups[0].minutes: is missing; events and minutes go together"},
    {"MinutesWithoutEvents", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "minutes": 10)"),
     "recorders[0].groups[0].events: is missing; events and minutes go together"},
    {"EventsNegative", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": -1, "minutes": 10)"),
     "recorders[0].groups[0].events: must be a whole number from 0 to 999999999999999"},
    {"MinutesBeyondTheFields", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": 1, "minutes": 1000000000000000)"),
     "recorders[0].groups[0].minutes: must be a whole number from 0 to 999999999999999"},
    {"RateWithPicture", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "measured_kbps": 2048)"),
     "recorders[0].groups[0].picture: goes with a picture size, not with measured_kbps"},
    {"RateWithMotion", PlanText("", R"("cameras": 8, "hours": 24, "motion": 40,
      "measured_kbps": 2048)"),
     "recorders[0].groups[0].motion: goes with a picture size, not with measured_kbps"},
    {"RateTooLow", PlanText("", R"("cameras": 8, "hours": 24, "measured_kbps": 0.5)"),
     "recorders[0].groups[0].measured_kbps: must be a number from 1 to 1000000"},
    {"RateAsText", PlanText("", R"("cameras": 8, "hours": 24, "measured_kbps": "2048")"),
     "recorders[0].groups[0].measured_kbps: must be a number from 1 to 1000000"},
    {"TooManyCamerasInAll", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30"},
      {"cameras": 5, "hours": 12, "measured_kbps": 2048)"),
     "recorders[0].groups: hold 13 cameras in all, more than the 12 that RX-D takes"},
    {"SecondGroupNamed", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30"},
      {"cameras": 4, "hours": 0, "picture": "30")"),
     "recorders[0].groups[1].hours: must be a whole number from 1 to 24"},
    // A day holds its hours of recording, and 15 digits of each make a
    // product beyond 64 bits.
    {"EventsLongerThanTheHours",
     PlanText("", R"("cameras": 8, "hours": 1, "picture": "30", "events": 61, "minutes": 1)"),
     "recorders[0].groups[0]: its 61 events of 1 minutes last longer than its 1 hours of "
     "recording a day"},
    {"LargestEventsOfLargestMinutes", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
       "events": 999999999999999, "minutes": 999999999999999)"),
     "recorders[0].groups[0]: its 999999999999999 events of 999999999999999 minutes last "
     "longer than its 24 hours of recording a day"},
};

const BadRow kRecorderRows[] = {
    {"TargetZero", PlanText(R"("target_days": 0,)"),
     "recorders[0].target_days: must be a whole number from 1 to 36500"},
    {"TargetBeyondACentury", PlanText(R"("target_days": 36501,)"),
     "recorders[0].target_days: must be a whole number from 1 to 36500"},
    {"NoDriveCount", WithDrives(R"("size_tb": 4, "raid": "5")"),
     "recorders[0].drives.count: is missing; it must be a whole number from 1 to 1000"},
    {"TooManyDrives", WithDrives(R"("count": 1001, "size_tb": 4, "raid": "5")"),
     "recorders[0].drives.count: must be a whole number from 1 to 1000"},
    {"DriveTooLarge", WithDrives(R"("count": 4, "size_tb": 1000.5, "raid": "5")"),
     "recorders[0].drives.size_tb: must be a number from 0.001 to 1000"},
    {"DriveOfNothing", WithDrives(R"("count": 4, "size_tb": 0, "raid": "5")"),
     "recorders[0].drives.size_tb: must be a number from 0.001 to 1000"},
    {"UnknownRaid", WithDrives(R"("count": 4, "size_tb": 4, "raid": "50")"),
     "recorders[0].drives.raid: must be one of \"none\", \"0\", \"1\", \"5\", \"6\", \"10\""},
    {"RaidAsNumber", WithDrives(R"("count": 4, "size_tb": 4, "raid": 5)"),
     "recorders[0].drives.raid: must be one of \"none\", \"0\", \"1\", \"5\", \"6\", \"10\""},
    {"SparesLeaveNoDrive", WithDrives(R"("count": 2, "size_tb": 4, "raid": "none", "spares": 2)"),
     "recorders[0].drives.spares: must be a whole number from 0 to 1"},
};

// A layout the drives cannot make names the recorder.
const BadRow kLayoutRows[] = {
    {"MirrorOfThree", WithDrives(R"("count": 3, "size_tb": 4, "raid": "1")"),
     "recorders[0].drives: \"Hall A\" has 3 drives besides its spares, and raid \"1\" takes "
     "exactly 2 drives"},
    {"MirrorOfOneAndASpare", WithDrives(R"("count": 2, "size_tb": 4, "raid": "1", "spares": 1)"),
     "recorders[0].drives: \"Hall A\" has 1 drives besides its spares, and raid \"1\" takes "
     "exactly 2 drives"},
    {"ParityOfTwo", WithDrives(R"("count": 2, "size_tb": 4, "raid": "5")"),
     "recorders[0].drives: \"Hall A\" has 2 drives besides its spares, and raid \"5\" takes 3 "
     "drives or more"},
    {"DoubleParityOfThree", WithDrives(R"("count": 4, "size_tb": 4, "raid": "6", "spares": 1)"),
     "recorders[0].drives: \"Hall A\" has 3 drives besides its spares, and raid \"6\" takes 4 "
     "drives or more"},
    {"MirroredStripesOfFive", WithDrives(R"("count": 5, "size_tb": 4, "raid": "10")"),
     "recorders[0].drives: \"Hall A\" has 5 drives besides its spares, and raid \"10\" takes an "
     "even number of drives, 4 or more"},
    {"MirroredStripesOfTwo", WithDrives(R"("count": 2, "size_tb": 4, "raid": "10")"),
     "recorders[0].drives: \"Hall A\" has 2 drives besides its spares, and raid \"10\" takes an "
     "even number of drives, 4 or more"},
};

class BadPlanTest : public testing::TestWithParam<BadRow> {};

TEST_P(BadPlanTest, OneMessageNamesWhatAndWhere) {
  EXPECT_EQ(Describe(plan::ReadPlan(GetParam().text)), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Syntax, BadPlanTest, testing::ValuesIn(kSyntaxRows), RowName<BadRow>);
INSTANTIATE_TEST_SUITE_P(Format, BadPlanTest, testing::ValuesIn(kFormatRows), RowName<BadRow>);
INSTANTIATE_TEST_SUITE_P(Names, BadPlanTest, testing::ValuesIn(kNameRows), RowName<BadRow>);
INSTANTIATE_TEST_SUITE_P(Structure, BadPlanTest, testing::ValuesIn(kStructureRows),
                         RowName<BadRow>);
INSTANTIATE_TEST_SUITE_P(Groups, BadPlanTest, testing::ValuesIn(kGroupRows), RowName<BadRow>);
INSTANTIATE_TEST_SUITE_P(Recorders, BadPlanTest, testing::ValuesIn(kRecorderRows), RowName<BadRow>);
INSTANTIATE_TEST_SUITE_P(Layouts, BadPlanTest, testing::ValuesIn(kLayoutRows), RowName<BadRow>);

// A message shows a key of the file on one line, and not at any length.
TEST(BadPlan, KeysInMessagesAreShortAndOnOneLine) {
  // A line feed, and the C1 control that starts a terminal's commands.
  const std::string key = "line\\nbreak\\u009b" + std::string(60, 'k');
  const std::string text = "{\"" + key + "\": 1, \"" + key + "\": 2}";

  EXPECT_EQ(Describe(plan::ReadPlan(text)),
            "line?break?" + std::string(28, 'k') + "...: is given twice; give each member once");
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// Version 2.

// A plan of version 2 of one recorder, as PlanText's.
std::string PlanText2(const std::string& recorder, const std::string& group = R"(
      "cameras": 8, "hours": 24, "picture": "30")") {
  std::string text = PlanText(recorder, group);
  text.replace(text.find("\"version\": 1"), 12, "\"version\": 2");
  return text;
}

TEST(ReadPlan, ReadsEveryMemberOfVersion2) {
  const auto read = plan::ReadPlan(PlanText2(
      R"("target_days": 30, "drives": {"count": 4, "size_tb": 4, "raid": "5",
         "reserve_percent": 12.5}, "observed": {"used_gb": 2048.5, "days": 7.25},)",
      R"("cameras": 4, "periods": [
         {"hours": 14, "picture": "full", "events": 10, "minutes": 3, "pre_event_seconds": 5.0,
          "post_event_seconds": 3600},
         {"hours": 10, "measured_kbps": 3072.5}]}, {"cameras": 2, "hours": 6, "picture": "15",
         "events": 1, "minutes": 2, "post_event_seconds": 0)"));

  ASSERT_TRUE(read.ok()) << Describe(read);
  const plan::Plan& plan = *read;
  EXPECT_EQ(plan.version, 2);
  const plan::Recorder& hall = plan.recorders[0];
  EXPECT_EQ(hall.drives->reservePercent, 12.5);
  ASSERT_TRUE(hall.observed);
  EXPECT_EQ(hall.observed->usedGb, 2048.5);
  EXPECT_EQ(hall.observed->days, 7.25);
  const plan::Group& periods = hall.groups[0];
  EXPECT_EQ(periods.cameras, 4);
  ASSERT_EQ(periods.periods.size(), 2u);
  EXPECT_EQ(periods.periods[0].hours, 14);
  const auto& events = *std::get<plan::PictureRecording>(periods.periods[0].recording).events;
  EXPECT_EQ(events.count, 10);
  EXPECT_EQ(events.preSeconds, 5);
  EXPECT_EQ(events.postSeconds, 3600);
  EXPECT_EQ(periods.periods[1].hours, 10);
  EXPECT_EQ(std::get<plan::MeasuredRecording>(periods.periods[1].recording).kbps, 3072.5);
  const auto& plain = *std::get<plan::PictureRecording>(hall.groups[1].recording).events;
  EXPECT_FALSE(plain.preSeconds);
  EXPECT_EQ(plain.postSeconds, 0);  // given, though it changes nothing
  EXPECT_TRUE(hall.groups[1].periods.empty());
}

TEST(ReadPlan, AVersion1FileIsOfVersion1) {
  const auto read = plan::ReadPlan(PlanText(""));

  ASSERT_TRUE(read.ok()) << Describe(read);
  EXPECT_EQ(read->version, 1);
  EXPECT_FALSE(read->recorders[0].observed);
}

TEST(ReadPlan, TakesTheEdgesOfVersion2Ranges) {
  std::string periods;
  for (int i = 0; i < plan::kMostPeriods; ++i)
    periods += std::string(i == 0 ? "" : ", ") + R"({"hours": 3, "picture": "30"})";
  for (const auto& [recorder, group] :
       {std::pair{std::string(R"("drives": {"count": 1, "size_tb": 1, "raid": "0",
                     "reserve_percent": 0}, "observed": {"used_gb": 0.001, "days": 0.01},)"),
                  // An event of the hour's seconds fills it.
                  std::string(R"("cameras": 1, "hours": 1, "picture": "15", "events": 1,
                     "minutes": 0, "pre_event_seconds": 0, "post_event_seconds": 3600)")},
        std::pair{std::string(R"("drives": {"count": 1, "size_tb": 1, "raid": "0",
                     "reserve_percent": 50}, "observed": {"used_gb": 10000000, "days": 36500},)"),
                  std::string(R"("cameras": 12, "periods": [)") + periods + "]"}}) {
    const auto read = plan::ReadPlan(PlanText2(recorder, group));
    EXPECT_TRUE(read.ok()) << Describe(read);
  }
}

const std::string kLaterMember = ": is a member of version 2: the file must say \"version\": 2";

const BadRow kVersion1Rows[] = {
    {"ReserveInVersion1", WithDrives(R"("count": 4, "size_tb": 4, "raid": "5",
      "reserve_percent": 0)"),
     "recorders[0].drives.reserve_percent" + kLaterMember},
    {"PreEventSecondsInVersion1", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": 1, "minutes": 2, "pre_event_seconds": 5)"),
     "recorders[0].groups[0].pre_event_seconds" + kLaterMember},
    {"PostEventSecondsInVersion1", PlanText("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": 1, "minutes": 2, "post_event_seconds": 5)"),
     "recorders[0].groups[0].post_event_seconds" + kLaterMember},
    {"PeriodsInVersion1", PlanText("", R"("cameras": 8, "periods": [{"hours": 2,
      "picture": "30"}])"),
     "recorders[0].groups[0].periods" + kLaterMember},
    {"ObservedInVersion1", PlanText(R"("observed": {"used_gb": 1, "days": 1},)"),
     "recorders[0].observed" + kLaterMember},
};

const std::string kAPeriodsMember = ": goes in each of the group's periods, not beside them";

const BadRow kVersion2Rows[] = {
    {"ReserveAboveHalf", PlanText2(R"("drives": {"count": 4, "size_tb": 4, "raid": "5",
      "reserve_percent": 50.5},)"),
     "recorders[0].drives.reserve_percent: must be a number from 0 to 50"},
    {"ReserveNegative", PlanText2(R"("drives": {"count": 4, "size_tb": 4, "raid": "5",
      "reserve_percent": -1},)"),
     "recorders[0].drives.reserve_percent: must be a number from 0 to 50"},
    {"ReserveAsText", PlanText2(R"("drives": {"count": 4, "size_tb": 4, "raid": "5",
      "reserve_percent": "10"},)"),
     "recorders[0].drives.reserve_percent: must be a number from 0 to 50"},
    {"PreEventSecondsAboveAnHour", PlanText2("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": 1, "minutes": 2, "pre_event_seconds": 3601)"),
     "recorders[0].groups[0].pre_event_seconds: must be a whole number from 0 to 3600"},
    {"PostEventSecondsNegative", PlanText2("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": 1, "minutes": 2, "post_event_seconds": -1)"),
     "recorders[0].groups[0].post_event_seconds: must be a whole number from 0 to 3600"},
    {"EventSecondsWithAFraction", PlanText2("", R"("cameras": 8, "hours": 24, "picture": "30",
      "events": 1, "minutes": 2, "pre_event_seconds": 2.5)"),
     "recorders[0].groups[0].pre_event_seconds: must be a whole number from 0 to 3600"},
    {"EventSecondsWithoutEvents", PlanText2("", R"("cameras": 8, "hours": 24, "picture": "30",
      "post_event_seconds": 5)"),
     "recorders[0].groups[0].post_event_seconds: goes with events and minutes"},
    {"EventSecondsWithARate", PlanText2("", R"("cameras": 8, "hours": 24,
      "measured_kbps": 2048, "pre_event_seconds": 5)"),
     "recorders[0].groups[0].pre_event_seconds: goes with a picture size, not with "
     "measured_kbps"},
    {"EventsWithSecondsLongerThanTheHours", PlanText2("", R"("cameras": 8, "hours": 1,
      "picture": "30", "events": 30, "minutes": 1, "pre_event_seconds": 30,
      "post_event_seconds": 61)"),
     "recorders[0].groups[0]: its 30 events of 1 minutes, with 30 seconds before and 61 after "
     "each, last longer than its 1 hours of recording a day"},
    {"PeriodsEmpty", PlanText2("", R"("cameras": 8, "periods": [])"),
     "recorders[0].groups[0].periods: must be a list of 1 to 8 periods"},
    {"PeriodsNotAList", PlanText2("", R"("cameras": 8, "periods": {"hours": 2})"),
     "recorders[0].groups[0].periods: must be a list of 1 to 8 periods"},
    {"NinePeriods",
     PlanText2(
         "", R"("cameras": 8, "periods": [)" +
                 [] {
                   std::string periods;
                   for (int i = 0; i < 9; ++i) periods += R"({"hours": 1, "picture": "30"},)";
                   return periods.substr(0, periods.size() - 1);
                 }() +
                 "]"),
     "recorders[0].groups[0].periods: must be a list of 1 to 8 periods"},
    {"PeriodNotAnObject", PlanText2("", R"("cameras": 8, "periods": [4])"),
     "recorders[0].groups[0].periods[0]: must be an object"},
    {"PeriodWithoutHours", PlanText2("", R"("cameras": 8, "periods": [{"picture": "30"}])"),
     "recorders[0].groups[0].periods[0].hours: is missing; it must be a whole number from 1 to "
     "24"},
    {"PeriodOfNoHours", PlanText2("", R"("cameras": 8, "periods": [{"hours": 2,
      "picture": "30"}, {"hours": 0, "picture": "30"}])"),
     "recorders[0].groups[0].periods[1].hours: must be a whole number from 1 to 24"},
    {"PeriodWithoutPicture", PlanText2("", R"("cameras": 8, "periods": [{"hours": 2,
      "motion": 20}])"),
     "recorders[0].groups[0].periods[0].picture: is missing; it must be one of \"full\", \"15\", "
     "\"20\", \"30\", \"35\", \"huge\""},
    {"PeriodMeasuredWithMotion", PlanText2("", R"("cameras": 8, "periods": [{"hours": 2,
      "measured_kbps": 512, "motion": 20}])"),
     "recorders[0].groups[0].periods[0].motion: goes with a picture size, not with "
     "measured_kbps"},
    {"PeriodsLongerThanADay", PlanText2("", R"("cameras": 8, "periods": [{"hours": 20,
      "picture": "30"}, {"hours": 5, "measured_kbps": 512}])"),
     "recorders[0].groups[0].periods: hold 25 hours in all, more than the 24 of a day"},
    {"HoursBesidePeriods", PlanText2("", R"("cameras": 8, "hours": 24, "periods": [{"hours": 2,
      "picture": "30"}])"),
     "recorders[0].groups[0].hours" + kAPeriodsMember},
    {"PictureBesidePeriods", PlanText2("", R"("cameras": 8, "picture": "30",
      "periods": [{"hours": 2, "picture": "30"}])"),
     "recorders[0].groups[0].picture" + kAPeriodsMember},
    {"RateBesidePeriods", PlanText2("", R"("cameras": 8, "measured_kbps": 512,
      "periods": [{"hours": 2, "picture": "30"}])"),
     "recorders[0].groups[0].measured_kbps" + kAPeriodsMember},
    {"EventsOfAPeriodLongerThanItsHours", PlanText2("", R"("cameras": 8, "periods": [
      {"hours": 20, "picture": "30"},
      {"hours": 2, "picture": "30", "events": 121, "minutes": 1}])"),
     "recorders[0].groups[0].periods[1]: its 121 events of 1 minutes last longer than its 2 "
     "hours of recording a day"},
    {"PeriodCamerasBeyondTheModel", PlanText2("", R"("cameras": 13, "periods": [{"hours": 2,
      "picture": "30"}])"),
     "recorders[0].groups[0].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"ObservedNotAnObject", PlanText2(R"("observed": 12,)"),
     "recorders[0].observed: must be an object with used_gb and days"},
    {"ObservedWithoutDays", PlanText2(R"("observed": {"used_gb": 12},)"),
     "recorders[0].observed.days: is missing; it must be a number from 0.01 to 36500"},
    {"ObservedNothingInUse", PlanText2(R"("observed": {"used_gb": 0, "days": 1},)"),
     "recorders[0].observed.used_gb: must be a number from 0.001 to 10000000"},
    {"ObservedBeyondTheLargest", PlanText2(R"("observed": {"used_gb": 1e8, "days": 1},)"),
     "recorders[0].observed.used_gb: must be a number from 0.001 to 10000000"},
    {"ObservedDaysBeyondACentury", PlanText2(R"("observed": {"used_gb": 1, "days": 36501},)"),
     "recorders[0].observed.days: must be a number from 0.01 to 36500"},
    {"ObservedDaysTooFew", PlanText2(R"("observed": {"used_gb": 1, "days": 0.005},)"),
     "recorders[0].observed.days: must be a number from 0.01 to 36500"},
};

INSTANTIATE_TEST_SUITE_P(Version1, BadPlanTest, testing::ValuesIn(kVersion1Rows), RowName<BadRow>);
INSTANTIATE_TEST_SUITE_P(Version2, BadPlanTest, testing::ValuesIn(kVersion2Rows), RowName<BadRow>);

}  // namespace
