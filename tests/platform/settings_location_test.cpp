#include "platform/settings_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/environment.h"
#include "support/named_rows.h"
#include "support/other_user.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using platform::ChooseSettingsLocation;
using platform::FileToRead;
using platform::PerUserSettingsFile;
using platform::SettingsLocation;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// ---------------------------------------------------------------------------
// The user's own file, from the environment.

struct PerUserRow {
  const char* name;
  std::optional<std::string> xdgConfigHome;  // nothing: unset
  std::optional<std::string> home;
  std::optional<std::string> file;
};

const PerUserRow kPerUserRows[] = {
    {"ConfigHomeTaken", "/cfg", "/home/u", "/cfg/vardex/Vardex.ini"},
    {"ConfigHomeWithoutHome", "/cfg", std::nullopt, "/cfg/vardex/Vardex.ini"},
    {"HomeWithoutConfigHome", std::nullopt, "/home/u", "/home/u/.config/vardex/Vardex.ini"},
    {"EmptyConfigHomeIgnored", "", "/home/u", "/home/u/.config/vardex/Vardex.ini"},
    {"RelativeConfigHomeIgnored", "cfg", "/home/u", "/home/u/.config/vardex/Vardex.ini"},
    {"RelativeHomeGivesNothing", std::nullopt, "home/u", std::nullopt},
    {"EmptyHomeGivesNothing", "", "", std::nullopt},
    {"NeitherGivesNothing", std::nullopt, std::nullopt, std::nullopt},
};

class PerUserSettingsTest : public testing::TestWithParam<PerUserRow> {};

TEST_P(PerUserSettingsTest, FollowsTheXdgRules) {
  const PerUserRow& row = GetParam();
  const ScopedEnvironment config("XDG_CONFIG_HOME", row.xdgConfigHome);
  const ScopedEnvironment home("HOME", row.home);

  const std::optional<fs::path> file = PerUserSettingsFile("Vardex.ini");

  EXPECT_EQ(file, row.file ? std::optional<fs::path>(*row.file) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Environments, PerUserSettingsTest, testing::ValuesIn(kPerUserRows),
                         RowName<PerUserRow>);

// ---------------------------------------------------------------------------
// The system-wide files, from the environment.

struct SystemWideRow {
  const char* name;
  std::optional<std::string> xdgConfigDirs;  // nothing: unset
  std::vector<std::string> files;
};

const SystemWideRow kSystemWideRows[] = {
    {"UnsetGivesEtcXdg", std::nullopt, {"/etc/xdg/vardex/Vardex.ini"}},
    {"EmptyGivesEtcXdg", "", {"/etc/xdg/vardex/Vardex.ini"}},
    {"OneFolder", "/opt/cfg", {"/opt/cfg/vardex/Vardex.ini"}},
    {"InTheOrderGiven", "/a:/b", {"/a/vardex/Vardex.ini", "/b/vardex/Vardex.ini"}},
    {"RelativeAndEmptyIgnored", "cfg::/b:", {"/b/vardex/Vardex.ini"}},
    {"OnlyRelativeGivesEtcXdg", "cfg", {"/etc/xdg/vardex/Vardex.ini"}},
};

class SystemSettingsTest : public testing::TestWithParam<SystemWideRow> {};

TEST_P(SystemSettingsTest, FollowsTheXdgRules) {
  const SystemWideRow& row = GetParam();
  const ScopedEnvironment dirs("XDG_CONFIG_DIRS", row.xdgConfigDirs);

  const std::vector<fs::path> files = platform::SystemSettingsFiles("Vardex.ini");

  EXPECT_EQ(files, std::vector<fs::path>(row.files.begin(), row.files.end()));
}

INSTANTIATE_TEST_SUITE_P(Environments, SystemSettingsTest, testing::ValuesIn(kSystemWideRows),
                         RowName<SystemWideRow>);

// The marker of the install rules, and only a file of that name, makes a
// folder an installed one.
TEST(InstalledFolder, IsTheOneWithTheInstallRulesMarker) {
  const TempDir dir;
  EXPECT_FALSE(platform::IsInstalledFolder(dir.path()));
  fs::create_directory(dir / platform::kInstalledMarker);
  EXPECT_FALSE(platform::IsInstalledFolder(dir.path()));
  fs::remove(dir / platform::kInstalledMarker);
  WriteBytes(dir / platform::kInstalledMarker, "");
  EXPECT_TRUE(platform::IsInstalledFolder(dir.path()));
}

// ---------------------------------------------------------------------------
// Beside the program where its folder can take the file and the copy is
// not installed, else the user's own.

constexpr fs::perms Mode(unsigned bits) { return static_cast<fs::perms>(bits); }

enum class Chosen { kBeside, kUsersOwn, kNone };

struct ChooseRow {
  const char* name;
  fs::perms folder;
  std::optional<fs::perms> file;  // Vardex.ini beside the program; nothing: none
  bool userHasFolder;
  // Run as a user other than the owner of the program's folder, as a user
  // runs an installed copy.
  bool asOtherUser;
  bool installed;
  Chosen chosen;
};

const ChooseRow kChooseRows[] = {
    {"OwnFolder", Mode(0755), std::nullopt, true, false, false, Chosen::kBeside},
    {"OwnFolderAndFile", Mode(0755), Mode(0644), true, false, false, Chosen::kBeside},
    {"FileMadeReadOnly", Mode(0755), Mode(0444), true, false, false, Chosen::kUsersOwn},
    {"FileMadeReadOnlyButNoUserFolder", Mode(0755), Mode(0444), false, false, false,
     Chosen::kBeside},
    {"OthersFolder", Mode(0755), std::nullopt, true, true, false, Chosen::kUsersOwn},
    {"OthersFolderWithFile", Mode(0755), Mode(0644), true, true, false, Chosen::kUsersOwn},
    {"OthersFolderWithFileOpenToAll", Mode(0755), Mode(0666), true, true, false, Chosen::kUsersOwn},
    {"OpenFolderWithOthersFile", Mode(0777), Mode(0644), true, true, false, Chosen::kUsersOwn},
    {"OpenFolderWithFileOpenToAll", Mode(0777), Mode(0666), true, true, false, Chosen::kBeside},
    {"OpenFolderWithoutFile", Mode(0777), std::nullopt, true, true, false, Chosen::kBeside},
    // As root runs the copy of a package, whose folder he may write.
    {"InstalledFolderOfTheRunner", Mode(0755), std::nullopt, true, false, true, Chosen::kUsersOwn},
    {"InstalledFolderOfTheRunnerWithFile", Mode(0755), Mode(0644), true, false, true,
     Chosen::kUsersOwn},
    {"InstalledFolderOfOthers", Mode(0755), Mode(0644), true, true, true, Chosen::kUsersOwn},
    {"InstalledFolderOpenToAll", Mode(0777), Mode(0666), true, true, true, Chosen::kUsersOwn},
    {"InstalledFolderButNoUserFolder", Mode(0755), Mode(0644), false, false, true, Chosen::kNone},
};

class ChooseSettingsTest : public testing::TestWithParam<ChooseRow> {};

TEST_P(ChooseSettingsTest, BesideProgramWhereItsFolderTakesTheFile) {
  const ChooseRow& row = GetParam();
  if (row.asOtherUser && !CanBecomeOtherUser())
    GTEST_SKIP() << "needs root to run as the user of an installed copy";
  const TempDir dir;
  const fs::path folder = dir / "program";
  const fs::path beside = folder / "Vardex.ini";
  const fs::path own = dir / "home" / "vardex" / "Vardex.ini";
  fs::create_directory(folder);
  if (row.file) {
    WriteBytes(beside, "[Languages]\nLanguageID=DE\n");
    fs::permissions(beside, *row.file);
  }
  fs::permissions(folder, row.folder);
  const std::optional<fs::path> perUser = row.userHasFolder ? std::optional(own) : std::nullopt;
  const std::optional<fs::path> standIn = row.file ? std::optional(beside) : std::nullopt;
  const auto choose = [&] {
    const SettingsLocation location =
        ChooseSettingsLocation({beside, row.installed, perUser, {dir / "none" / "Vardex.ini"}});
    if (location.file == beside && !location.defaults && !location.usersOwn)
      return static_cast<int>(Chosen::kBeside);
    if (location.file == own && location.defaults == standIn && location.usersOwn)
      return static_cast<int>(Chosen::kUsersOwn);
    if (!location.file && location.defaults == standIn) return static_cast<int>(Chosen::kNone);
    return -2;
  };

  EXPECT_EQ(row.asOtherUser ? AsOtherUser(choose) : choose(), static_cast<int>(row.chosen));
}

INSTANTIATE_TEST_SUITE_P(Folders, ChooseSettingsTest, testing::ValuesIn(kChooseRows),
                         RowName<ChooseRow>);

// Which file stands in for the user's own: for an installed copy the
// administrator's system-wide file first, the most important of the list
// first; for any other the file beside the program first. A folder in the
// place of a file stands in for nothing.
struct StandInRow {
  const char* name;
  bool installed;
  std::vector<std::string> present;  // of "first", "second", "beside"; "folder:" a folder
  std::optional<std::string> standIn;
};

const StandInRow kStandInRows[] = {
    {"InstalledTakesTheFirstSystemFile", true, {"first", "second", "beside"}, "first"},
    {"InstalledTakesTheNextSystemFile", true, {"second", "beside"}, "second"},
    {"InstalledFallsBackToTheFileBeside", true, {"beside"}, "beside"},
    {"InstalledSkipsAFolder", true, {"folder:first", "second"}, "second"},
    {"InstalledWithNone", true, {}, std::nullopt},
    {"PortableTakesItsOwnFileFirst", false, {"first", "beside"}, "beside"},
    {"PortableFallsBackToTheSystemFile", false, {"second", "folder:beside"}, "second"},
};

class StandInTest : public testing::TestWithParam<StandInRow> {};

TEST_P(StandInTest, TakesTheFirstRegularFileInItsOrder) {
  const StandInRow& row = GetParam();
  const TempDir dir;
  fs::create_directories(dir / "program");
  for (std::string name : row.present) {
    const bool folder = name.starts_with("folder:");
    if (folder) name.erase(0, 7);
    fs::create_directories(dir / name);
    if (folder)
      fs::create_directory(dir / name / "Vardex.ini");
    else
      WriteBytes(dir / name / "Vardex.ini", "");
  }
  // Beside a copy that is not installed, a file made read-only: the runner
  // may not replace it, so his own file is chosen.
  const fs::path beside = dir / "beside" / "Vardex.ini";
  if (fs::exists(beside)) fs::permissions(beside, Mode(0444));

  const std::optional<fs::path> standIn =
      ChooseSettingsLocation({beside,
                              row.installed,
                              dir / "home" / "Vardex.ini",
                              {dir / "first" / "Vardex.ini", dir / "second" / "Vardex.ini"}})
          .defaults;

  EXPECT_EQ(standIn, row.standIn ? std::optional(dir / *row.standIn / "Vardex.ini") : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Files, StandInTest, testing::ValuesIn(kStandInRows), RowName<StandInRow>);

// ---------------------------------------------------------------------------
// The file beside the program stands in until the user has his own.

struct ReadRow {
  const char* name;
  bool ownExists;
  bool withDefaults;
  const char* read;
};

const ReadRow kReadRows[] = {
    {"OwnFileOnceItExists", true, true, "own.ini"},
    {"DefaultsWhileOwnIsMissing", false, true, "defaults.ini"},
    {"OwnFileWithoutDefaults", false, false, "own.ini"},
};

class FileToReadTest : public testing::TestWithParam<ReadRow> {};

TEST_P(FileToReadTest, TakesDefaultsOnlyWhileTheFileIsMissing) {
  const ReadRow& row = GetParam();
  const TempDir dir;
  WriteBytes(dir / "defaults.ini", "");
  if (row.ownExists) WriteBytes(dir / "own.ini", "");
  const SettingsLocation location{
      dir / "own.ini", row.withDefaults ? std::optional(dir / "defaults.ini") : std::nullopt, true};

  EXPECT_EQ(FileToRead(location), dir / row.read);
}

INSTANTIATE_TEST_SUITE_P(Files, FileToReadTest, testing::ValuesIn(kReadRows), RowName<ReadRow>);

}  // namespace
