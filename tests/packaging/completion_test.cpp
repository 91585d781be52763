// The completions of vardex-calc, run by the shells that load them: bash
// calls the function as it would for a Tab (COMP_WORDS and COMP_CWORD set,
// COMPREPLY read back), fish answers "complete -C". Both run in a tree like
// an installed one: a link in bin/ on the PATH that leads to the program
// in its own folder, beside language files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "cli/cli_run.h"
#include "cli/option_table.h"
#include "support/named_rows.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

using Words = std::set<std::string>;

const fs::path kCompletions = VARDEX_PACKAGING_DIR "/completion";

Words AllOptions() {
  Words options;
  for (const OptionRow& entry : OptionTable()) {
    options.emplace(entry.name);
    if (!entry.shortName.empty()) options.emplace(entry.shortName);
  }
  return options;
}

Words ModelNames() {
  Words names;
  for (const RecorderModel& model : kRecorderModels) names.emplace(model.name);
  return names;
}

Words PictureKeys() {
  Words keys;
  for (const PictureSize& size : kPictureSizes) keys.emplace(size.key);
  return keys;
}

// The codes of the language files that InstalledTree puts beside the
// program, in the case of their names.
const Words kLanguageCodes{"DE", "es"};

// Where a shell finds vardex-calc: bin/vardex-calc, a relative link to
// libexec/vardex/vardex-calc as an install makes it.
class InstalledTree {
public:
  InstalledTree() {
    const fs::path folder = tree_ / "libexec" / "vardex";
    fs::create_directories(folder);
    fs::create_directories(tree_ / "bin");
    fs::copy_file(kBuiltCli, folder / "vardex-calc");
    fs::create_symlink("../libexec/vardex/vardex-calc", tree_ / "bin" / "vardex-calc");
    for (const char* name : {"Vardex_DE.ini", "vardex_es.ini"}) WriteBytes(folder / name, "");
    WriteBytes(folder / "Vardex_DEU.ini", "");       // three letters: no code
    WriteBytes(folder / "Vardex.ini", "");           // the settings, no language
    fs::create_directory(folder / "Vardex_FR.ini");  // a folder, no file
  }

  std::vector<std::string> Environment() const {
    return {"PATH=" + (tree_ / "bin").string() + ":/usr/bin:/bin", "HOME=" + home_.path().string(),
            "XDG_CONFIG_HOME=" + (home_ / "config").string(),
            "XDG_DATA_HOME=" + (home_ / "data").string()};
  }

private:
  TempDir tree_;
  TempDir home_;
};

struct CompletionRow {
  const char* name;
  std::vector<std::string> words;  // as bash splits the line, the last being completed
  Words (*expected)();
};

const CompletionRow kCompletionRows[] = {
    {"EveryOption", {"vardex-calc", "-"}, AllOptions},
    {"OptionsByTheirStart",
     {"vardex-calc", "--m"},
     [] {
       return Words{"--minutes", "--model", "--motion"};
     }},
    {"OptionsAfterOthers", {"vardex-calc", "--disk", "4TB", "--cs"}, [] { return Words{"--csv"}; }},
    {"Models", {"vardex-calc", "--model", ""}, ModelNames},
    {"ModelsByTheirStart", {"vardex-calc", "--cameras", "4", "--model", "RX-"}, ModelNames},
    {"ModelAfterEquals", {"vardex-calc", "--model", "=", "RX-E"}, [] { return Words{"RX-E"}; }},
    {"PictureKeys", {"vardex-calc", "--picture", ""}, PictureKeys},
    {"MotionInStepsOfTen", {"vardex-calc", "--motion", "1"}, [] { return Words{"10"}; }},
    {"LanguagesBesideTheProgram", {"vardex-calc", "--lang", ""}, [] { return kLanguageCodes; }},
    {"LanguageAfterEquals", {"vardex-calc", "--lang", "=", "D"}, [] { return Words{"DE"}; }},
    {"DiskSizeIsTheUsers", {"vardex-calc", "--disk", ""}, [] { return Words{}; }},
    {"DaysAreTheUsers", {"vardex-calc", "--days", "1"}, [] { return Words{}; }},
    // "--" ends the command line.
    {"NothingAfterEndOfOptions", {"vardex-calc", "--json", "--", "-"}, [] { return Words{}; }},
};

Words LinesOf(const std::string& text) {
  Words lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    if (!line.empty()) lines.insert(line);
  return lines;
}

// The line as the user typed it: a value after "=" is part of its
// option's word, which bash splits into three and fish keeps whole.
std::string TypedLine(const std::vector<std::string>& words) {
  std::string line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool joins = words[i] == "=" || (i > 0 && words[i - 1] == "=");
    line += (i == 0 || joins ? "" : " ") + words[i];
  }
  return line;
}

class BashCompletion : public testing::TestWithParam<CompletionRow> {};

TEST_P(BashCompletion, OffersTheWords) {
  const CompletionRow& row = GetParam();
  const InstalledTree tree;
  // As bash calls a completion function: the command, the word at the
  // cursor and the one before it.
  const std::string script =
      "source /usr/share/bash-completion/bash_completion || exit 3\n"
      "source \"$1\" || exit 3\n"
      "COMP_LINE=$2; COMP_POINT=${#COMP_LINE}\n"
      "shift 2\n"
      "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1))\n"
      "_vardex_calc \"$1\" \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
      "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
  std::vector<std::string> arguments{
      "-c", script, "bash", (kCompletions / "vardex-calc.bash").string(), TypedLine(row.words)};
  arguments.insert(arguments.end(), row.words.begin(), row.words.end());

  const CliResult result = RunCli("/bin/bash", arguments, tree.Environment());

  ASSERT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(LinesOf(result.out), row.expected());
}

INSTANTIATE_TEST_SUITE_P(Lines, BashCompletion, testing::ValuesIn(kCompletionRows),
                         RowName<CompletionRow>);

// fish offers "--model=RX-E\tRecorder model": the word after "=" is the
// one completed, the description not.
Words FishWords(const std::string& out) {
  Words words;
  for (std::string line : LinesOf(out)) {
    line = line.substr(0, line.find('\t'));
    if (!line.starts_with("-") || line.find('=') == std::string::npos) {
      words.insert(line);
      continue;
    }
    words.insert(line.substr(line.find('=') + 1));
  }
  return words;
}

class FishCompletion : public testing::TestWithParam<CompletionRow> {};

TEST_P(FishCompletion, OffersTheWords) {
  const CompletionRow& row = GetParam();
  const InstalledTree tree;
  const std::string script = "source $argv[1]; or exit 3; complete -C $argv[2]";

  const std::vector<std::string> arguments{"--no-config", "-c", script,
                                           (kCompletions / "vardex-calc.fish").string(),
                                           TypedLine(row.words)};

  const CliResult result = RunCli("/usr/bin/fish", arguments, tree.Environment());

  ASSERT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(FishWords(result.out), row.expected());
}

INSTANTIATE_TEST_SUITE_P(Lines, FishCompletion, testing::ValuesIn(kCompletionRows),
                         RowName<CompletionRow>);

}  // namespace
