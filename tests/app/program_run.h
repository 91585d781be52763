// The built program, run as a user runs it: copied into a fresh folder with
// its INI files beside it, started on the offscreen platform, and reaped
// when it ends. A run a test abandons is killed, never left behind.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

extern char** environ;

namespace program_run {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Generous bounds, reached only by a test that fails: a loaded machine is
// slow, not broken. Under valgrind, thirty of them at once on a busy
// machine, the program has taken over 20 s to show its window.
inline constexpr auto kStartLimit = 60s;
inline constexpr auto kEndLimit = 60s;
inline constexpr auto kPollInterval = 10ms;

inline constexpr std::string_view kProgramName = "vardex";

// Every key a language file needs for a complete load, in table order.
// clang-format off
inline constexpr std::array<std::string_view, 31> kTextKeys{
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
// clang-format on

// Whether the tests run under valgrind, which then follows the program too
// and will not start it without standard error for its report.
inline bool UnderValgrind() {
#ifdef RUNNING_ON_VALGRIND
  return RUNNING_ON_VALGRIND != 0;
#else
  return false;
#endif
}

inline std::string LanguageFileName(std::string_view code) {
  return "Vardex_" + std::string(code) + ".ini";
}

// A complete language file: every key with a text of its own.
inline std::string CompleteLanguageFile(std::string_view code) {
  std::string file = "[SYSTEM]\r\n";
  for (const std::string_view key : kTextKeys)
    file += std::string(key) + "=" + std::string(code) + " " + std::string(key) + "\r\n";
  return file;
}

inline std::string FileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline std::string SignalName(int number) {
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

inline std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was ended by " + SignalName(WTERMSIG(status));
  return "ended with wait status " + std::to_string(status);
}

// The name of a NAME=value variable, with its "=".
inline std::string_view VariableName(std::string_view variable) {
  return variable.substr(0, variable.find('=') + 1);
}

// The environment of this process with what a run without a screen needs,
// the user's settings folder in the test's own, so that no run touches the
// real one, and then the run's own variables, which win over everything.
inline std::vector<std::string> ProgramEnvironment(const fs::path& runtimeFolder,
                                                   const fs::path& configFolder,
                                                   const std::vector<std::string>& own) {
  std::vector<std::string> variables;
  auto set = [&](const std::string& variable) {
    std::erase_if(variables, [&](const std::string& old) {
      return VariableName(old) == VariableName(variable);
    });
    variables.push_back(variable);
  };
  for (char** entry = environ; *entry != nullptr; ++entry) variables.emplace_back(*entry);
  set("QT_QPA_PLATFORM=offscreen");
  set("XDG_RUNTIME_DIR=" + runtimeFolder.string());
  set("XDG_CONFIG_HOME=" + configFolder.string());
  // The scripted user (support/scripted_user_plugin.cpp) plays the steps of
  // VARDEX_USER_SCRIPT, and with none does nothing.
  set("QT_PLUGIN_PATH=" VARDEX_TEST_PLUGINS);
  set("QT_QPA_GENERIC_PLUGINS=vardexscripteduser");
  for (const std::string& variable : own) set(variable);
  return variables;
}

// One run of the program: started, ended with a signal or left to end by
// itself, and reaped. A run a test abandons is killed, never left behind.
class ProgramRun {
public:
  // environment: NAME=value variables of this run, beside the usual ones.
  ProgramRun(fs::path program, const fs::path& scratch, std::vector<std::string> environment = {})
      : program_(std::move(program)),
        runtimeFolder_(scratch / "runtime"),
        configFolder_(scratch / "config"),
        log_(scratch / "program.log"),
        environment_(std::move(environment)) {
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

  // Starts the program, waits until its window is active and ends it with
  // the signal. Succeeds when it then ends by itself with status 0.
  testing::AssertionResult EndWith(int endSignal) {
    environment_.insert(environment_.end(), {"VARDEX_USER_SCRIPT=say ready"});
    if (testing::AssertionResult started = Start(); !started) return started;
    if (testing::AssertionResult ready = LogShows("scripted user: ready"); !ready) return ready;
    if (kill(pid_, endSignal) != 0)
      return testing::AssertionFailure()
             << "could not send " << SignalName(endSignal) << ": " << std::strerror(errno) << Log();
    const std::optional<int> status = WaitForEnd(kEndLimit);
    if (!status) {
      kill(pid_, SIGKILL);
      WaitForEnd(kEndLimit);
      return testing::AssertionFailure()
             << "the program did not end within " << kEndLimit.count() << " s of "
             << SignalName(endSignal) << " (a box still waiting for an answer?)" << Log();
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
      return testing::AssertionFailure() << "after " << SignalName(endSignal) << " the program "
                                         << DescribeStatus(*status) << Log();
    return testing::AssertionSuccess();
  }

  // Starts the program and waits until it ends by itself with that exit
  // status.
  testing::AssertionResult EndsByItselfWith(int exitStatus) {
    if (testing::AssertionResult started = Start(); !started) return started;
    return EndsWith(exitStatus);
  }

  // Waits until the program started ends with that exit status.
  testing::AssertionResult EndsWith(int exitStatus) {
    const std::optional<int> status = WaitForEnd(kStartLimit + kEndLimit);
    if (!status)
      return testing::AssertionFailure() << "the program did not end within "
                                         << (kStartLimit + kEndLimit).count() << " s" << Log();
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != exitStatus)
      return testing::AssertionFailure() << "the program " << DescribeStatus(*status)
                                         << ", not with status " << exitStatus << Log();
    return testing::AssertionSuccess();
  }

  // Waits until the program's output holds text.
  testing::AssertionResult LogShows(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (FileText(log_).find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() >= deadline)
        return testing::AssertionFailure() << "the program never said \"" << text << "\"" << Log();
      std::this_thread::sleep_for(kPollInterval);
    }
    return testing::AssertionSuccess();
  }

  // Starts the program with that standard stream closed, as a shell's
  // 2>&- leaves it.
  void StartWithout(int descriptor) { closed_.push_back(descriptor); }

  // The running program's process, for a look at what it holds.
  pid_t pid() const { return pid_; }

  testing::AssertionResult Start() {
    const std::vector<std::string> environment =
        ProgramEnvironment(runtimeFolder_, configFolder_, environment_);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
      envp.push_back(const_cast<char*>(variable.c_str()));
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
      for (const int descriptor : closed_) close(descriptor);
      struct sigaction standard {};
      standard.sa_handler = SIG_DFL;
      sigemptyset(&standard.sa_mask);
      for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &standard, nullptr);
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

private:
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
  std::vector<std::string> environment_;
  std::vector<int> closed_;
  pid_t pid_ = -1;
};

// A fresh folder holding a copy of the program, and a second one, out of the
// program's sight, for its output and runtime files.
class ProgramFolder {
public:
  ProgramFolder() {
    fs::copy_file(VARDEX_PROGRAM, program());
    fs::copy_file(VARDEX_PLAN_MODULE, planModule());
  }

  fs::path program() const { return folder_ / kProgramName; }
  // The site plan window's module, which the program loads from beside
  // itself.
  fs::path planModule() const { return folder_ / fs::path(VARDEX_PLAN_MODULE).filename(); }
  fs::path operator/(const fs::path& name) const { return folder_ / name; }
  const fs::path& path() const { return folder_.path(); }

  void Write(const std::string& name, std::string_view bytes) const {
    WriteBytes(folder_ / name, bytes);
  }

  // What the folder holds besides the site plan window's module, which the
  // program only reads.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      if (entry.path() != planModule()) names.insert(entry.path().filename().string());
    return names;
  }

  testing::AssertionResult RunAndEndWith(int endSignal) const {
    ProgramRun run(program(), scratch_.path());
    return run.EndWith(endSignal);
  }

  // The settings file of the user who runs the program, where the program's
  // folder cannot take it.
  fs::path UserSettings() const { return scratch_ / "config" / "vardex" / "Vardex.ini"; }

  // A run with variables of its own, for the caller to start.
  ProgramRun Run(std::vector<std::string> environment) const {
    return ProgramRun(program(), scratch_.path(), std::move(environment));
  }

private:
  TempDir folder_;
  TempDir scratch_;
};

}  // namespace program_run
