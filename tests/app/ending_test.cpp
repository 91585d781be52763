// The built program ended the ways a user and a desktop end it: through the
// window menus, by a signal while a box is open, by the session's end and by
// the loss of the display. A scripted user (support/scripted_user_plugin.cpp)
// clicks and types in the real program's windows; each run must end in
// order and keep the language chosen last.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/program_run.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using namespace program_run;

std::vector<std::string> ScriptedUser(const std::string& script) {
  return {"VARDEX_USER_SCRIPT=" + script};
}

std::string SavedSettings(std::string_view code) {
  return "[Languages]" + std::string(kNewFileLineEnd) + "LanguageID=" + std::string(code) +
         std::string(kNewFileLineEnd);
}

// Steps that bring up a box over the German window.
const std::string kGermanAboutBox =
    "click IDC_LANG_DE; key Shift+F10; wait menu; key Up; key Return; wait IDD_ABOUTBOX";
const std::string kGermanMessageBox = "click IDC_LANG_DE; click IDC_CALCULATE; wait QMessageBox";

struct EndingRow {
  const char* name;
  std::string script;
  const char* saved;  // the code in Vardex.ini afterwards
};

const EndingRow kEndingRows[] = {
    {"RightClickThenCloseWithTheMouse",
     "click IDC_LANG_DE; rightclick 8,300; wait menu; item Schließen", "DE"},
    {"ShiftF10ThenCloseWithTheKeys",
     "click IDC_LANG_DE; key Shift+F10; wait menu; key Down; key Down; key Return", "DE"},
    {"AboutBoxClosedFromItsOwnMenuWithTheMouse",
     kGermanAboutBox + "; rightclick 10,120; wait menu; item Schließen; wait IDD_MAIN_DIALOG; "
                       "key Escape",
     "DE"},
    {"AboutBoxClosedFromItsOwnMenuWithTheKeys",
     kGermanAboutBox + "; key Shift+F10; wait menu; key Down; key Return; "
                       "wait IDD_MAIN_DIALOG; key Escape",
     "DE"},
    {"SigtermWithTheAboutBoxOpen", kGermanAboutBox + "; signal SIGTERM", "DE"},
    {"SigintWithTheAboutBoxOpen", kGermanAboutBox + "; signal SIGINT", "DE"},
    {"SighupWithTheAboutBoxOpen", kGermanAboutBox + "; signal SIGHUP", "DE"},
    {"SigtermWithAMessageBoxOpen", kGermanMessageBox + "; signal SIGTERM", "DE"},
    {"SighupWithAMessageBoxOpen", kGermanMessageBox + "; signal SIGHUP", "DE"},
    // There is no Spanish file: the flag shows its box, and keeps its code.
    {"SigtermWithTheMissingFileBoxOpen", "click IDC_LANG_ES; wait QMessageBox; signal SIGTERM",
     "ES"},
    {"SighupInTheWindow", "click IDC_LANG_DE; signal SIGHUP", "DE"},
    {"SessionEnds", "click IDC_LANG_DE; quit", "DE"},
    {"SessionEndsWithTheAboutBoxOpen", kGermanAboutBox + "; quit", "DE"},
};

class EndingTest : public testing::TestWithParam<EndingRow> {};

TEST_P(EndingTest, EndsInOrderAndKeepsTheLanguage) {
  const ProgramFolder folder;
  folder.Write(LanguageFileName("DE"), CompleteLanguageFile("DE"));

  ProgramRun run = folder.Run(ScriptedUser(GetParam().script));
  ASSERT_TRUE(run.EndsByItselfWith(0));

  EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), SavedSettings(GetParam().saved));
  EXPECT_EQ(folder.Names(),
            (std::set<std::string>{std::string(kProgramName), "Vardex.ini", "Vardex_DE.ini"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTest, testing::ValuesIn(kEndingRows), RowName<EndingRow>);

// A session that ends in the language it began with leaves Vardex.ini as
// it found it: the same bytes, the same time, no temporary file.
TEST(SettingsAtTheEnd, SameLanguageLeavesTheFileAlone) {
  const ProgramFolder folder;
  folder.Write(LanguageFileName("DE"), CompleteLanguageFile("DE"));
  folder.Write("Vardex.ini", SavedSettings("DE"));
  const fs::file_time_type longAgo =
      fs::last_write_time(folder / "Vardex.ini") - std::chrono::hours(24 * 400);
  fs::last_write_time(folder / "Vardex.ini", longAgo);

  ProgramRun run = folder.Run(ScriptedUser("click IDC_LANG_DE; key Escape"));
  ASSERT_TRUE(run.EndsByItselfWith(0));

  EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), SavedSettings("DE"));
  EXPECT_EQ(fs::last_write_time(folder / "Vardex.ini"), longAgo);
  EXPECT_EQ(folder.Names(),
            (std::set<std::string>{std::string(kProgramName), "Vardex.ini", "Vardex_DE.ini"}));
}

// An X server of the test's own, on a display number nobody else uses.
class XServer {
public:
  XServer() {
    for (int number = 150 + static_cast<int>(getpid() % 300); number < 1000; number += 7) {
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) continue;
      display_ = ":" + std::to_string(number);
      pid_ = fork();
      if (pid_ == 0) {
        execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
      for (int i = 0; i < 500 && !fs::exists(socket); ++i) std::this_thread::sleep_for(10ms);
      if (fs::exists(socket)) return;
      Stop();
    }
  }
  ~XServer() { Stop(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool running() const { return pid_ > 0; }
  const std::string& display() const { return display_; }

  // Ends the server as a crash or a lost connection would, at once.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

private:
  std::string display_;
  pid_t pid_ = -1;
};

bool XvfbInstalled() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// The display goes away under the program: Qt ends it at once with status 1,
// and the language chosen is still kept.
TEST(DisplayLossTest, KeepsTheLanguage) {
  if (!XvfbInstalled()) GTEST_SKIP() << "no Xvfb to lose";
  const ProgramFolder folder;
  folder.Write(LanguageFileName("DE"), CompleteLanguageFile("DE"));
  XServer server;
  ASSERT_TRUE(server.running());

  std::vector<std::string> environment =
      ScriptedUser("click IDC_LANG_DE; wait IDD_MAIN_DIALOG; say German");
  environment.insert(environment.end(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + server.display()});
  ProgramRun run = folder.Run(environment);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.LogShows("scripted user: German"));
  server.Stop();

  ASSERT_TRUE(run.EndsWith(1));
  EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), SavedSettings("DE"));
}

}  // namespace
