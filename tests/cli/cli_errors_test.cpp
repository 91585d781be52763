// Mistakes on vardex-calc's command line: each gives status 2, one line on
// standard error that names the option, and nothing on standard output.
// An answer that cannot be written ends with status 1.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_run.h"
#include "support/full_disk.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

const std::vector<std::pair<std::string, std::string>> kValidOptions{{"--disk", "500"},
                                                                     {"--model", "RX-A"},
                                                                     {"--cameras", "4"},
                                                                     {"--hours", "24"},
                                                                     {"--picture", "full"}};

// The valid command with changes: a value replaces the option's or adds the
// option, nothing leaves it out; extra arguments follow as they are.
std::vector<std::string> ValidWith(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& changes,
    const std::vector<std::string>& extra = {}) {
  std::vector<std::pair<std::string, std::optional<std::string>>> options(kValidOptions.begin(),
                                                                          kValidOptions.end());
  for (const auto& [option, value] : changes) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const auto& entry) { return entry.first == option; });
    if (found != options.end())
      found->second = value;
    else
      options.emplace_back(option, value);
  }
  std::vector<std::string> arguments;
  for (const auto& [option, value] : options)
    if (value) arguments.insert(arguments.end(), {option, *value});
  return Plus(arguments, extra);
}

std::vector<std::string> ValidPlus(const std::vector<std::string>& extra) {
  return ValidWith({}, extra);
}

struct ErrorRow {
  const char* name;
  std::vector<std::string> arguments;
  std::string names;         // a part of the message: the option at fault
  std::string message = {};  // the whole line, where a row pins it
};

const ErrorRow kErrorRows[] = {
    // The shape of the command line.
    {"UnknownOption", ValidPlus({"--colour", "red"}), "--colour"},
    {"UnknownOptionWithValue", ValidPlus({"--colour=red"}), "--colour"},
    {"SingleDashOption", ValidPlus({"-d"}), "-d"},
    {"ShortOptionsTogether", ValidPlus({"-hV"}), "-hV"},
    {"ShortHelpWithValue", ValidPlus({"-h=all"}), "--help"},
    {"JsonAndCsv", ValidPlus({"--json", "--csv"}), "--csv",
     "vardex-calc: --json and --csv exclude each other: give one of them\n"},
    {"ValueWithoutOption", ValidPlus({"600"}), "600"},
    {"LineFeedInOptionStaysOnOneLine", ValidPlus({"--bad\nname"}), "--bad?name"},
    {"OptionTwice", ValidPlus({"--hours", "12"}), "--hours",
     "vardex-calc: --hours is given twice: give it once\n"},
    {"OptionTwiceWithEquals", ValidPlus({"--model=RX-B"}), "--model"},
    {"ValueMissingAtTheEnd", ValidPlus({"--lang"}), "--lang"},
    {"ValueMissingBeforeNextOption",
     {"--disk", "500", "--model", "--cameras", "4", "--hours", "24", "--picture", "full"},
     "--model"},
    {"FlagWithValue", ValidPlus({"--json=yes"}), "--json"},
    {"HelpWithValue", ValidPlus({"--help=all"}), "--help"},
    {"VersionWithValue", {"--version=2"}, "--version"},
    // "--" ends the options and the command line: nothing may follow it.
    {"ArgumentAfterEndOfOptions", ValidPlus({"--", "600"}), "600",
     "vardex-calc: unexpected argument 600 after --: every value follows its option (see "
     "--help)\n"},
    {"OptionAfterEndOfOptions", ValidPlus({"--", "--json"}), "--json"},
    {"EndOfOptionsIsNoValue",
     {"--plan", "--", "site.json"},
     "site.json",
     "vardex-calc: unexpected argument site.json after --: every value follows its option (see "
     "--help)\n"},
    // The question.
    {"NoQuestion", ValidWith({{"--disk", std::nullopt}}), "--disk"},
    {"BothQuestions", ValidPlus({"--days", "7"}), "--days",
     "vardex-calc: --disk and --days exclude each other: give one of them\n"},
    {"DiskNegative", ValidWith({{"--disk", "-1"}}), "--disk"},
    // One past the largest number a field of the window holds.
    {"DiskAboveRange", ValidWith({{"--disk", "1000000000000000"}}), "--disk",
     "vardex-calc: --disk must be a whole number from 0 to 999999999999999, alone for GB of "
     "2^30 bytes or followed by TB, GB, TiB or GiB, or a comma list of them\n"},
    {"DiskAboveRangeWithUnit", ValidWith({{"--disk", "1000000000000000TB"}}), "--disk"},
    {"DiskUnknownUnit", ValidWith({{"--disk", "500MB"}}), "--disk"},
    {"DiskUnitOfTheOutput", ValidWith({{"--disk", "4T"}}), "--disk"},
    {"DiskUnitAlone", ValidWith({{"--disk", "TB"}}), "--disk"},
    {"DiskUnitBeforeTheNumber", ValidWith({{"--disk", "TB4"}}), "--disk"},
    {"DiskUnitAfterABlank", ValidWith({{"--disk", "4 TB"}}), "--disk"},
    {"DiskUnitTwice", ValidWith({{"--disk", "4TBTB"}}), "--disk"},
    {"DiskFractionOfAUnit", ValidWith({{"--disk", "1.5TB"}}), "--disk"},
    {"DiskListBadUnit", ValidWith({{"--disk", "4TB,2XB"}}), "--disk"},
    {"DiskFarAboveRange", ValidWith({{"--disk", "99999999999999999999999"}}), "--disk"},
    {"DiskDecimal", ValidWith({{"--disk", "1.5"}}), "--disk"},
    {"DiskExponent", ValidWith({{"--disk", "1e3"}}), "--disk"},
    {"DiskEmptyAfterEquals", ValidWith({{"--disk", std::nullopt}}, {"--disk="}), "--disk"},
    {"DiskListTrailingComma", ValidWith({{"--disk", "500,"}}), "--disk"},
    {"DiskListLeadingComma", ValidWith({{"--disk", ",500"}}), "--disk"},
    {"DiskListEmptyItem", ValidWith({{"--disk", "500,,1000"}}), "--disk"},
    {"DiskListBadItem", ValidWith({{"--disk", "500,1k"}}), "--disk"},
    {"DaysAboveRange", ValidWith({{"--disk", std::nullopt}, {"--days", "1000000000000000"}}),
     "--days"},
    {"DaysListItemAboveRange",
     ValidWith({{"--disk", std::nullopt}, {"--days", "7,1000000000000000"}}), "--days"},
    {"DaysPlusSign", ValidWith({{"--disk", std::nullopt}, {"--days", "+7"}}), "--days"},
    {"DaysWithADiskUnit", ValidWith({{"--disk", std::nullopt}, {"--days", "7TB"}}), "--days"},
    // The recorder.
    {"NoModel", ValidWith({{"--model", std::nullopt}}), "--model"},
    {"ModelInLowerCase", ValidWith({{"--model", "rx-a"}}), "--model",
     "vardex-calc: --model must be one of RX-A, RX-B, RX-C, RX-D, RX-E, RX-F (exactly as "
     "written)\n"},
    {"ModelUnknown", ValidWith({{"--model", "RX-G"}}), "--model"},
    {"ModelWithBlank", ValidWith({{"--model", "RX-A "}}), "--model"},
    {"NoCameras", ValidWith({{"--cameras", std::nullopt}}), "--cameras"},
    {"CamerasAboveModel", ValidWith({{"--cameras", "5"}}), "--cameras",
     "vardex-calc: --cameras must be a whole number from 1 to 4 for RX-A\n"},
    {"CamerasAboveOtherModel", ValidWith({{"--model", "RX-E"}, {"--cameras", "17"}}), "--cameras",
     "vardex-calc: --cameras must be a whole number from 1 to 16 for RX-E\n"},
    {"CamerasZero", ValidWith({{"--cameras", "0"}}), "--cameras"},
    {"CamerasTrailingLetter", ValidWith({{"--cameras", "12x"}}), "--cameras"},
    {"CamerasEmpty", ValidWith({{"--cameras", ""}}), "--cameras"},
    {"CamerasSignOnly", ValidWith({{"--cameras", "+"}}), "--cameras"},
    {"CamerasLeadingBlank", ValidWith({{"--cameras", " 4"}}), "--cameras"},
    {"CamerasExponent", ValidWith({{"--cameras", "1e0"}}), "--cameras"},
    {"CamerasPlusSign", ValidWith({{"--cameras", "+4"}}), "--cameras"},
    {"CamerasMinusSign", ValidWith({{"--cameras", "-4"}}), "--cameras"},
    {"CamerasHex", ValidWith({{"--cameras", "0x4"}}), "--cameras"},
    {"NoHours", ValidWith({{"--hours", std::nullopt}}), "--hours"},
    {"HoursZero", ValidWith({{"--hours", "0"}}), "--hours"},
    {"HoursAboveDay", ValidWith({{"--hours", "25"}}), "--hours"},
    {"HoursAsTheListShowsThem", ValidWith({{"--hours", " 9"}}), "--hours"},
    {"NoPicture", ValidWith({{"--picture", std::nullopt}}), "--picture"},
    {"PictureSizeNotAKey", ValidWith({{"--picture", "25"}}), "--picture"},
    {"PictureKeyInUpperCase", ValidWith({{"--picture", "FULL"}}), "--picture"},
    {"PictureListText", ValidWith({{"--picture", "15 KB"}}), "--picture"},
    // Smart recording.
    {"MotionZero", ValidWith({{"--motion", "0"}}), "--motion"},
    {"MotionBetweenSteps", ValidWith({{"--motion", "35"}}), "--motion"},
    {"MotionAboveRange", ValidWith({{"--motion", "100"}}), "--motion"},
    {"MotionWithPercentSign", ValidWith({{"--motion", "30%"}}), "--motion"},
    {"EventsWithoutMinutes", ValidWith({{"--events", "10"}}), "--events"},
    {"MinutesWithoutEvents", ValidWith({{"--minutes", "6"}}), "--minutes"},
    {"EventsAboveRange", ValidWith({{"--events", "1000000000000000"}, {"--minutes", "6"}}),
     "--events",
     "vardex-calc: --events must be a whole number of events a day from 0 to "
     "999999999999999\n"},
    {"MinutesAboveRange", ValidWith({{"--events", "10"}, {"--minutes", "1000000000000000"}}),
     "--minutes"},
    {"MinutesNegative", ValidWith({{"--events", "10"}, {"--minutes", "-6"}}), "--minutes"},
    {"EventsInWords", ValidWith({{"--events", "ten"}, {"--minutes", "6"}}), "--events"},
    // The language.
    {"LanguageOneLetter", ValidWith({{"--lang", "D"}}), "--lang"},
    {"LanguageThreeLetters", ValidWith({{"--lang", "DEU"}}), "--lang"},
    {"LanguageDigit", ValidWith({{"--lang", "D1"}}), "--lang"},
    {"LanguagePath", ValidWith({{"--lang", ".."}}), "--lang"},
    {"LanguageEightBitLetter", ValidWith({{"--lang", "\xC3\xA9"}}), "--lang"},
    {"LanguageEmpty", ValidWith({{"--lang", ""}}), "--lang"},
    {"LanguageWithoutFile", ValidWith({{"--lang", "xx"}}), "--lang",
     "vardex-calc: --lang XX names no language file: Vardex_XX.ini is not beside the "
     "program\n"},
};

class CliError : public testing::TestWithParam<ErrorRow> {};

TEST_P(CliError, GivesOneLineNamingTheOptionAndStatus2) {
  const ErrorRow& row = GetParam();
  const CliResult result = RunCli(kBuiltCli, row.arguments);

  EXPECT_EQ(result.status, 2) << testing::PrintToString(result);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("vardex-calc: ")) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_TRUE(result.err.ends_with("\n")) << result.err;
  EXPECT_NE(result.err.find(row.names), std::string::npos) << result.err;
  if (!row.message.empty()) {
    EXPECT_EQ(result.err, row.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Mistakes, CliError, testing::ValuesIn(kErrorRows), RowName<ErrorRow>);

// An answer that cannot be written is no answer: a full disk ends the run
// with status 1 and says why.
TEST(CliOutput, FullDiskEndsWithStatusOneAndSaysWhy) {
  const FullDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "only root mounts a small file system to fill";
  for (const std::vector<std::string>& arguments :
       {Plus({"--disk", "500"}, kStartUpRecorder), std::vector<std::string>{"--help"},
        std::vector<std::string>{"--version"}}) {
    const CliResult result = RunCli(kBuiltCli, arguments, {}, {.outFile = (disk / "out").string()});
    EXPECT_EQ(result.status, 1) << arguments.front();
    EXPECT_EQ(result.err, "vardex-calc: could not write the answer: No space left on device\n")
        << arguments.front();
  }
}

#ifndef _WIN32
// A reader that has gone, as head's after the lines it wanted, ends the run
// with status 1, not by SIGPIPE, and quietly, as cat and seq end.
TEST(CliOutput, ClosedPipeEndsWithStatusOneQuietly) {
  std::string manyDays = "1";
  for (int day = 2; day <= 20000; ++day) manyDays += "," + std::to_string(day);
  for (const std::vector<std::string>& arguments :
       {Plus({"--days", manyDays}, kStartUpRecorder),
        Plus({"--days", manyDays, "--json"}, kStartUpRecorder), std::vector<std::string>{"-V"}}) {
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    close(ends[0]);

    const CliResult result = RunCli(kBuiltCli, arguments, {}, {.outDescriptor = ends[1]});
    close(ends[1]);

    EXPECT_EQ(result.status, 1) << arguments.back();
    EXPECT_EQ(result.err, "") << arguments.back();
  }
}

// Started with a standard stream closed, the program does what it would
// with that stream gone, and its messages go into none of its files.
struct ClosedStreamRow {
  const char* name;
  int closed;
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string err;
};

const ClosedStreamRow kClosedStreamRows[] = {
    {"InputClosed", STDIN_FILENO, Plus({"--disk", "500"}, kStartUpRecorder), 0,
     "Recording time capacity in days: 20.23 Days\n", ""},
    {"OutputClosed", STDOUT_FILENO, Plus({"--disk", "500"}, kStartUpRecorder), 1, "",
     "vardex-calc: could not write the answer: Bad file descriptor\n"},
    {"ErrorClosedWithAMistake", STDERR_FILENO, {"--colour"}, 2, "", ""},
};

class CliClosedStream : public testing::TestWithParam<ClosedStreamRow> {};

TEST_P(CliClosedStream, EndsAsWithoutIt) {
  const ClosedStreamRow& row = GetParam();
  const CliResult result = RunCli(kBuiltCli, row.arguments, {}, {.closed = {row.closed}});

  EXPECT_EQ(result.status, row.status) << testing::PrintToString(result);
  EXPECT_EQ(result.out, row.out);
  EXPECT_EQ(result.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Streams, CliClosedStream, testing::ValuesIn(kClosedStreamRows),
                         RowName<ClosedStreamRow>);

// A folder whose path has so many characters, near the 4096 bytes of a
// path that Linux takes: made one name at a time from the folder above, as
// no call takes the whole path, and reached through a short link.
class DeepFolder {
public:
  explicit DeepFolder(std::size_t characters) {
    constexpr std::size_t kLongestName = 200;
    std::string path = base_.path().string();
    int folder = open(path.c_str(), O_DIRECTORY | O_CLOEXEC);
    while (folder >= 0 && path.size() < characters) {
      const std::string name(std::min(kLongestName, characters - path.size() - 1), 'd');
      const int inner = mkdirat(folder, name.c_str(), 0700) == 0
                            ? openat(folder, name.c_str(), O_DIRECTORY | O_CLOEXEC)
                            : -1;
      close(folder);
      folder = inner;
      path += "/" + name;
    }
    if (folder >= 0) close(folder);
    std::filesystem::create_symlink(path, link());
  }
  // The standard library removes by whole paths, which are too long here.
  ~DeepFolder() { RunCli("/bin/rm", {"-rf", (base_ / "d").string()}); }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  std::filesystem::path link() const { return base_ / "short"; }

private:
  TempDir base_;
};

struct LongPathRow {
  const char* name;
  std::size_t characters;  // of the program's folder
};

// A folder of 4086 characters puts the program itself beyond what the
// system gives as its path; one of 4083 puts only Vardex_DE.ini beyond.
const LongPathRow kLongPathRows[] = {
    {"ProgramBeyondTheLongestPath", 4086},
    {"LanguageFileBeyondTheLongestPath", 4083},
};

// AddressSanitizer's runtime, too, cannot read the path of a program beyond
// the longest path, and says so first in a line of its own.
std::string WithoutSanitizerNote(const std::string& err) {
  const std::size_t lineEnd = err.find('\n');
  const bool note = err.starts_with("==") && lineEnd != std::string::npos &&
                    err.find("==WARNING: reading executable name failed") < lineEnd;
  return note ? err.substr(lineEnd + 1) : err;
}

class CliLongPath : public testing::TestWithParam<LongPathRow> {};

TEST_P(CliLongPath, SaysThePathIsTooLong) {
  const DeepFolder folder(GetParam().characters);
  const std::filesystem::path program = folder.link() / "vardex-calc";
  std::filesystem::copy_file(kBuiltCli, program);
  std::filesystem::copy_file(kBuiltCli.parent_path() / "Vardex_DE.ini",
                             folder.link() / "Vardex_DE.ini");
  const std::string tooLong =
      "vardex-calc: --lang DE: the path of Vardex_DE.ini beside the program is longer than the "
      "system takes; move the program to a folder of a shorter path\n";
  const TempDir plans;
  WriteBytes(plans / "site.json",
             R"({"format": "vardex-plan", "version": 1, "name": "W", "recorders": [{"name": "A",
                 "model": "RX-A", "groups": [{"cameras": 1, "hours": 1, "picture": "full"}]}]})");

  for (const std::vector<std::string>& arguments :
       {Plus({"--disk", "500", "--lang", "DE"}, kStartUpRecorder),
        std::vector<std::string>{"--plan", (plans / "site.json").string(), "--lang", "DE"}}) {
    const CliResult result = RunCli(program, arguments);
    EXPECT_EQ(result.status, 2) << arguments.front();
    EXPECT_EQ(WithoutSanitizerNote(result.err), tooLong) << arguments.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, CliLongPath, testing::ValuesIn(kLongPathRows),
                         RowName<LongPathRow>);
#endif

}  // namespace
