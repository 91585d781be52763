#include "platform/settings_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
// Beside the program where its folder can take the file, else the user's own.

constexpr fs::perms Mode(unsigned bits) { return static_cast<fs::perms>(bits); }

struct ChooseRow {
  const char* name;
  fs::perms folder;
  std::optional<fs::perms> file;  // Vardex.ini beside the program; nothing: none
  bool userHasFolder;
  // Run as a user other than the owner of the program's folder, as a user
  // runs an installed copy.
  bool asOtherUser;
  bool perUser;
};

const ChooseRow kChooseRows[] = {
    {"OwnFolder", Mode(0755), std::nullopt, true, false, false},
    {"OwnFolderAndFile", Mode(0755), Mode(0644), true, false, false},
    {"FileMadeReadOnly", Mode(0755), Mode(0444), true, false, true},
    {"FileMadeReadOnlyButNoUserFolder", Mode(0755), Mode(0444), false, false, false},
    {"InstalledFolder", Mode(0755), std::nullopt, true, true, true},
    {"InstalledFolderWithFile", Mode(0755), Mode(0644), true, true, true},
    {"InstalledFolderWithFileOpenToAll", Mode(0755), Mode(0666), true, true, true},
    {"OpenFolderWithOthersFile", Mode(0777), Mode(0644), true, true, true},
    {"OpenFolderWithFileOpenToAll", Mode(0777), Mode(0666), true, true, false},
    {"OpenFolderWithoutFile", Mode(0777), std::nullopt, true, true, false},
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
  const auto choose = [&] {
    const SettingsLocation location = ChooseSettingsLocation(beside, perUser);
    if (location.file == beside && !location.defaults) return 0;
    if (location.file == own && location.defaults == beside) return 1;
    return 2;
  };

  EXPECT_EQ(row.asOtherUser ? AsOtherUser(choose) : choose(), row.perUser ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, ChooseSettingsTest, testing::ValuesIn(kChooseRows),
                         RowName<ChooseRow>);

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
      dir / "own.ini", row.withDefaults ? std::optional(dir / "defaults.ini") : std::nullopt};

  EXPECT_EQ(FileToRead(location), dir / row.read);
}

INSTANTIATE_TEST_SUITE_P(Files, FileToReadTest, testing::ValuesIn(kReadRows), RowName<ReadRow>);

}  // namespace
