// The built program, run as a user runs it: copied into a fresh folder with
// its INI files beside it, started on the offscreen platform, ended with a
// signal (which closes its window as the user would) and its folder checked
// byte for byte afterwards.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/program_run.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"
#include "support/utf16.h"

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
  std::optional<std::string> before;       // nothing: no settings file
  std::vector<std::string> languageFiles;  // codes with a complete file
  std::string after;
};

const SettingsRow kSettingsRows[] = {
    {.name = "SavedCodeWithItsFileWrittenBackUnchanged",
     .before = "; Settings of the storage planner\r\n"  // a comment before everything
               "\r\n"                                   // a blank line
               "[Window]\r\n"                           // a section before ours
               "Left=120\r\n"
               "LanguageID=ES\r\n"  // the key, but in another section
               "\r\n"
               "[Languages]\r\n"
               "; LanguageID=ES\r\n"  // a comment, not the key
               "LanguageID=DE\r\n"    // the saved code
               "Extra=kept\r\n"       // another key of our section
               "\r\n"
               "[Printer]\r\n"  // a section after ours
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
               "LanguageID=ESPANOL\r\n"  // read as "ES"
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
    // Saved by a Windows editor as "Unicode": read, and written back in
    // its own encoding, mark and line ends.
    {.name = "Utf16LittleEndianCodeReadAndKept",
     .before = Utf16Le(u"; Einstellungen f\u00FCr den Planer\r\n[Languages]\r\nLanguageID=DE\r\n"),
     .languageFiles = {"DE"},
     .after = Utf16Le(u"; Einstellungen f\u00FCr den Planer\r\n[Languages]\r\nLanguageID=DE\r\n")},
    {.name = "Utf16BigEndianKeyAdded",
     .before = Utf16Be(u"[Window]\nLeft=120\n"),
     .languageFiles = {},
     .after = Utf16Be(u"[Window]\nLeft=120\n[Languages]\nLanguageID=EN\n")},
    {.name = "LowerCaseCodeKeptAsItIs",
     .before = "[Languages]\n"
               "LanguageID=de\n",  // not the marker; finds Vardex_DE.ini, stays as given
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
// A folder the program may not write, as an installed copy's: the folder
// stays as it was, the choice goes to the user's own settings file, which
// starts from the file beside the program, and the program ends normally.

struct ReadOnlyRow {
  const char* name;
  std::optional<std::string> settings;  // nothing: no settings file
  std::string userSettings;             // his own file after the run
};

const ReadOnlyRow kReadOnlyRows[] = {
    {.name = "NoSettingsFile", .settings = std::nullopt, .userSettings = kNewSettingsFile},
    {.name = "SavedCode",
     .settings = "; shipped\n[Languages]\nLanguageID=DE\n",
     .userSettings = "; shipped\n[Languages]\nLanguageID=DE\n"},
};

class ProgramReadOnlyFolder : public testing::TestWithParam<ReadOnlyRow> {};

TEST_P(ProgramReadOnlyFolder, KeepsTheChoiceInTheUsersOwnFile) {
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
  EXPECT_EQ(ReadBytes(folder.UserSettings()), row.userSettings);
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramReadOnlyFolder, testing::ValuesIn(kReadOnlyRows),
                         RowName<ReadOnlyRow>);

// ---------------------------------------------------------------------------
// An installed copy, with the marker its install rules put beside it, in a
// folder its runner may write, as root may a package's: the folder stays as
// it was, and the choice goes to the user's own file, which starts from the
// system-wide one of $XDG_CONFIG_DIRS, else from the file beside the program.

struct InstalledRow {
  const char* name;
  std::optional<std::string> beside = std::nullopt;      // Vardex.ini beside the program
  std::optional<std::string> systemWide = std::nullopt;  // <XDG_CONFIG_DIRS>/vardex/Vardex.ini
  std::string userSettings;                              // his own file after the run
};

const InstalledRow kInstalledRows[] = {
    {.name = "NoSettingsFile", .userSettings = kNewSettingsFile},
    {.name = "SystemWideFile",
     .systemWide = "; the site's\n[Languages]\nLanguageID=DE\n",
     .userSettings = "; the site's\n[Languages]\nLanguageID=DE\n"},
    {.name = "SystemWideBeforeTheFileBeside",
     .beside = "; beside\n[Languages]\nLanguageID=ES\n",
     .systemWide = "; the site's\n[Languages]\nLanguageID=DE\n",
     .userSettings = "; the site's\n[Languages]\nLanguageID=DE\n"},
    {.name = "FileBesideWithoutSystemWide",
     .beside = "; beside\n[Languages]\nLanguageID=ES\n",
     .userSettings = "; beside\n[Languages]\nLanguageID=ES\n"},
};

class ProgramInstalledFolder : public testing::TestWithParam<InstalledRow> {};

TEST_P(ProgramInstalledFolder, NeverWritesIntoItsOwnFolder) {
  const InstalledRow& row = GetParam();
  const ProgramFolder folder;
  const TempDir system;
  folder.Write("Vardex.installed", "");
  if (row.beside) folder.Write("Vardex.ini", *row.beside);
  if (row.systemWide) {
    fs::create_directories(system / "xdg" / "vardex");
    WriteBytes(system / "xdg" / "vardex" / "Vardex.ini", *row.systemWide);
  }
  const std::set<std::string> namesBefore = folder.Names();

  ASSERT_TRUE(folder.Run({"XDG_CONFIG_DIRS=" + (system / "xdg").string()}).EndWith(SIGTERM));

  EXPECT_EQ(folder.Names(), namesBefore);
  if (row.beside) {
    EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), *row.beside);
  }
  if (row.systemWide) {
    EXPECT_EQ(ReadBytes(system / "xdg" / "vardex" / "Vardex.ini"), *row.systemWide);
  }
  EXPECT_EQ(ReadBytes(folder.UserSettings()), row.userSettings);
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramInstalledFolder, testing::ValuesIn(kInstalledRows),
                         RowName<InstalledRow>);

// ---------------------------------------------------------------------------
// A FIFO under the name of a file the program reads: opening it to read
// would wait for a writer that never comes. The program starts, ends
// normally, and leaves the FIFO as it was.

struct FifoRow {
  const char* name;
  std::optional<std::string> settings;  // nothing: Vardex.ini is the FIFO
  std::string fifo;
};

const FifoRow kFifoRows[] = {
    {.name = "SettingsFile", .settings = std::nullopt, .fifo = "Vardex.ini"},
    {.name = "SavedLanguagesFile",
     .settings = "[Languages]\nLanguageID=DE\n",
     .fifo = LanguageFileName("DE")},
};

class ProgramFifo : public testing::TestWithParam<FifoRow> {};

TEST_P(ProgramFifo, StartsAndEndsNormally) {
  const FifoRow& row = GetParam();
  const ProgramFolder folder;
  if (row.settings) folder.Write("Vardex.ini", *row.settings);
  MakeFifo(folder / row.fifo);
  const std::set<std::string> namesBefore = folder.Names();

  ASSERT_TRUE(folder.RunAndEndWith(SIGTERM));

  EXPECT_EQ(fs::symlink_status(folder / row.fifo).type(), fs::file_type::fifo);
  EXPECT_EQ(folder.Names(), namesBefore);
  if (row.settings) {
    EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), *row.settings);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramFifo, testing::ValuesIn(kFifoRows), RowName<FifoRow>);

// ---------------------------------------------------------------------------
// Started with standard streams closed (2>&- and the like), the program
// takes their numbers before it opens anything: nothing it opens later, a
// file or the display's connection, becomes its standard error, and its
// messages go nowhere else.

// What the descriptor of the running process leads to.
std::string DescriptorTarget(pid_t pid, int descriptor) {
  std::error_code error;
  const fs::path target =
      fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(descriptor), error);
  return error ? "nothing (" + error.message() + ")" : target.string();
}

TEST(ProgramClosedStreams, InputAndOutputAreTheNullDeviceWhileItRuns) {
  const ProgramFolder folder;
  ProgramRun run = folder.Run({"VARDEX_USER_SCRIPT=say ready"});
  run.StartWithout(STDIN_FILENO);
  run.StartWithout(STDOUT_FILENO);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.LogShows("scripted user: ready"));

  EXPECT_EQ(DescriptorTarget(run.pid(), STDIN_FILENO), "/dev/null");
  EXPECT_EQ(DescriptorTarget(run.pid(), STDOUT_FILENO), "/dev/null");

  ASSERT_EQ(kill(run.pid(), SIGTERM), 0);
  EXPECT_TRUE(run.EndsWith(0));
  EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), kNewSettingsFile);
}

// Without standard error the scripted user's lines go nowhere: it ends the
// run itself, and the settings file holds nothing but the settings.
TEST(ProgramClosedStreams, WithoutStandardErrorTheRunEndsAsUsual) {
  if (UnderValgrind()) GTEST_SKIP() << "valgrind needs standard error for its report";
  const ProgramFolder folder;
  ProgramRun run = folder.Run({"VARDEX_USER_SCRIPT=say ready; signal SIGTERM"});
  run.StartWithout(STDERR_FILENO);

  ASSERT_TRUE(run.EndsByItselfWith(0));
  EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), kNewSettingsFile);
}

// The wait status of the program run with arguments, or nothing when it has
// not ended within the limit, after which it is killed.
std::optional<int> RunToEnd(const fs::path& program, std::vector<std::string> arguments,
                            std::chrono::milliseconds limit) {
  std::string path = program.string();
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (nullFd < 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(nullFd, STDIN_FILENO);
    dup2(nullFd, STDOUT_FILENO);
    dup2(nullFd, STDERR_FILENO);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  close(nullFd);
  if (pid < 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

// vardex-calc --lang with a FIFO as the language file ends, as it does for
// a language file it cannot read (a folder of that name).
TEST(CalcFifo, LanguageFileEndsTheRunAsAnUnreadableOne) {
  const TempDir folder;
  const fs::path calc = folder / "vardex-calc";
  fs::copy_file(VARDEX_CALC, calc);
  const std::vector<std::string> arguments{"--disk",    "500",  "--model", "RX-A",
                                           "--cameras", "4",    "--hours", "24",
                                           "--picture", "full", "--lang",  "XX"};
  fs::create_directory(folder / LanguageFileName("XX"));
  const std::optional<int> unreadable = RunToEnd(calc, arguments, kEndLimit);
  ASSERT_TRUE(unreadable) << "vardex-calc did not end with a folder as its language file";
  fs::remove(folder / LanguageFileName("XX"));
  MakeFifo(folder / LanguageFileName("XX"));

  const std::optional<int> status = RunToEnd(calc, arguments, kEndLimit);

  ASSERT_TRUE(status) << "vardex-calc did not end within " << kEndLimit.count() << " s";
  EXPECT_EQ(DescribeStatus(*status), DescribeStatus(*unreadable));
}

}  // namespace
