/*
 * Checks that a plan keeps its content on the way from JSON text to plan::Plan and back, and that
 * OpenPlan and SavePlan handle unusual paths. Two sample texts, one of version 1 and one of
 * version 2, mix known members with extra ones; many tests read one, change the plan in memory,
 * write it and compare the result as a JSON document. Table-driven tests take a row whose function
 * changes the plan or prepares a path, while the test body holds the checks. The file tests work
 * in a temporary directory and compare saved bytes with the text WritePlan gives.
 */
#include "plan/plan_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "plan/plan_builders.h"
#include "plan/plan_calc.h"
#include "plan/plan_limits.h"
#include "plan/plan_reader.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using Json = nlohmann::ordered_json;

// A text that does not read marks the test as failed with the reader's own message and yields an
// empty plan. ADD_FAILURE is used because the ASSERT macros cannot return from a function that has
// a value to give back.
plan::Plan Read(const std::string& text) {
  auto read = plan::ReadPlan(text);
  if (!read) {
    ADD_FAILURE() << plan::Describe(read.error());
    return {};
  }
  return *std::move(read);
}

// Both texts as documents, members in order: equal only when every member
// stands in the same place.
void ExpectSameDocument(const std::string& written, const std::string& expected) {
  // Parsing drops white space, and numbers compare by value, so 4096 and 4096.0 count as equal.
  // The written text is streamed so that a failure shows it whole.
  EXPECT_EQ(Json::parse(written), Json::parse(expected)) << written;
}

// Members of later versions at every level, among the known ones; a known
// member (spares) after them.
const std::string kWithMembersOfLaterVersions = R"({
  "x-site": {"address": ["Dock 4", 12], "open": true},
  "format": "vardex-plan", "version": 1, "name": "Warehouse",
  "recorders": [
    {"comment": null, "name": "Hall A", "model": "RX-D", "target_days": 30,
     "groups": [{"cameras": 8, "label": "north", "hours": 24, "picture": "30", "motion": 40},
                {"cameras": 2, "hours": 12, "measured_kbps": 1536.5, "codec": "H.265"}],
     "drives": {"count": 4, "bay": [1, 2, 3, 4], "size_tb": 4, "raid": "5", "spares": 0},
     "mounted": "rack 2"},
    {"name": "Gate", "model": "RX-A",
     "groups": [{"cameras": 1, "hours": 8, "picture": "full", "events": 20, "minutes": 3}]}],
  "z-last": 1.5e300
})";

TEST(WritePlan, OpenAndSaveKeepsEveryMemberInItsPlace) {
  ExpectSameDocument(plan::WritePlan(Read(kWithMembersOfLaterVersions)),
                     kWithMembersOfLaterVersions);
}

// Stricter than comparing documents: the second write must match the first byte for byte, so
// opening and saving again settles at once. The daily total shows that the numbers behind the text
// survived too.
TEST(WritePlan, ReadsBackAsTheSamePlan) {
  const plan::Plan first = Read(kWithMembersOfLaterVersions);
  const std::string written = plan::WritePlan(first);
  const std::string again = plan::WritePlan(Read(written));

  EXPECT_EQ(again, written);
  EXPECT_EQ(plan::CalculatePlan(Read(written)).totals.kbPerDay,
            plan::CalculatePlan(first).totals.kbPerDay);
}

// Known members that no longer apply vanish, new ones go to the end of their object, and extra
// members such as "label", "codec" and "mounted" stay where they were.
TEST(WritePlan, ChangesReplaceOnlyWhatTheyChange) {
  plan::Plan plan = Read(kWithMembersOfLaterVersions);
  plan::Recorder& hall = plan.recorders[0];
  hall.targetDays.reset();
  // Takes the whole "drives" object out of the file, with its extra member "bay".
  hall.drives.reset();
  // Going from picture to measured removes "picture" and "motion" and adds "measured_kbps" after
  // "hours".
  hall.groups[0].recording = plan::MeasuredRecording{4096};
  // The opposite change: "measured_kbps" goes from between "hours" and "codec", and "picture" and
  // "motion" come after "codec". The empty last field means no events, so neither "events" nor
  // "minutes" is written.
  hall.groups[1].recording = plan::PictureRecording{FindPictureSizeByKey("15"), 20, {}};
  // Gate had no drives in the text, so the new object is expected after "groups", the last member
  // it had.
  plan.recorders[1].drives = plan_builders::DrivesOf(2, 2.5, plan::Raid::k1, 0);
  plan.recorders.push_back(
      plan_builders::RecorderOf("RX-B", {plan_builders::PictureGroup(6, 24, "20")}));

  ExpectSameDocument(plan::WritePlan(plan), R"({
  "x-site": {"address": ["Dock 4", 12], "open": true},
  "format": "vardex-plan", "version": 1, "name": "Warehouse",
  "recorders": [
    {"comment": null, "name": "Hall A", "model": "RX-D",
     "groups": [{"cameras": 8, "label": "north", "hours": 24, "measured_kbps": 4096},
                {"cameras": 2, "hours": 12, "codec": "H.265", "picture": "15", "motion": 20}],
     "mounted": "rack 2"},
    {"name": "Gate", "model": "RX-A",
     "groups": [{"cameras": 1, "hours": 8, "picture": "full", "events": 20, "minutes": 3}],
     "drives": {"count": 2, "size_tb": 2.5, "raid": "1", "spares": 0}},
    {"name": "Recorder", "model": "RX-B",
     "groups": [{"cameras": 6, "hours": 24, "picture": "20"}]}],
  "z-last": 1.5e300
})");
}

TEST(WritePlan, LevelsWithoutMembersAreNewObjects) {
  // A plan built in code, with no file behind it: the writer has to make the objects itself, in
  // its own order of members, and add "format" and "version".
  plan::Plan plan{"Shop", {}, plan::FileMembers()};
  plan.recorders.push_back(
      plan_builders::RecorderOf("RX-A", {plan_builders::MeasuredGroup(1, 8, 512)},
                                plan_builders::DrivesOf(1, 1, plan::Raid::kNone)));
  // Default FileMembers at the recorder, group and drives levels, whatever the builders set, so
  // that nothing read from a file can take part in the output.
  plan.recorders[0].members = plan::FileMembers();
  plan.recorders[0].groups[0].members = plan::FileMembers();
  plan.recorders[0].drives->members = plan::FileMembers();

  ExpectSameDocument(plan::WritePlan(plan), R"({"format": "vardex-plan", "version": 1,
    "name": "Shop", "recorders": [{"name": "Recorder", "model": "RX-A",
    "groups": [{"cameras": 1, "hours": 8, "measured_kbps": 512}],
    "drives": {"count": 1, "size_tb": 1, "raid": "none", "spares": 0}}]})");
}

TEST(WritePlan, SparesNotGivenAreWrittenAsNone) {
  const std::string text = R"({"format": "vardex-plan", "version": 1, "name": "W",
    "recorders": [{"name": "A", "model": "RX-A", "groups": [{"cameras": 1, "hours": 1,
    "picture": "full"}], "drives": {"count": 1, "size_tb": 1, "raid": "none"}}]})";

  const Json written = Json::parse(plan::WritePlan(Read(text)));

  EXPECT_EQ(written["recorders"][0]["drives"]["spares"], 0);
}

// Byte 0xFF can never occur in UTF-8. The JSON library throws on such a byte by default when it
// writes, so this holds the writer to replacing it instead of losing the save.
TEST(WritePlan, NamesStayUtf8AndBadBytesDoNotStopTheWrite) {
  plan::Plan plan = Read(kWithMembersOfLaterVersions);
  plan.name = "Lagerhalle Süd";
  plan.recorders[0].name = "Tor \xFF";

  const std::string written = plan::WritePlan(plan);

  EXPECT_NE(written.find("\"Lagerhalle Süd\""), std::string::npos);
  // EF BF BD is U+FFFD, the replacement character, standing in for the single bad byte.
  EXPECT_NE(written.find("\"Tor \xEF\xBF\xBD\""), std::string::npos);
}

// ---------------------------------------------------------------------------
// Version 2: its members kept where they stand, and the version the plan
// needs written.

// Every member of version 2, with members of other tools at every level,
// the new ones among them.
const std::string kVersion2WithOtherMembers = R"({
  "format": "vardex-plan", "version": 2, "name": "Depot", "x-site": 1,
  "recorders": [
    {"name": "Hall A", "model": "RX-D", "target_days": 30, "rack": "2",
     "observed": {"read_on": "2024-05-02", "used_gb": 3000, "days": 12.5},
     "groups": [{"cameras": 4, "label": "doors", "hours": 12, "picture": "full", "events": 20,
                 "minutes": 3, "post_event_seconds": 60, "pre_event_seconds": 30},
                {"periods": [{"name": "day", "hours": 14, "measured_kbps": 1024.5},
                             {"hours": 10, "picture": "30", "motion": 20, "lux": [1, 2]}],
                 "cameras": 6}],
     "drives": {"count": 4, "size_tb": 4, "reserve_percent": 7.5, "raid": "5", "spares": 0,
                "vendor": "Acme"}}]
})";

// The sample puts known members in unusual places, such as "periods" before "cameras" and
// "reserve_percent" before "raid", so a writer using a fixed order would fail here.
TEST(WritePlan, Version2KeepsEveryMemberInItsPlace) {
  const std::string written = plan::WritePlan(Read(kVersion2WithOtherMembers));

  ExpectSameDocument(written, kVersion2WithOtherMembers);
  EXPECT_EQ(plan::WritePlan(Read(written)), written);
}

// The members of version 2 that a plan uses, each alone, make its file one
// of version 2, also where they change no answer.
struct VersionRow {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores, and must be unique in the table.
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing; what they need
  // comes in through the plan.
  void (*change)(plan::Plan& plan);
  // Expected both in the written text and from VersionNeeded.
  int version;
};

// The changes start from the version 1 sample and rely on its shape: recorder 0 has drives, and
// the first group of recorder 1 records pictures with events. Setting a value of 0 still counts as
// using the member, as the reserve and the seconds before events show.
const VersionRow kVersionRows[] = {
    {"NoneOfThem", [](plan::Plan&) {}, 1},
    {"ReserveOfNone", [](plan::Plan& plan) { plan.recorders[0].drives->reservePercent = 0; }, 2},
    {"SecondsBeforeEvents",
     [](plan::Plan& plan) {
       std::get<plan::PictureRecording>(plan.recorders[1].groups[0].recording).events->preSeconds =
           0;
     },
     2},
    {"SecondsAfterEvents",
     [](plan::Plan& plan) {
       std::get<plan::PictureRecording>(plan.recorders[1].groups[0].recording).events->postSeconds =
           10;
     },
     2},
    {"Periods",
     [](plan::Plan& plan) {
       plan.recorders[1].groups[0].periods.push_back({8, plan::MeasuredRecording{512}});
     },
     2},
    {"Observed",
     [](plan::Plan& plan) {
       plan.recorders[1].observed = plan::Observed{1, 1};
     },
     2},
    // Version 2 said, none used: older copies open the file again.
    {"SaidButNotUsed", [](plan::Plan& plan) { plan.version = 2; }, 1},
};

class VersionWritten : public testing::TestWithParam<VersionRow> {};

// The version must follow from the plan's content and not from the version it carries, and the
// result must be a text the reader accepts.
TEST_P(VersionWritten, IsTheOneThePlanNeeds) {
  plan::Plan plan = Read(kWithMembersOfLaterVersions);
  GetParam().change(plan);

  const std::string written = plan::WritePlan(plan);

  EXPECT_EQ(Json::parse(written)["version"], GetParam().version);
  EXPECT_EQ(plan::VersionNeeded(plan), GetParam().version);
  ASSERT_TRUE(plan::ReadPlan(written).ok());
}

INSTANTIATE_TEST_SUITE_P(Members, VersionWritten, testing::ValuesIn(kVersionRows),
                         RowName<VersionRow>);

TEST(WritePlan, AGroupOfPeriodsAndAGroupOfOneWayTakeEachOthersPlace) {
  plan::Plan plan = Read(kVersion2WithOtherMembers);
  std::vector<plan::Group>& groups = plan.recorders[0].groups;
  // Group 0 had no periods and now gets two; group 1 is left with none. The extra members "name"
  // and "lux" travel with their periods.
  std::swap(groups[0].periods, groups[1].periods);
  // Without periods, group 1 needs hours and a recording of its own; its text gave these only
  // inside the periods.
  groups[1].hours = 8;
  groups[1].recording = plan::MeasuredRecording{256};

  const Json written = Json::parse(plan::WritePlan(plan));

  // Group 0 loses "hours", "picture" and the event members, since its periods now say these, but
  // keeps "cameras" and "label".
  EXPECT_EQ(written["recorders"][0]["groups"], Json::parse(R"([
    {"cameras": 4, "label": "doors",
     "periods": [{"name": "day", "hours": 14, "measured_kbps": 1024.5},
                 {"hours": 10, "picture": "30", "motion": 20, "lux": [1, 2]}]},
    {"cameras": 6, "hours": 8, "measured_kbps": 256}])"));
}

// ---------------------------------------------------------------------------
// Opening and saving files.

// Modes and symbolic links are POSIX's.
#ifndef _WIN32
TEST(SavePlan, ReplacesTheFileKeepingItsModeAndLink) {
  const TempDir dir;
  WriteBytes(dir / "site.json", kWithMembersOfLaterVersions);
  // Read and write for the owner alone is narrower than what a new file usually gets, so a save
  // that forgot to carry the mode over would show.
  fs::permissions(dir / "site.json", fs::perms::owner_read | fs::perms::owner_write);
  // The target is relative, so it is resolved from the folder the link stands in.
  fs::create_symlink("site.json", dir / "link.json");
  plan::Plan plan = Read(kWithMembersOfLaterVersions);
  plan.name = "Renamed";

  // Saved through the link: the link must remain one, and the new text must land in site.json.
  ASSERT_EQ(plan::SavePlan(dir / "link.json", plan), platform::WriteFailure::kNone);

  EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
  EXPECT_EQ(ReadBytes(dir / "site.json"), plan::WritePlan(plan));
  EXPECT_EQ(fs::status(dir / "site.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // Only site.json and link.json may remain, so a helper file left behind by the save would be
  // noticed.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}
#endif

TEST(SavePlan, MakesANewFile) {
  const TempDir dir;
  const plan::Plan plan = Read(kWithMembersOfLaterVersions);

  ASSERT_EQ(plan::SavePlan(dir / "new.json", plan), platform::WriteFailure::kNone);

  EXPECT_EQ(ReadBytes(dir / "new.json"), plan::WritePlan(plan));
}

struct RefusedSaveRow {
  const char* name;
  void (*make)(const fs::path& folder);  // makes folder / "site.json"
};

const RefusedSaveRow kRefusedSaveRows[] = {
    {"Folder", [](const fs::path& folder) { fs::create_directory(folder / "site.json"); }},
    {"HardLink",
     [](const fs::path& folder) {
       WriteBytes(folder / "site.json", "{}");
       fs::create_hard_link(folder / "site.json", folder / "backup.json");
     }},
#ifndef _WIN32
    {"Fifo", [](const fs::path& folder) { MakeFifo(folder / "site.json"); }},
#endif
};

class RefusedSaveTest : public testing::TestWithParam<RefusedSaveRow> {};

TEST_P(RefusedSaveTest, ChangesNothing) {
  const TempDir dir;
  GetParam().make(dir.path());
  // Noted before the save, because only a regular file has bytes to compare afterwards; reading a
  // FIFO could block.
  const bool wasFile = fs::is_regular_file(dir / "site.json");
  // Opening a FIFO can wait forever for its other end, so the watchdog is set up before the save.
  const Watchdog watchdog;

  // Any failure will do; the test does not fix which one is reported.
  EXPECT_NE(plan::SavePlan(dir / "site.json", Read(kWithMembersOfLaterVersions)),
            platform::WriteFailure::kNone);

  if (wasFile) {
    // "{}" is what the HardLink row wrote, the one row that makes a regular file.
    EXPECT_EQ(ReadBytes(dir / "site.json"), "{}");
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedSaveTest, testing::ValuesIn(kRefusedSaveRows),
                         RowName<RefusedSaveRow>);

TEST(OpenPlan, ReadsTheFile) {
  const TempDir dir;
  WriteBytes(dir / "site.json", kWithMembersOfLaterVersions);

  const auto opened = plan::OpenPlan(dir / "site.json");

  ASSERT_TRUE(opened.ok());
  EXPECT_EQ((*opened).name, "Warehouse");
}

struct UnreadRow {
  const char* name;
  // Takes the path to fill itself, unlike the folder the refused saves get.
  void (*make)(const fs::path& path);
  // Compared with the whole of what Describe gives, so a change of wording there has to be made
  // here too.
  std::string message;
};

// The device row links to /dev/zero, which never ends, so it has to be turned down before reading
// to the end. The last row is one byte over the limit, 1048577 spaces, and must be refused for its
// size and not for being no JSON.
const UnreadRow kUnreadRows[] = {
    {"Missing", [](const fs::path&) {}, "there is no such file"},
    {"Folder", [](const fs::path& path) { fs::create_directory(path); }, "is a folder, not a plan"},
#ifndef _WIN32
    {"Fifo", [](const fs::path& path) { MakeFifo(path); }, "is no regular file"},
    {"Device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
     "is no regular file"},
#endif
    {"LargerThanAnyPlan",
     [](const fs::path& path) { WriteBytes(path, std::string(plan::kMostFileBytes + 1, ' ')); },
     "is larger than 1048576 bytes, which no plan is"},
};

class UnreadPlanTest : public testing::TestWithParam<UnreadRow> {};

TEST_P(UnreadPlanTest, SaysWhy) {
  const TempDir dir;
  GetParam().make(dir / "site.json");
  const Watchdog watchdog;

  const auto opened = plan::OpenPlan(dir / "site.json");

  ASSERT_FALSE(opened);
  EXPECT_EQ(plan::Describe(opened.error()), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadPlanTest, testing::ValuesIn(kUnreadRows), RowName<UnreadRow>);

// The other side of the limit: a file of exactly kMostFileBytes still opens.
TEST(OpenPlan, ReadsAPlanOfTheLargestSize) {
  const TempDir dir;
  std::string text = kWithMembersOfLaterVersions;
  // Pads the sample with spaces up to the limit; JSON allows white space after the document, so
  // the plan stays valid.
  text.resize(plan::kMostFileBytes, ' ');
  WriteBytes(dir / "site.json", text);

  EXPECT_TRUE(plan::OpenPlan(dir / "site.json").ok());
}

}  // namespace
