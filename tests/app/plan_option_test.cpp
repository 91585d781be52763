// vardex --plan [FILE] through the real program: the calculator opens as
// always and the site plan window above it, with the file or a new plan,
// and takes the keys; a bad file gets its box first; the program ends as
// it always does, also with changes left unsaved.
#include <gtest/gtest.h>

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

TEST(PlanOption, SecondFileIsAMistake) {
  const ProgramFolder folder;
  const TempDir scratch;

  const CliResult result = RunCli(folder.program(), {"--plan", "a.json", "b.json"},
                                  Environment(scratch, "say window opened; signal SIGTERM"));

  EXPECT_EQ(result.status, 2) << testing::PrintToString(result);
  EXPECT_TRUE(result.err.ends_with(
      "vardex: unexpected argument b.json: a plan file comes after --plan (see --help)\n"))
      << result.err;
  EXPECT_EQ(result.err.find("window opened"), std::string::npos);
}

}  // namespace
