// vardex --plan [FILE] through the real program: the calculator opens as
// always and the site plan window above it, with the file or a new plan,
// and takes the keys; a bad file gets its box first; the program ends as
// it always does, also with changes left unsaved. The window comes from its
// module beside the program: without one that loads, a box names the file
// and the calculator goes on alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "cli/cli_run.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using program_run::ProgramFolder;

std::vector<std::string> Environment(const TempDir& scratch, const std::string& script) {
  return {"QT_QPA_PLATFORM=offscreen",
          "XDG_RUNTIME_DIR=" + scratch.path().string(),
          "XDG_CONFIG_HOME=" + (scratch / "config").string(),
          "QT_PLUGIN_PATH=" VARDEX_TEST_PLUGINS,
          "QT_QPA_GENERIC_PLUGINS=vardexscripteduser",
          "VARDEX_USER_SCRIPT=" + script};
}

const std::string kPlan = R"({"format": "vardex-plan", "version": 1, "name": "Warehouse",
  "recorders": [{"name": "Gate", "model": "RX-B",
    "groups": [{"cameras": 6, "hours": 24, "measured_kbps": 4096}]}]})";

// Without a window manager, the scripted user may activate the calculator
// after the plan window has come up; a user would click the plan window.
const std::string kPlanWindow = "activate PlanWindow; wait PlanWindow; ";
// Closes the plan window, then the calculator below it.
const std::string kCloseBoth = "key Ctrl+W; wait IDD_MAIN_DIALOG; key Escape";

struct PlanRow {
  const char* name;
  std::vector<std::string> arguments;  // "FILE" is the plan file's path
  std::string script;
  std::string title;  // of the plan window, as the script tells it
};

const PlanRow kPlanRows[] = {
    {"File",
     {"--plan", "FILE"},
     kPlanWindow + "title; " + kCloseBoth,
     "site.json - Warehouse - Site plan"},
    {"NewPlan",
     {"--plan"},
     kPlanWindow + "title; " + kCloseBoth,
     "Untitled - New site - Site plan"},
    {"AfterAQtOption",
     {"-style", "fusion", "--plan", "FILE"},
     kPlanWindow + "title; " + kCloseBoth,
     "site.json - Warehouse - Site plan"},
    {"BadFileBoxThenANewPlan",
     {"--plan", "missing.json"},
     "wait QMessageBox; key Return; " + kPlanWindow + "title; " + kCloseBoth,
     "Untitled - New site - Site plan"},
    {"PlanEqualsFile",
     {"--plan=FILE"},
     kPlanWindow + "title; " + kCloseBoth,
     "site.json - Warehouse - Site plan"},
    // As a file manager starts the program for a plan chosen.
    {"FileAlone",
     {"FILE"},
     kPlanWindow + "title; " + kCloseBoth,
     "site.json - Warehouse - Site plan"},
    {"FileAfterEndOfOptions",
     {"--", "FILE"},
     kPlanWindow + "title; " + kCloseBoth,
     "site.json - Warehouse - Site plan"},
    // After "--" an option is a file's name: no help is printed, the
    // window says the file cannot be read.
    {"HelpAfterEndOfOptionsIsAFile",
     {"--", "--help"},
     "wait QMessageBox; key Return; " + kPlanWindow + "title; " + kCloseBoth,
     "Untitled - New site - Site plan"},
    // Qt takes none of its options after "--": the style's name is a file.
    {"QtOptionAfterEndOfOptionsIsAFile",
     {"--", "-reverse"},
     "wait QMessageBox; key Return; " + kPlanWindow + "title; " + kCloseBoth,
     "Untitled - New site - Site plan"},
    // A key marks the plan modified; the signal ends the program without a
    // question waiting for an answer.
    {"SigtermWithUnsavedChanges",
     {"--plan", "FILE"},
     kPlanWindow + "key X; title; signal SIGTERM",
     "site.json* - Warehousex - Site plan"},
};

class PlanOption : public testing::TestWithParam<PlanRow> {};

TEST_P(PlanOption, OpensThePlanWindowAboveTheCalculator) {
  const ProgramFolder folder;
  const TempDir scratch;
  WriteBytes(scratch / "site.json", kPlan);
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments)
    if (argument == "FILE") argument = (scratch / "site.json").string();
  for (std::string& argument : arguments)
    if (argument == "--plan=FILE") argument = "--plan=" + (scratch / "site.json").string();

  const CliResult result =
      RunCli(folder.program(), arguments, Environment(scratch, GetParam().script));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_NE(result.err.find("scripted user: title " + GetParam().title + "\n"), std::string::npos)
      << result.err;
  // The plan file is the user's to save.
  EXPECT_EQ(ReadBytes(scratch / "site.json"), kPlan);
  EXPECT_TRUE(folder.Names().contains("Vardex.ini"));
}

INSTANTIATE_TEST_SUITE_P(Runs, PlanOption, testing::ValuesIn(kPlanRows), RowName<PlanRow>);

// The window from the module in the calculator's language, as the flags
// switch it, the picture sizes named by the calculator's own texts; closed
// and opened again, and still following.
TEST(PlanModule, WindowFollowsTheCalculatorsLanguage) {
  const ProgramFolder folder;
  const TempDir scratch;
  for (const char* code : {"EN", "DE", "ES"}) {
    const std::string file = program_run::LanguageFileName(code);
    std::filesystem::copy_file(std::filesystem::path(VARDEX_PROGRAM).parent_path() / file,
                               folder / file);
  }
  const std::string cellAndTitle = "title; cell groupTable 0,2; ";
  const std::string script =
      "wait IDD_MAIN_DIALOG; click IDC_LANG_DE; key Shift+F10; wait menu; item Standortplan...; " +
      kPlanWindow + cellAndTitle + "key Ctrl+W; wait IDD_MAIN_DIALOG; click IDC_LANG_ES; " +
      "key Shift+F10; wait menu; item Plan del sitio...; " + kPlanWindow + cellAndTitle +
      "activate IDD_MAIN_DIALOG; wait IDD_MAIN_DIALOG; click IDC_LANG_EN; " + kPlanWindow +
      cellAndTitle + kCloseBoth;

  const CliResult result = RunCli(folder.program(), {}, Environment(scratch, script));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  std::size_t at = 0;
  for (const std::string line :
       {"title Unbenannt - Neuer Standort - Standortplan", "cell Volle Größe (25KB)",
        "title Sin título - Sitio nuevo - Plan del sitio", "cell Completo (25KB)",
        "title Untitled - Sitio nuevo - Site plan", "cell Full Size (25KB)"}) {
    at = result.err.find("scripted user: " + line + "\n", at);
    ASSERT_NE(at, std::string::npos) << line << " not in its place in:\n" << result.err;
  }
}

// What lies beside the program in place of the module.
enum class NoModule { kMissing, kNotALibrary, kAnotherLibrary };

struct NoModuleRow {
  const char* name;
  NoModule module;
  std::vector<std::string> arguments;
  std::string opening;  // the steps that ask for the plan window
};

const std::string kMenuItem = "wait IDD_MAIN_DIALOG; key Shift+F10; wait menu; item Site plan...; ";

const NoModuleRow kNoModuleRows[] = {
    {"MenuItemModuleMissing", NoModule::kMissing, {}, kMenuItem},
    {"MenuItemModuleNotALibrary", NoModule::kNotALibrary, {}, kMenuItem},
    {"MenuItemModuleWithoutTheEntry", NoModule::kAnotherLibrary, {}, kMenuItem},
    {"PlanOptionModuleMissing", NoModule::kMissing, {"--plan", "FILE"}, ""},
};

class WithoutPlanModule : public testing::TestWithParam<NoModuleRow> {};

TEST_P(WithoutPlanModule, BoxNamesTheFileAndTheCalculatorGoesOn) {
  const ProgramFolder folder;
  const TempDir scratch;
  WriteBytes(scratch / "site.json", kPlan);
  switch (GetParam().module) {
    case NoModule::kMissing: std::filesystem::remove(folder.planModule()); break;
    case NoModule::kNotALibrary: WriteBytes(folder.planModule(), "not a library\n"); break;
    case NoModule::kAnotherLibrary:
      std::filesystem::copy_file(VARDEX_SCRIPTED_USER, folder.planModule(),
                                 std::filesystem::copy_options::overwrite_existing);
      break;
  }
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments)
    if (argument == "FILE") argument = (scratch / "site.json").string();
  // The calculator still answers after the box.
  const std::string script = GetParam().opening +
                             "wait QMessageBox; text; key Return; wait IDD_MAIN_DIALOG; "
                             "click IDC_CALCULATE; wait QMessageBox; text; key Return; "
                             "wait IDD_MAIN_DIALOG; key Escape";

  const CliResult result = RunCli(folder.program(), arguments, Environment(scratch, script));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_NE(
      result.err.find("scripted user: text The site plan window cannot be opened: its module " +
                      folder.planModule().string() + " could not be loaded:\n"),
      std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("scripted user: text Please enter a hard disk size.\n"),
            std::string::npos)
      << result.err;
}

INSTANTIATE_TEST_SUITE_P(Runs, WithoutPlanModule, testing::ValuesIn(kNoModuleRows),
                         RowName<NoModuleRow>);

// Each file in a window of its own, as a file manager hands the program
// the plans chosen: both windows show their plan, and close in turn.
TEST(PlanOption, EachFileInAWindowOfItsOwn) {
  const ProgramFolder folder;
  const TempDir scratch;
  WriteBytes(scratch / "site.json", kPlan);
  std::string other = kPlan;
  other.replace(other.find("Warehouse"), 9, "Yard");
  WriteBytes(scratch / "yard.json", other);
  const std::string closeOne = kPlanWindow + "title; key Ctrl+W; ";

  const CliResult result =
      RunCli(folder.program(), {(scratch / "site.json").string(), (scratch / "yard.json").string()},
             Environment(scratch, closeOne + closeOne + "wait IDD_MAIN_DIALOG; key Escape"));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  for (const char* title : {"site.json - Warehouse - Site plan", "yard.json - Yard - Site plan"})
    EXPECT_NE(result.err.find("scripted user: title " + std::string(title) + "\n"),
              std::string::npos)
        << title << " not in:\n"
        << result.err;
}

// A file whose name is not UTF-8, as one from an older system: it opens,
// its title shows the name as well as it can, and Save writes the plan
// back under the name's own bytes, not beside it.
TEST(PlanOption, FileWhoseNameIsNotUtf8OpensAndSavesUnderItsBytes) {
  const ProgramFolder folder;
  const TempDir scratch;
  const std::string name = "caf\xE9.json";
  WriteBytes(scratch / name, kPlan);

  const CliResult result =
      RunCli(folder.program(), {"--plan", (scratch / name).string()},
             Environment(scratch, kPlanWindow + "key X; key Ctrl+S; title; " + kCloseBoth));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_NE(result.err.find("scripted user: title caf\uFFFD.json - Warehousex - Site plan\n"),
            std::string::npos)
      << result.err;
  EXPECT_NE(ReadBytes(scratch / name).find("\"name\": \"Warehousex\""), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(scratch / "caf\uFFFD.json"));
}

TEST(PlanOption, OptionAmongFilesIsAMistake) {
  const ProgramFolder folder;
  const TempDir scratch;

  const CliResult result = RunCli(folder.program(), {"a.json", "--colour", "b.json"},
                                  Environment(scratch, "say window opened; signal SIGTERM"));

  EXPECT_EQ(result.status, 2) << testing::PrintToString(result);
  EXPECT_TRUE(result.err.ends_with("vardex: unknown option --colour (see --help)\n")) << result.err;
  EXPECT_EQ(result.err.find("window opened"), std::string::npos);
}

}  // namespace
