// The window program's command line, through the built program: --help and
// --version answer without a window, a display or a file; Qt's own options
// still work; anything else is refused with one line and status 2.
//
// A run that opens the window by mistake is ended by the scripted user, who
// says so first, so that such a fault fails the test instead of hanging it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <set>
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

constexpr std::string_view kWindowOpened = "scripted user: window opened";

// The program's environment: no screen but the offscreen one, the user's
// own settings folder in scratch, and the scripted user ready to close a
// window that opens.
std::vector<std::string> Environment(const TempDir& scratch, std::vector<std::string> own) {
  std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen",
                                       "XDG_RUNTIME_DIR=" + scratch.path().string(),
                                       "XDG_CONFIG_HOME=" + (scratch / "config").string(),
                                       "QT_PLUGIN_PATH=" VARDEX_TEST_PLUGINS,
                                       "QT_QPA_GENERIC_PLUGINS=vardexscripteduser",
                                       "VARDEX_USER_SCRIPT=say window opened; signal SIGTERM"};
  environment.insert(environment.end(), own.begin(), own.end());
  return environment;
}

// No display at all: a program that needed one could not start.
const std::vector<std::string> kNoDisplay{"QT_QPA_PLATFORM=xcb", "DISPLAY=", "WAYLAND_DISPLAY="};

const std::string kVersion = "vardex (Vardex) " VARDEX_VERSION "\n";

struct AnswerRow {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> environment = {};
  std::string outStart;  // what standard output starts with
};

const AnswerRow kAnswerRows[] = {
    {.name = "Help", .arguments = {"--help"}, .outStart = "Usage: vardex "},
    {.name = "ShortHelp", .arguments = {"-h"}, .outStart = "Usage: vardex "},
    {.name = "HelpWithoutDisplay",
     .arguments = {"--help"},
     .environment = kNoDisplay,
     .outStart = "Usage: vardex "},
    {.name = "HelpAfterQtOption",
     .arguments = {"-platform", "offscreen", "--help"},
     .outStart = "Usage: vardex "},
    {.name = "HelpWinsOverVersion", .arguments = {"-V", "-h"}, .outStart = "Usage: vardex "},
    {.name = "HelpWinsOverMistake", .arguments = {"--colour", "-h"}, .outStart = "Usage: vardex "},
    {.name = "Version", .arguments = {"--version"}, .outStart = kVersion},
    {.name = "ShortVersion", .arguments = {"-V"}, .outStart = kVersion},
    {.name = "VersionWithoutDisplay",
     .arguments = {"-V"},
     .environment = kNoDisplay,
     .outStart = kVersion},
};

class ProgramAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(ProgramAnswer, PrintsAndEndsWithoutWindowOrFile) {
  const AnswerRow& row = GetParam();
  const ProgramFolder folder;
  const TempDir scratch;

  const CliResult result =
      RunCli(folder.program(), row.arguments, Environment(scratch, row.environment));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_TRUE(result.out.starts_with(row.outStart)) << result.out;
  EXPECT_EQ(result.err.find(kWindowOpened), std::string::npos) << result.err;
  EXPECT_EQ(folder.Names(), std::set<std::string>{"vardex"});
  EXPECT_FALSE(std::filesystem::exists(scratch / "config"));
}

INSTANTIATE_TEST_SUITE_P(Options, ProgramAnswer, testing::ValuesIn(kAnswerRows),
                         RowName<AnswerRow>);

// After "--", --help and --version are names of files: the window opens.
TEST(ProgramHelp, NotAfterEndOfOptions) {
  const ProgramFolder folder;
  const TempDir scratch;
  for (const char* option : {"--help", "-V"}) {
    const CliResult result = RunCli(folder.program(), {"--", option}, Environment(scratch, {}));
    EXPECT_EQ(result.out, "") << option;
    EXPECT_NE(result.err.find(kWindowOpened), std::string::npos) << option << ": " << result.err;
  }
}

// As vardex-calc's help ends, and GNU's: where to report bugs.
TEST(ProgramHelp, EndsWithWhereToReportBugsAsTheCommandLinesHelp) {
  const ProgramFolder folder;
  const TempDir scratch;
  const std::string help = RunCli(folder.program(), {"--help"}, Environment(scratch, {})).out;
  const std::string calcHelp = RunCli(VARDEX_CALC, {"--help"}).out;
  const std::string lastLine = calcHelp.substr(calcHelp.rfind('\n', calcHelp.size() - 2) + 1);
  EXPECT_TRUE(lastLine.starts_with("Report bugs ")) << lastLine;
  EXPECT_TRUE(help.ends_with("\n\n" + lastLine)) << help;
}

TEST(ProgramHelp, ShortAndLongFormsPrintTheSame) {
  const ProgramFolder folder;
  const TempDir scratch;
  for (const auto& [shortForm, longForm] : {std::pair{"-h", "--help"}, {"-V", "--version"}})
    EXPECT_EQ(RunCli(folder.program(), {shortForm}, Environment(scratch, {})).out,
              RunCli(folder.program(), {longForm}, Environment(scratch, {})).out);
}

struct MistakeRow {
  const char* name;
  std::vector<std::string> arguments;
  std::string message;
};

const MistakeRow kMistakeRows[] = {
    {"UnknownOption", {"--colour"}, "vardex: unknown option --colour (see --help)\n"},
    {"HelpWithValue", {"--help=all"}, "vardex: unknown option --help=all (see --help)\n"},
    {"ShortOptionsTogether", {"-hV"}, "vardex: unknown option -hV (see --help)\n"},
    {"PlanWithEmptyFile", {"--plan="}, "vardex: unknown option --plan= (see --help)\n"},
    {"AfterQtOption", {"-style", "fusion", "-x"}, "vardex: unknown option -x (see --help)\n"},
    {"AfterQtOptionsOfEveryForm",
     {"--platform", "offscreen", "-style=fusion", "-reverse", "-display", ":9", "--colour"},
     "vardex: unknown option --colour (see --help)\n"},
    {"QtOptionWithAValueOfItsOwn",
     {"-platformx", "offscreen"},
     "vardex: unknown option -platformx (see --help)\n"},
    {"LineFeedStaysOnOneLine", {"--a\nb"}, "vardex: unknown option --a?b (see --help)\n"},
};

class ProgramMistake : public testing::TestWithParam<MistakeRow> {};

// The arguments are judged before a display is needed: with one and
// without, the same line alone.
TEST_P(ProgramMistake, SaysSoInOneLineWithoutWindowOrFile) {
  const MistakeRow& row = GetParam();
  const ProgramFolder folder;
  const TempDir scratch;

  for (const std::vector<std::string>& display : {std::vector<std::string>{}, kNoDisplay}) {
    const CliResult result = RunCli(folder.program(), row.arguments, Environment(scratch, display));

    EXPECT_EQ(result.status, 2) << testing::PrintToString(result);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, row.message);
  }
  EXPECT_EQ(folder.Names(), std::set<std::string>{"vardex"});
  EXPECT_FALSE(std::filesystem::exists(scratch / "config"));
}

INSTANTIATE_TEST_SUITE_P(Arguments, ProgramMistake, testing::ValuesIn(kMistakeRows),
                         RowName<MistakeRow>);

// Started with standard error closed (2>&-), a mistake ends the run as
// ever, its line lost rather than written into a file or a connection the
// program opened, and nothing waits for it.
TEST(ProgramMistakeWithoutStandardError, EndsWithStatus2) {
  if (program_run::UnderValgrind()) GTEST_SKIP() << "valgrind needs standard error for its report";
  const ProgramFolder folder;
  const TempDir scratch;

  const CliResult result =
      RunCli(folder.program(), {"--colour"}, Environment(scratch, {}), {.closed = {STDERR_FILENO}});

  EXPECT_EQ(result.status, 2) << testing::PrintToString(result);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"vardex"});
}

// Qt takes its own options out before the program looks: the window opens
// on the platform and in the style they name, and the run ends as usual.
struct QtOptionRow {
  const char* name;
  std::vector<std::string> arguments;
};

const QtOptionRow kQtOptionRows[] = {
    {"PlatformWithoutDisplay", {"-platform", "offscreen"}},
    {"PlatformWithTwoDashes", {"--platform", "offscreen"}},
    {"StyleAndReverse", {"-style", "fusion", "-reverse"}},
    {"ValuesAfterAnEqualsSign", {"-platform", "offscreen", "--style=fusion", "-stylesheet=none"}},
    // The X11 platform's own options count as Qt's on another platform.
    {"WindowTitleAndX11Options",
     {"-platform", "offscreen", "-qwindowtitle", "Vardex", "-display", ":9", "-nograb"}},
};

class ProgramQtOption : public testing::TestWithParam<QtOptionRow> {};

TEST_P(ProgramQtOption, OpensTheWindow) {
  const ProgramFolder folder;
  const TempDir scratch;

  const CliResult result =
      RunCli(folder.program(), GetParam().arguments, Environment(scratch, kNoDisplay));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_NE(result.err.find(kWindowOpened), std::string::npos) << result.err;
  EXPECT_TRUE(folder.Names().contains("Vardex.ini"));
}

INSTANTIATE_TEST_SUITE_P(Options, ProgramQtOption, testing::ValuesIn(kQtOptionRows),
                         RowName<QtOptionRow>);

}  // namespace
