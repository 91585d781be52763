// The Windows side of the core's files: the program's own path, the
// per-user folder %APPDATA%, reading, and the atomic replace of a file,
// with what Windows adds: file attributes, and files that other programs
// hold open.
#include <windows.h>
// windows.h names ReplaceFileW so; the core's own is meant.
#undef ReplaceFile

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "platform/executable_path.h"
#include "platform/file_io.h"
#include "platform/settings_location.h"
#include "support/environment.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// Nothing but the test's own files beside the file.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

DWORD Attributes(const fs::path& path) { return GetFileAttributesW(path.c_str()); }

TEST(WindowsExecutablePath, IsTheRunningProgram) {
  const std::optional<fs::path> path = platform::ExecutablePath();
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->is_absolute()) << path->string();
  EXPECT_EQ(path->filename(), "vardex_core_tests.exe");
  EXPECT_TRUE(fs::is_regular_file(*path)) << path->string();
}

struct AppDataRow {
  const char* name;
  std::optional<std::string> appData;
  std::optional<std::string> file;
};

const AppDataRow kAppDataRows[] = {
    {"InTheFolderOfAppData", "C:\\Users\\me\\AppData\\Roaming",
     "C:\\Users\\me\\AppData\\Roaming\\vardex\\Vardex.ini"},
    {"Unset", std::nullopt, std::nullopt},
    {"RelativeCountsAsUnset", "AppData\\Roaming", std::nullopt},
    {"DriveWithoutFolderCountsAsUnset", "C:", std::nullopt},
};

class WindowsUserSettings : public testing::TestWithParam<AppDataRow> {};

TEST_P(WindowsUserSettings, LieInAppData) {
  const AppDataRow& row = GetParam();
  const ScopedEnvironment appData("APPDATA", row.appData);

  const std::optional<fs::path> file = platform::PerUserSettingsFile("Vardex.ini");

  ASSERT_EQ(file.has_value(), row.file.has_value());
  if (file) {
    EXPECT_EQ(file->string(), *row.file);
  }
}

INSTANTIATE_TEST_SUITE_P(Variables, WindowsUserSettings, testing::ValuesIn(kAppDataRows),
                         RowName<AppDataRow>);

TEST(WindowsRead, GivesEveryByteAndCountsHardLinks) {
  const TempDir dir;
  const std::string bytes = "[Languages]\r\nLanguageID=DE\r\n\x1A" + std::string(70000, 'x');
  WriteBytes(dir / "Vardex.ini", bytes);
  ASSERT_TRUE(CreateHardLinkW((dir / "second.ini").c_str(), (dir / "Vardex.ini").c_str(), nullptr));

  const std::optional<platform::RegularFile> file = platform::ReadRegularFile(dir / "Vardex.ini");

  ASSERT_TRUE(file);
  EXPECT_EQ(file->bytes, bytes);  // Ctrl+Z ends no text here
  // Two names: a replacement would cut the second off the new text.
  EXPECT_EQ(file->attributes.links, 2u);
}

TEST(WindowsRead, FolderGivesNothing) {
  const TempDir dir;
  fs::create_directory(dir / "Vardex.ini");
  EXPECT_FALSE(platform::ReadRegularFile(dir / "Vardex.ini"));
}

// ---------------------------------------------------------------------------
// Replacing: the new text under the old name in one step, the old file's
// attributes kept, and nothing left beside it.

constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

struct ReplaceRow {
  const char* name;
  std::optional<DWORD> attributes;  // of an old file; nothing: no file
  DWORD after;                      // of the new one
};

const ReplaceRow kReplaceRows[] = {
    {"NewFile", std::nullopt, FILE_ATTRIBUTE_ARCHIVE},
    {"OverPlainFile", FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_ARCHIVE},
    {"HiddenStaysHidden", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE,
     FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
};

class WindowsReplace : public testing::TestWithParam<ReplaceRow> {};

TEST_P(WindowsReplace, PutsTheNewTextUnderTheName) {
  const ReplaceRow& row = GetParam();
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  if (row.attributes) {
    WriteBytes(file, "[Languages]\r\nLanguageID=EN\r\n");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), *row.attributes));
    ASSERT_EQ(Attributes(file) & kKeptAttributes, *row.attributes & kKeptAttributes);
  }
  WriteBytes(dir / "Vardex.ini.tmp-5eed", "left by a crash");

  ASSERT_EQ(platform::SaveFile(file, "[Languages]\r\nLanguageID=DE\r\n"),
            platform::WriteFailure::kNone);

  EXPECT_EQ(ReadBytes(file), "[Languages]\r\nLanguageID=DE\r\n");
  EXPECT_EQ(Attributes(file) & kKeptAttributes, row.after & kKeptAttributes);
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"Vardex.ini"});
}

INSTANTIATE_TEST_SUITE_P(Files, WindowsReplace, testing::ValuesIn(kReplaceRows),
                         RowName<ReplaceRow>);

// Another program may hold the file open, as an editor or a virus scanner
// does, without letting it be replaced: the write fails, and the old text
// and the folder stay as they were.
TEST(WindowsReplace, FileHeldOpenKeepsItsText) {
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  WriteBytes(file, "[Languages]\r\nLanguageID=EN\r\n");
  const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  const bool replaced = platform::SaveFile(file, "new") == platform::WriteFailure::kNone;
  CloseHandle(held);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(ReadBytes(file), "[Languages]\r\nLanguageID=EN\r\n");
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"Vardex.ini"});
}

TEST(WindowsMayReplace, ReadOnlyFileIsNot) {
  const TempDir dir;
  WriteBytes(dir / "Vardex.ini", "text");
  EXPECT_TRUE(platform::MayReplace(dir / "Vardex.ini"));
  ASSERT_TRUE(SetFileAttributesW((dir / "Vardex.ini").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(platform::MayReplace(dir / "Vardex.ini"));
  SetFileAttributesW((dir / "Vardex.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
