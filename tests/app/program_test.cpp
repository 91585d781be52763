// The built program, run as a user runs it: copied into a fresh folder with
// its INI files beside it, started on the offscreen platform, ended with a
// signal (which closes its window as the user would) and its folder checked
// byte for byte afterwards.
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/named_rows.h"
#include "support/temp_dir.h"
#include "support/utf16.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// Generous bounds: a loaded machine is slow, not broken.
constexpr auto kStartLimit = 20s;
constexpr auto kEndLimit = 20s;
constexpr auto kPollInterval = 10ms;
// Once the handlers are in, the window still has to open and its loop to run.
constexpr auto kSettleTime = 300ms;

constexpr std::string_view kProgramName = "vardex";

// Every key a language file needs for a complete load, in table order.
constexpr std::array<std::string_view, 31> kTextKeys{
    "MAIN_WINDOWTITLE",         "OPTION_CALCULATE_TIME",
    "OPTION_CALCULATE_DISK_SPACE", "GROUP_LANGUAGE",
    "GROUP_OPTIONS_FIELD",      "COMBO_PRODUCT",
    "COMBO_CAM_COUNT",          "EDIT_FIELD_DURATION",
    "EDIT_FIELD_HD",            "COMBO_MODE",
    "COMBO_MODE_FULLSIZE",      "COMBO_MODE_SMALL",
    "COMBO_MODE_MIDDLE",        "COMBO_MODE_BIG",
    "COMBO_MODE_LARGE",         "COMBO_MODE_HUGESIZE",
    "GROUP_SMART_RECORDING",    "CHECKBOX_SMART_RECORDING",
    "COMBO_AVERAGE_MOTION",     "EDIT_FIELD_EVENTCOUNT",
    "EDIT_FIELD_EVENTDURATION", "COMBO_HOURS_PER_DAY",
    "UNIT_CALC_TIME",           "TXT_TIME_RESULT",
    "TXT_HD_SIZE_RESULT",       "BUTTON_OK",
    "BUTTON_CALCULATE",         "CONTEXT_MENU_ABOUT",
    "TELVARA_LNK_INFOTXT",      "ERROR_NO_HARDDISK_SIZE",
    "ERROR_NO_RECORDING_DURATION"};

std::string LanguageFileName(std::string_view code) {
  return "Vardex_" + std::string(code) + ".ini";
}

// A complete language file: every key with a text of its own.
std::string CompleteLanguageFile(std::string_view code) {
  std::string file = "[SYSTEM]\r\n";
  for (const std::string_view key : kTextKeys)
    file += std::string(key) + "=" + std::string(code) + " " + std::string(key) + "\r\n";
  return file;
}

std::string FileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string SignalName(int number) {
  switch (number) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGKILL: return "SIGKILL";
    case SIGABRT: return "SIGABRT";
    case SIGSEGV: return "SIGSEGV";
    default: {
      const char* name = strsignal(number);
      return name ? name : "signal " + std::to_string(number);
    }
  }
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was ended by " + SignalName(WTERMSIG(status));
  return "ended with wait status " + std::to_string(status);
}

// The caught-signal mask of a running process, from /proc/<pid>/status.
std::optional<unsigned long long> CaughtSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("SigCgt:")) return std::stoull(line.substr(7), nullptr, 16);
  }
  return std::nullopt;
}

bool Catches(unsigned long long mask, int number) {
  return (mask & (1ULL << (number - 1))) != 0;
}

// The image a process runs: between fork and exec it is still this test.
fs::path ImageOf(pid_t pid) {
  std::error_code error;
  return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
}

// The environment of this process with the platform and the runtime folder
// set for a run without a screen, and the user's settings folder in the
// test's own, so that no run touches the real one.
std::vector<std::string> ProgramEnvironment(const fs::path& runtimeFolder,
                                            const fs::path& configFolder) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    if (variable.starts_with("QT_QPA_PLATFORM=") || variable.starts_with("XDG_RUNTIME_DIR=") ||
        variable.starts_with("XDG_CONFIG_HOME="))
      continue;
    variables.emplace_back(variable);
  }
  variables.push_back("QT_QPA_PLATFORM=offscreen");
  variables.push_back("XDG_RUNTIME_DIR=" + runtimeFolder.string());
  variables.push_back("XDG_CONFIG_HOME=" + configFolder.string());
  return variables;
}

// One run of the program: started, waited for until it is ready, ended with
// a signal and reaped. A run a test abandons is killed, never left behind.
class ProgramRun {
public:
  ProgramRun(fs::path program, const fs::path& scratch)
      : program_(std::move(program)),
        runtimeFolder_(scratch / "runtime"),
        configFolder_(scratch / "config"),
        log_(scratch / "program.log") {
    fs::create_directory(runtimeFolder_);
    fs::permissions(runtimeFolder_, fs::perms::owner_all, fs::perm_options::replace);
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;
  ~ProgramRun() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }

  // Starts the program, waits until its termination handlers are in and ends
  // it with the signal. Succeeds when it then ends by itself with status 0.
  testing::AssertionResult EndWith(int endSignal) {
    if (testing::AssertionResult started = Start(); !started) return started;
    if (testing::AssertionResult ready = WaitUntilReady(); !ready) return ready;
    std::this_thread::sleep_for(kSettleTime);
    if (kill(pid_, endSignal) != 0)
      return testing::AssertionFailure() << "could not send " << SignalName(endSignal) << ": "
                                         << std::strerror(errno) << Log();
    const std::optional<int> status = WaitForEnd(kEndLimit);
    if (!status) {
      kill(pid_, SIGKILL);
      WaitForEnd(kEndLimit);
      return testing::AssertionFailure()
             << "the program did not end within " << kEndLimit.count() << " s of "
             << SignalName(endSignal) << " (a box still waiting for an answer?)" << Log();
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
      return testing::AssertionFailure()
             << "after " << SignalName(endSignal) << " the program " << DescribeStatus(*status)
             << Log();
    return testing::AssertionSuccess();
  }

private:
  testing::AssertionResult Start() {
    const std::vector<std::string> environment =
        ProgramEnvironment(runtimeFolder_, configFolder_);
    std::vector<char*> envp;
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    std::string path = program_.string();
    std::array<char*, 2> argv{path.data(), nullptr};

    const int logFd = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int inputFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (logFd < 0 || inputFd < 0)
      return testing::AssertionFailure() << "could not open the program's log or input";

    const pid_t pid = fork();
    if (pid == 0) {
      // Only async-signal-safe calls from here to exec.
      dup2(inputFd, STDIN_FILENO);
      dup2(logFd, STDOUT_FILENO);
      dup2(logFd, STDERR_FILENO);
      struct sigaction standard {};
      standard.sa_handler = SIG_DFL;
      sigemptyset(&standard.sa_mask);
      sigaction(SIGINT, &standard, nullptr);
      sigaction(SIGTERM, &standard, nullptr);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      execve(path.c_str(), argv.data(), envp.data());
      _exit(127);
    }
    close(logFd);
    close(inputFd);
    if (pid < 0) return testing::AssertionFailure() << "fork failed: " << std::strerror(errno);
    pid_ = pid;
    return testing::AssertionSuccess();
  }

  // Ready once the process runs the program's image and catches SIGTERM.
  testing::AssertionResult WaitUntilReady() {
    const fs::path image = fs::canonical(program_);
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (const std::optional<int> status = WaitForEnd(0s))
        return testing::AssertionFailure()
               << "the program " << DescribeStatus(*status) << " before it was ready" << Log();
      const std::optional<unsigned long long> caught = CaughtSignals(pid_);
      if (caught && Catches(*caught, SIGTERM) && ImageOf(pid_) == image)
        return testing::AssertionSuccess();
      std::this_thread::sleep_for(kPollInterval);
    }
    return testing::AssertionFailure()
           << "the program did not catch SIGTERM within " << kStartLimit.count() << " s" << Log();
  }

  // The wait status once the process has ended, or nothing when it still
  // runs at the end of the limit.
  std::optional<int> WaitForEnd(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      int status = 0;
      const pid_t ended = waitpid(pid_, &status, WNOHANG);
      if (ended == pid_ || (ended < 0 && errno != EINTR)) {
        pid_ = -1;
        return status;
      }
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(kPollInterval);
    }
  }

  std::string Log() const {
    const std::string text = FileText(log_);
    return text.empty() ? std::string() : "\nprogram output:\n" + text;
  }

  fs::path program_;
  fs::path runtimeFolder_;
  fs::path configFolder_;
  fs::path log_;
  pid_t pid_ = -1;
};

// A fresh folder holding a copy of the program, and a second one, out of the
// program's sight, for its output and runtime files.
class ProgramFolder {
public:
  ProgramFolder() { fs::copy_file(VARDEX_PROGRAM, program()); }

  fs::path program() const { return folder_ / kProgramName; }
  fs::path operator/(const fs::path& name) const { return folder_ / name; }
  const fs::path& path() const { return folder_.path(); }

  void Write(const std::string& name, std::string_view bytes) const {
    WriteBytes(folder_ / name, bytes);
  }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      names.insert(entry.path().filename().string());
    return names;
  }

  testing::AssertionResult RunAndEndWith(int endSignal) const {
    ProgramRun run(program(), scratch_.path());
    return run.EndWith(endSignal);
  }

  // The settings file of the user who runs the program, where the program's
  // folder cannot take it.
  fs::path UserSettings() const { return scratch_ / "config" / "vardex" / "Vardex.ini"; }

private:
  TempDir folder_;
  TempDir scratch_;
};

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
  const std::vector<std::string> arguments{"--disk",    "500", "--model", "RX-A",
                                           "--cameras", "4",   "--hours", "24",
                                           "--picture", "full", "--lang", "XX"};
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
