// The built program, run as a user runs it: copied into a fresh folder with
// its INI files beside it, started on the offscreen platform, ended with a
// signal (which closes its window as the user would) and its folder checked
// byte for byte afterwards.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using namespace program_run;

const std::string kNewSettingsFile =
    "[Languages]"s + std::string(kNewFileLineEnd) + "LanguageID=EN" + std::string(kNewFileLineEnd);

// ---------------------------------------------------------------------------
// The settings file after a run: the saved code is read at start-up and
// written back at shut-down, and nothing else in the file changes.

struct SettingsRow {
  const char* name;
  std::optional<std::string> before;        // nothing: no settings file
  std::vector<std::string> languageFiles;   // codes with a complete file
  std::string after;
};

const SettingsRow kSettingsRows[] = {
    {.name = "SavedCodeWithItsFileWrittenBackUnchanged",
     .before = "; Settings of the storage planner\r\n"   // a comment before everything
               "\r\n"                                      // a blank line
               "[Window]\r\n"                              // a section before ours
               "Left=120\r\n"
               "LanguageID=ES\r\n"                         // the key, but in another section
               "\r\n"
               "[Languages]\r\n"
               "; LanguageID=ES\r\n"                       // a comment, not the key
               "LanguageID=DE\r\n"                         // the saved code
               "Extra=kept\r\n"                            // another key of our section
               "\r\n"
               "[Printer]\r\n"                             // a section after ours
               "; last used\r\n"
               "Name=Office\r\n",
     .languageFiles = {"DE"},
     .after = "; Settings of the storage planner\r\n"
              "\r\n"
              "[Window]\r\n"
              "Left=120\r\n"
              "LanguageID=ES\r\n"
              "\r\n"
              "[Languages]\r\n"
              "; LanguageID=ES\r\n"
              "LanguageID=DE\r\n"
              "Extra=kept\r\n"
              "\r\n"
              "[Printer]\r\n"
              "; last used\r\n"
              "Name=Office\r\n"},
    {.name = "NoSettingsFileCreatedWithDefault",
     .before = std::nullopt,
     .languageFiles = {},
     .after = kNewSettingsFile},
    {.name = "SavedCodeKeptWithoutItsFile",
     .before = "; German, but no German file\n"
               "[Languages]\n"
               "LanguageID=DE\n",
     .languageFiles = {"EN", "ES"},
     .after = "; German, but no German file\n"
              "[Languages]\n"
              "LanguageID=DE\n"},
    {.name = "LongerCodeCutToTwoLetters",
     .before = "; before\r\n"
               "[Languages]\r\n"
               "LanguageID=ESPANOL\r\n"   // read as "ES"
               "[Other]\r\n"
               "LanguageID=ESPANOL\r\n",  // another section: untouched
     .languageFiles = {"ES"},
     .after = "; before\r\n"
              "[Languages]\r\n"
              "LanguageID=ES\r\n"
              "[Other]\r\n"
              "LanguageID=ESPANOL\r\n"},
    {.name = "NoSavedCodeMarkerBecomesDefault",
     .before = "[Languages]\n"
               "LanguageID=VA\n",  // "nothing saved"
     .languageFiles = {},
     .after = "[Languages]\n"
              "LanguageID=EN\n"},
    {.name = "EmptyCodeBecomesDefault",
     .before = "[Languages]\n"
               "LanguageID=\n",
     .languageFiles = {"DE"},
     .after = "[Languages]\n"
              "LanguageID=EN\n"},
    {.name = "LowerCaseCodeKeptAsItIs",
     .before = "[Languages]\n"
               "LanguageID=de\n",  // not the marker, and no file of that name
     .languageFiles = {"DE"},
     .after = "[Languages]\n"
              "LanguageID=de\n"},
};

class ProgramSettings : public testing::TestWithParam<SettingsRow> {};

TEST_P(ProgramSettings, FileAfterOrderlyEnd) {
  const SettingsRow& row = GetParam();
  const ProgramFolder folder;
  std::set<std::string> expectedNames{std::string(kProgramName), "Vardex.ini"};
  if (row.before) folder.Write("Vardex.ini", *row.before);
  for (const std::string& code : row.languageFiles) {
    folder.Write(LanguageFileName(code), CompleteLanguageFile(code));
    expectedNames.insert(LanguageFileName(code));
  }

  ASSERT_TRUE(folder.RunAndEndWith(SIGTERM));

  EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), row.after);
  // No temporary file of the write is left behind, and no language file is
  // written.
  EXPECT_EQ(folder.Names(), expectedNames);
  for (const std::string& code : row.languageFiles)
    EXPECT_EQ(ReadBytes(folder / LanguageFileName(code)), CompleteLanguageFile(code)) << code;
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramSettings, testing::ValuesIn(kSettingsRows),
                         RowName<SettingsRow>);

// ---------------------------------------------------------------------------
// Both termination signals close the window as the user would and lead to
// the same shut-down.

struct SignalRow {
  const char* name;
  int signal;
};

const SignalRow kSignalRows[] = {
    {.name = "Sigterm", .signal = SIGTERM},
    {.name = "Sigint", .signal = SIGINT},
};

class ProgramEndSignal : public testing::TestWithParam<SignalRow> {};

TEST_P(ProgramEndSignal, SavesTheLanguageAndExitsNormally) {
  const ProgramFolder folder;

  ASSERT_TRUE(folder.RunAndEndWith(GetParam().signal));

  EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), kNewSettingsFile);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndSignal, testing::ValuesIn(kSignalRows),
                         RowName<SignalRow>);

// ---------------------------------------------------------------------------
// A folder the program may not write: the choice is lost without a word,
// and the program still ends normally.

struct ReadOnlyRow {
  const char* name;
  std::optional<std::string> settings;  // nothing: no settings file
};

const ReadOnlyRow kReadOnlyRows[] = {
    {.name = "NoSettingsFile", .settings = std::nullopt},
    {.name = "SavedCode", .settings = "[Languages]\nLanguageID=DE\n"},
};

class ProgramReadOnlyFolder : public testing::TestWithParam<ReadOnlyRow> {};

TEST_P(ProgramReadOnlyFolder, EndsNormallyAndWritesNothing) {
  if (!PermissionsBind()) GTEST_SKIP() << "permission bits do not bind this user";
  const ReadOnlyRow& row = GetParam();
  const ProgramFolder folder;
  if (row.settings) folder.Write("Vardex.ini", *row.settings);
  folder.Write(LanguageFileName("DE"), CompleteLanguageFile("DE"));
  const std::set<std::string> namesBefore = folder.Names();
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);

  ASSERT_TRUE(folder.RunAndEndWith(SIGTERM));

  EXPECT_EQ(folder.Names(), namesBefore);
  if (row.settings) {
    EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), *row.settings);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramReadOnlyFolder, testing::ValuesIn(kReadOnlyRows),
                         RowName<ReadOnlyRow>);

}  // namespace
