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
// Opens the plan window with the calculator's window menu.
const std::string kMenuItem = "wait IDD_MAIN_DIALOG; key Shift+F10; wait menu; item Site plan...; ";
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

// The plans kept beside the settings, which lie beside the program here.
std::vector<std::string> KeptPlans(const ProgramFolder& folder) {
  std::vector<std::string> kept;
  for (const std::string& name : folder.Names())
    if (name.starts_with("Vardex-unsaved-plan-") && name.ends_with(".json")) kept.push_back(name);
  return kept;
}

// The fonts of the lines that the script's "font" steps wrote, in order.
std::vector<std::string> FontLines(const std::string& output) {
  std::vector<std::string> fonts;
  const std::string mark = "scripted user: font ";
  for (std::size_t at = output.find(mark); at != std::string::npos;
       at = output.find(mark, at + 1)) {
    const std::size_t from = at + mark.size();
    fonts.push_back(output.substr(from, output.find('\n', from) - from));
  }
  return fonts;
}

// The calculator and its window menu draw the dialog's font, which the
// program makes the application's; the plan window and its File menu the
// desktop's, which is another here.
TEST(PlanOption, CalculatorDrawsItsDialogsFontThePlanWindowTheDesktops) {
  const ProgramFolder folder;
  const TempDir scratch;
  const std::string script =
      "activate IDD_MAIN_DIALOG; wait IDD_MAIN_DIALOG; font; key Shift+F10; wait menu; font; "
      "key Escape; " +
      kPlanWindow + "font; key Alt+F; wait menu; font; key Escape; " + kPlanWindow + kCloseBoth;

  const CliResult result = RunCli(folder.program(), {"--plan"}, Environment(scratch, script));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  const std::vector<std::string> fonts = FontLines(result.err);
  ASSERT_EQ(fonts.size(), 4u) << result.err;
  EXPECT_EQ(fonts[1], fonts[0]) << "the calculator's window menu";
  EXPECT_EQ(fonts[3], fonts[2]) << "the plan window's File menu";
  EXPECT_NE(fonts[2], fonts[0]) << "the plan window drew the calculator's font";
}

// The calculator's own ends ask the plan window's question first: Cancel
// keeps both windows, Discard ends the program as always.
TEST(PlanOption, CalculatorsEndAsksAboutChangesNotSaved) {
  const ProgramFolder folder;
  const TempDir scratch;
  WriteBytes(scratch / "site.json", kPlan);
  const std::string script = kPlanWindow +
                             "key X; activate IDD_MAIN_DIALOG; wait IDD_MAIN_DIALOG; key Escape; "
                             "wait QMessageBox; text; button Cancel; " +
                             kPlanWindow +
                             "title; activate IDD_MAIN_DIALOG; wait IDD_MAIN_DIALOG; "
                             "key Escape; wait QMessageBox; button Discard";

  const CliResult result = RunCli(folder.program(), {"--plan", (scratch / "site.json").string()},
                                  Environment(scratch, script));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_NE(result.err.find("scripted user: text The plan has changes that are not saved. Save "
                            "them?\nscripted user: title site.json* - Warehousex - Site plan\n"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(ReadBytes(scratch / "site.json"), kPlan);
  EXPECT_TRUE(KeptPlans(folder).empty());
  EXPECT_TRUE(folder.Names().contains("Vardex.ini"));
}

// A signal or the end of the session asks nothing: the changes are kept
// beside the settings and offered when the plan window next opens; dealt
// with there, they are gone.
struct KeptRow {
  const char* name;
  std::string ending;  // the steps that end the first run
};

const KeptRow kKeptRows[] = {
    {"Sigterm", "signal SIGTERM"},
    {"Sighup", "signal SIGHUP"},
    {"Sigint", "signal SIGINT"},
    {"SessionEnds", "quit"},
    // With the question on screen: the signal answers it with Cancel.
    {"SigtermWhileAsked",
     "activate IDD_MAIN_DIALOG; wait IDD_MAIN_DIALOG; key Escape; wait QMessageBox; "
     "signal SIGTERM"},
};

class KeptChanges : public testing::TestWithParam<KeptRow> {};

TEST_P(KeptChanges, AreOfferedWhenThePlanWindowNextOpens) {
  const ProgramFolder folder;
  const TempDir scratch;
  WriteBytes(scratch / "site.json", kPlan);

  const CliResult ended = RunCli(folder.program(), {"--plan", (scratch / "site.json").string()},
                                 Environment(scratch, kPlanWindow + "key X; " + GetParam().ending));

  EXPECT_EQ(ended.status, 0) << testing::PrintToString(ended);
  EXPECT_EQ(ReadBytes(scratch / "site.json"), kPlan);
  ASSERT_EQ(KeptPlans(folder).size(), 1u) << testing::PrintToString(folder.Names());
  EXPECT_TRUE(folder.Names().contains("Vardex.ini"));

  const CliResult next = RunCli(
      folder.program(), {},
      Environment(scratch, kMenuItem + "wait QMessageBox; text; button Open; " + kPlanWindow +
                               "title; key Ctrl+W; wait QMessageBox; button Discard; "
                               "wait IDD_MAIN_DIALOG; key Escape"));

  EXPECT_EQ(next.status, 0) << testing::PrintToString(next);
  EXPECT_NE(next.err.find("scripted user: text Vardex ended while a site plan had changes that "
                          "were not saved. The plan was kept: open it now?\n"),
            std::string::npos)
      << next.err;
  EXPECT_NE(next.err.find("scripted user: title Untitled* - Warehousex - Site plan\n"),
            std::string::npos)
      << next.err;
  EXPECT_TRUE(KeptPlans(folder).empty()) << testing::PrintToString(folder.Names());
}

INSTANTIATE_TEST_SUITE_P(Endings, KeptChanges, testing::ValuesIn(kKeptRows), RowName<KeptRow>);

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

// The process's locale is not the window's: numbers typed with the
// window's decimal mark are read so in every locale the program may run
// in, and saved as the file writes them.
struct LocaleRow {
  const char* name;
  const char* locale;    // LC_ALL of the run
  const char* language;  // of the calculator, saved in Vardex.ini
  const char* mark;      // the window's, as the key's name
};

const LocaleRow kLocaleRows[] = {
    {"CEnglish", "C", "EN", "."},
    {"GermanEnglish", "de_DE.UTF-8", "EN", "."},
    {"GermanGerman", "de_DE.UTF-8", "DE", ","},
    {"SpanishSpanish", "es_ES.UTF-8", "ES", ","},
    {"CGerman", "C", "DE", ","},
};

class PlanNumbers : public testing::TestWithParam<LocaleRow> {};

TEST_P(PlanNumbers, ReadInTheWindowsLanguageWhateverTheLocale) {
  const ProgramFolder folder;
  const TempDir scratch;
  const std::string language = GetParam().language;
  if (language != "EN")
    std::filesystem::copy_file(
        std::filesystem::path(VARDEX_PROGRAM).parent_path() / ("Vardex_" + language + ".ini"),
        folder / ("Vardex_" + language + ".ini"));
  folder.Write("Vardex.ini", "[Languages]\nLanguageID=" + language + "\n");
  WriteBytes(scratch / "site.json", R"({"format": "vardex-plan", "version": 1, "name": "Gate",
    "recorders": [{"name": "Gate", "model": "RX-B",
      "groups": [{"cameras": 6, "hours": 24, "measured_kbps": 4096}],
      "drives": {"count": 2, "size_tb": 2, "raid": "1"}}]})");
  const std::string mark = GetParam().mark;
  // The drive size, then Tab past the spares and the share kept free to
  // the table, right to the measured kbit/s.
  const std::string script = kPlanWindow + "click driveSize; key Ctrl+A; key 1; key " + mark +
                             "; key 5; key Tab; key Tab; key Tab; key Tab; key Right; key Right; "
                             "key Right; key 2; key " +
                             mark + "; key 5; key Return; key Ctrl+S; " + kCloseBoth;
  std::vector<std::string> environment = Environment(scratch, script);
  environment.push_back(std::string("LC_ALL=") + GetParam().locale);

  const CliResult result =
      RunCli(folder.program(), {"--plan", (scratch / "site.json").string()}, environment);

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  const std::string saved = ReadBytes(scratch / "site.json");
  EXPECT_NE(saved.find("\"size_tb\": 1.5"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"measured_kbps\": 2.5"), std::string::npos) << saved;
}

INSTANTIATE_TEST_SUITE_P(Runs, PlanNumbers, testing::ValuesIn(kLocaleRows), RowName<LocaleRow>);

// What lies beside the program in place of the module.
enum class NoModule { kMissing, kNotALibrary, kAnotherLibrary, kCutShort, kFifo };

struct NoModuleRow {
  const char* name;
  NoModule module;
  std::vector<std::string> arguments;
  std::string opening;       // the steps that ask for the plan window
  std::string why;           // the box's last line
  std::uintmax_t bytes = 0;  // of the module that the row cuts short
};

const std::string kNotWhole = "The file is not whole: it ends before the parts it says it holds.";
const std::string kNotAFile = "It is a folder, a FIFO or a device, not a file.";

const NoModuleRow kNoModuleRows[] = {
    {"MenuItemModuleMissing", NoModule::kMissing, {}, kMenuItem, "There is no such file."},
    // The loader's own words.
    {"MenuItemModuleNotALibrary", NoModule::kNotALibrary, {}, kMenuItem, "file too short"},
    {"MenuItemModuleWithoutTheEntry",
     NoModule::kAnotherLibrary,
     {},
     kMenuItem,
     "It is a library, but not the site plan window's."},
    {"PlanOptionModuleMissing",
     NoModule::kMissing,
     {"--plan", "FILE"},
     "",
     "There is no such file."},
    // Cut short as a copy that stopped, or a disk that filled, leaves it:
    // the loader would map past its end and end the program.
    {"MenuItemModuleCutAt4096", NoModule::kCutShort, {}, kMenuItem, kNotWhole, 4096},
    {"MenuItemModuleCutAt100000", NoModule::kCutShort, {}, kMenuItem, kNotWhole, 100'000},
    {"PlanOptionModuleCutAt300000",
     NoModule::kCutShort,
     {"--plan", "FILE"},
     "",
     kNotWhole,
     300'000},
    // Opening a FIFO would wait for a writer.
    {"MenuItemModuleFifo", NoModule::kFifo, {}, kMenuItem, kNotAFile},
    {"PlanOptionModuleFifo", NoModule::kFifo, {"--plan", "FILE"}, "", kNotAFile},
};

// Puts what the row says beside the program in place of its module.
void ReplaceModule(const ProgramFolder& folder, const NoModuleRow& row) {
  const std::filesystem::path module = folder.planModule();
  switch (row.module) {
    case NoModule::kMissing: std::filesystem::remove(module); break;
    case NoModule::kNotALibrary: WriteBytes(module, "not a library\n"); break;
    case NoModule::kAnotherLibrary:
      std::filesystem::copy_file(VARDEX_SCRIPTED_USER, module,
                                 std::filesystem::copy_options::overwrite_existing);
      break;
    case NoModule::kCutShort:
      WriteBytes(module, ReadBytes(module).substr(0, static_cast<std::size_t>(row.bytes)));
      break;
    case NoModule::kFifo:
      std::filesystem::remove(module);
      MakeFifo(module);
      break;
  }
}

class WithoutPlanModule : public testing::TestWithParam<NoModuleRow> {};

TEST_P(WithoutPlanModule, BoxNamesTheFileOnceAndTheCalculatorGoesOn) {
  const ProgramFolder folder;
  const TempDir scratch;
  WriteBytes(scratch / "site.json", kPlan);
  ReplaceModule(folder, GetParam());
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
  const std::string box = "scripted user: text The site plan window cannot be opened: its module " +
                          folder.planModule().string() + " could not be loaded:\n";
  const std::size_t at = result.err.find(box);
  ASSERT_NE(at, std::string::npos) << result.err;
  const std::string why =
      result.err.substr(at + box.size(), result.err.find('\n', at + box.size()) - at - box.size());
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
  EXPECT_EQ(why.find(folder.planModule().string()), std::string::npos) << why;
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

// The box comes in the language just chosen, and the program still ends in
// order, keeping that choice.
TEST(WithoutPlanModule, BoxInTheLanguageChosenWhichIsKept) {
  const ProgramFolder folder;
  const TempDir scratch;
  std::filesystem::copy_file(std::filesystem::path(VARDEX_PROGRAM).parent_path() / "Vardex_DE.ini",
                             folder / "Vardex_DE.ini");
  ReplaceModule(folder, {"", NoModule::kCutShort, {}, "", "", 100'000});
  const std::string script =
      "wait IDD_MAIN_DIALOG; click IDC_LANG_DE; key Shift+F10; wait menu; item Standortplan...; "
      "wait QMessageBox; text; key Return; wait IDD_MAIN_DIALOG; key Escape";

  const CliResult result = RunCli(folder.program(), {}, Environment(scratch, script));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_NE(result.err.find("scripted user: text Das Fenster des Standortplans kann nicht geöffnet "
                            "werden: sein Modul " +
                            folder.planModule().string() +
                            " konnte nicht geladen werden:\nDie Datei ist nicht vollständig"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(ReadBytes(folder / "Vardex.ini"), "[Languages]\nLanguageID=DE\n");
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
