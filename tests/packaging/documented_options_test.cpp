// The man pages and the zsh completion against what the programs take:
// vardex-calc's table of options, its units, models and picture keys, and
// the options that vardex's --help names. (The bash and fish completions
// are run in completion_test.cpp.) A new option, unit, model or size fails
// here until it is documented, and a documented one that is gone fails too.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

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
  for (const OptionSpec& spec : OptionTable()) {
    options.emplace(spec.name);
    if (!spec.shortName.empty()) options.emplace(spec.shortName);
  }
  return options;
}

// Every match of the pattern's first group in the text.
Words Matches(const std::string& text, const std::string& pattern) {
  Words words;
  const std::regex expression(pattern);
  for (auto match = std::sregex_iterator(text.begin(), text.end(), expression);
       match != std::sregex_iterator(); ++match)
    words.insert((*match)[1].str());
  return words;
}

// The options of a man page's option list: ".It Fl \-disk Ar SIZE" and
// ".It Fl h , Fl \-help" name "--disk", "-h" and "--help".
Words ManPageOptions(const fs::path& page) {
  Words options;
  std::istringstream lines(ReadBytes(page));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(".It Fl ")) continue;
    for (std::string flag : Matches(line, R"(Fl (\\?-?[A-Za-z][-A-Za-z]*))")) {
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
    EXPECT_NE(page.find(".Cm " + std::string(model.name) + "\n"), std::string::npos)
        << model.name;
  for (const PictureSize& size : kPictureSizes)
    EXPECT_TRUE(page.find(".Cm " + std::string(size.key) + "\n") != std::string::npos ||
                page.find(".Cm " + std::string(size.key) + " ,\n") != std::string::npos)
        << size.key;
}

// "  -h, --help" in the help of the built window program.
TEST(ProgramManPage, ListsTheOptionsTheProgramsHelpNames) {
  const CliResult help = RunCli(VARDEX_PROGRAM, {"--help"});
  ASSERT_EQ(help.status, 0) << testing::PrintToString(help);
  Words options = Matches(help.out, R"(\n  (-[A-Za-z]),)");
  options.merge(Matches(help.out, R"(\n  -[A-Za-z], (--[a-z]+)\n)"));
  ASSERT_FALSE(options.empty()) << help.out;

  EXPECT_EQ(ManPageOptions(kPackaging / "man" / "vardex.1"), options);
}

TEST(ZshCompletion, OffersEveryOptionModelAndPictureKeyAndNoOther) {
  const std::string file = ReadBytes(kPackaging / "completion" / "_vardex-calc");
  // The options of the specs: '(--days)--disk=[...]', '(- *)'{-h,--help}'[...]'.
  const Words options = Matches(file, R"([{'(),](--?[A-Za-z][-a-z]*)(?=[=\[,}')]))");
  EXPECT_EQ(options, CalcOptions());
  for (const RecorderModel& model : kRecorderModels)
    EXPECT_NE(file.find(model.name), std::string::npos) << model.name;
  EXPECT_EQ(Matches(file, R"((RX-[A-Z]))").size(), kRecorderModels.size());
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
