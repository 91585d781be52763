// The man pages and the zsh completion against what the programs take:
// vardex-calc's table of options, its units, models and picture keys, and
// the options that vardex's --help names. (The bash and fish completions
// are run in completion_test.cpp.) A new option, unit, model or size fails
// here until it is documented, and a documented one that is gone fails too.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "cli/cli_run.h"
#include "cli/disk_size.h"
#include "cli/option_table.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Words = std::set<std::string>;

const fs::path kPackaging = VARDEX_PACKAGING_DIR;

Words CalcOptions() {
  Words options;
  for (const OptionRow& entry : OptionTable()) {
    options.emplace(entry.name);
    if (!entry.shortName.empty()) options.emplace(entry.shortName);
  }
  return options;
}

bool IsNameCharacter(char c) {
  return c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The words that start with a dash right after one of the characters
// before and end right before one of the characters after.
Words DashWords(std::string_view text, std::string_view before, std::string_view after) {
  Words words;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '-' || before.find(text[i - 1]) == std::string_view::npos) continue;
    std::size_t end = i;
    while (end < text.size() && IsNameCharacter(text[end])) ++end;
    if (end < text.size() && after.find(text[end]) != std::string_view::npos)
      words.emplace(text.substr(i, end - i));
  }
  return words;
}

// The words of a line, split at blanks.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The options of a man page's option list: ".It Fl \-disk Ar SIZE" and
// ".It Fl h , Fl \-help" name "--disk", "-h" and "--help".
Words ManPageOptions(const fs::path& page) {
  Words options;
  std::istringstream lines(ReadBytes(page));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(".It Fl ")) continue;
    const std::vector<std::string> words = WordsOf(line);
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] != "Fl") continue;
      std::string flag = words[i + 1];
      if (flag.starts_with("\\")) flag.erase(0, 1);
      options.insert("-" + flag);
    }
  }
  return options;
}

TEST(CalcManPage, ListsEveryOptionOfTheTableAndNoOther) {
  EXPECT_EQ(ManPageOptions(kPackaging / "man" / "vardex-calc.1"), CalcOptions());
}

TEST(CalcManPage, NamesEveryUnitModelAndPictureKey) {
  const std::string page = ReadBytes(kPackaging / "man" / "vardex-calc.1");
  for (const DiskUnit& unit : kDiskUnits)
    EXPECT_NE(page.find(".It Cm " + std::string(unit.suffix) + "\n"), std::string::npos)
        << unit.suffix;
  for (const RecorderModel& model : kRecorderModels)
    EXPECT_NE(page.find(".Cm " + std::string(model.name) + "\n"), std::string::npos) << model.name;
  for (const PictureSize& size : kPictureSizes)
    EXPECT_TRUE(page.find(".Cm " + std::string(size.key) + "\n") != std::string::npos ||
                page.find(".Cm " + std::string(size.key) + " ,\n") != std::string::npos)
        << size.key;
}

// "  -h, --help" and "  --plan [FILE]" in the help of the built window
// program.
TEST(ProgramManPage, ListsTheOptionsTheProgramsHelpNames) {
  const CliResult help = RunCli(VARDEX_PROGRAM, {"--help"});
  ASSERT_EQ(help.status, 0) << testing::PrintToString(help);
  Words options;
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> words = WordsOf(line);
    if (!line.starts_with("  -")) continue;
    if (words[0].starts_with("--")) {
      options.insert(words[0]);
    } else if (words.size() == 2 && words[0].ends_with(",")) {
      options.insert(words[0].substr(0, words[0].size() - 1));
      options.insert(words[1]);
    }
  }
  ASSERT_FALSE(options.empty()) << help.out;

  EXPECT_EQ(ManPageOptions(kPackaging / "man" / "vardex.1"), options);
}

TEST(ZshCompletion, OffersEveryOptionModelAndPictureKeyAndNoOther) {
  const std::string file = ReadBytes(kPackaging / "completion" / "_vardex-calc");
  // The options of the specs: '(--days)--disk=[...]', '(- *)'{-h,--help}'[...]'.
  EXPECT_EQ(DashWords(file, "{'(),", "=[,}')"), CalcOptions());
  for (const RecorderModel& model : kRecorderModels)
    EXPECT_NE(file.find(model.name), std::string::npos) << model.name;
  std::size_t models = 0;
  for (std::size_t at = file.find("RX-"); at != std::string::npos; at = file.find("RX-", at + 1))
    ++models;
  EXPECT_EQ(models, kRecorderModels.size());
  for (const PictureSize& size : kPictureSizes)
    EXPECT_NE(file.find(std::string(size.key) + (&size == &kPictureSizes.back() ? ")" : " ")),
              std::string::npos)
        << size.key;
}

TEST(ZshCompletion, IsValidZsh) {
  const CliResult result =
      RunCli("/usr/bin/zsh", {"-n", (kPackaging / "completion" / "_vardex-calc").string()});
  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
}

}  // namespace
