// vardex-calc's answers, languages, help and version, from the built program.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/language_file.h"
#include "cli/option_table.h"
#include "support/named_rows.h"
#include "support/shipped_languages.h"
#include "support/temp_dir.h"
#include "texts/version.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// ---------------------------------------------------------------------------
// The dialog's calculation examples: the options, the line printed.

struct ExampleRow {
  const char* name;
  std::vector<std::string> arguments;
  std::string line;
  std::vector<std::string> environment = {};  // changes to LC_ALL=C
  std::string err = {};                       // standard error
};

const std::vector<std::string> kRxcRecorder{"--model", "RX-C", "--cameras", "8",
                                            "--hours", "24",   "--picture", "20"};
const std::vector<std::string> kRxdRecorder{"--model", "RX-D", "--cameras", "12",
                                            "--hours", "12",   "--picture", "30"};

const ExampleRow kExampleRows[] = {
    {.name = "StartUpDiskGivesDays",
     .arguments = Plus({"--disk", "500"}, kStartUpRecorder),
     .line = "Recording time capacity in days: 20.23 Days"},
    {.name = "StartUpDaysGiveDisk",
     .arguments = Plus({"--days", "30"}, kStartUpRecorder),
     .line = "Minimal needed hard disk size: 741.58 GB"},
    {.name = "Motion",
     .arguments = Plus(Plus({"--disk", "500"}, kRxcRecorder), {"--motion", "30"}),
     .line = "Recording time capacity in days: 12.23 Days"},
    {.name = "EventsWinOverMotion",
     .arguments = Plus(Plus({"--disk", "500"}, kRxcRecorder),
                       {"--motion", "30", "--events", "10", "--minutes", "6"}),
     .line = "Recording time capacity in days: 37.47 Days"},
    {.name = "WithoutSmartRecordingFullRate",
     .arguments = Plus({"--disk", "500"}, kRxcRecorder),
     .line = "Recording time capacity in days: 4.74 Days"},
    {.name = "NoEventsGiveFullRate",
     .arguments = Plus(Plus({"--disk", "500"}, kRxcRecorder),
                       {"--motion", "30", "--events", "0", "--minutes", "6"}),
     .line = "Recording time capacity in days: 4.74 Days"},
    {.name = "ValuesAfterEquals",
     .arguments = {"--days=7", "--model=RX-F", "--cameras=4", "--hours=8", "--picture=35"},
     .line = "Minimal needed hard disk size: 672.91 GB"},
    {.name = "MotionHalfTheTime",
     .arguments = Plus(Plus({"--days", "14"}, kRxdRecorder), {"--motion", "50"}),
     .line = "Minimal needed hard disk size: 726.75 GB"},
    {.name = "MotionLeftOut",
     .arguments = Plus({"--days", "14"}, kRxdRecorder),
     .line = "Minimal needed hard disk size: 1245.85 GB"},
    // 100 events of 30 minutes: 50 hours at the full rate in one hour of
    // recording, taken as they are, as the window takes them; the user is
    // told.
    {.name = "EventsLongerThanTheRecordingHours",
     .arguments = {"--disk", "500", "--model", "RX-A", "--cameras", "4", "--hours", "1",
                   "--picture", "full", "--events", "100", "--minutes", "30"},
     .line = "Recording time capacity in days: 281.88 Days",
     .err = "vardex-calc: warning: the events last longer than the recording hours: 100 events "
            "of 30 minutes in 1 hours a day; the answer counts them all, as the window does\n"},
    // Exactly the hours: no more than a day's recording.
    {.name = "EventsAsLongAsTheRecordingHours",
     .arguments = {"--disk", "500", "--model", "RX-A", "--cameras", "4", "--hours", "1",
                   "--picture", "full", "--events", "2", "--minutes", "30"},
     .line = "Recording time capacity in days: 1344.33 Days"},
    {.name = "NoDisk",
     .arguments = Plus({"--disk", "0"}, kStartUpRecorder),
     .line = "Recording time capacity in days: 0.00 Days"},
    {.name = "NoDays",
     .arguments = Plus({"--days", "0"}, kStartUpRecorder),
     .line = "Minimal needed hard disk size: 0.00 GB"},
    // Beyond 32 bits the answer is still the one for the number given.
    {.name = "DiskOfElevenDigits",
     .arguments = Plus({"--disk", "99999999999"}, kStartUpRecorder),
     .line = "Recording time capacity in days: 4045432098.72 Days"},
    {.name = "LargestDisk",
     .arguments = Plus({"--disk", "999999999999999"}, kStartUpRecorder),
     .line = "Recording time capacity in days: 40454320987654.28 Days"},
    {.name = "LargestDays",
     .arguments = Plus({"--days", "999999999999999"}, kStartUpRecorder),
     .line = "Minimal needed hard disk size: 24719238281249976.00 GB"},
    // Their product, 10^30, is beyond 64 bits: the warning sees it whole.
    {.name = "LargestEventsOfLargestMinutes",
     .arguments = Plus(Plus({"--days", "1"}, kRxcRecorder),
                       {"--events", "999999999999999", "--minutes", "999999999999999"}),
     .line = "Minimal needed hard disk size: 2670288085937494577014374400.00 GB",
     .err = "vardex-calc: warning: the events last longer than the recording hours: "
            "999999999999999 events of 999999999999999 minutes in 24 hours a day; the answer "
            "counts them all, as the window does\n"},
    {.name = "SmallestPictures",
     .arguments = {"--disk", "500", "--model", "RX-A", "--cameras", "4", "--hours", "24",
                   "--picture", "15"},
     .line = "Recording time capacity in days: 33.71 Days"},
    {.name = "HugePictures",
     .arguments = {"--disk", "500", "--model", "RX-A", "--cameras", "4", "--hours", "24",
                   "--picture", "huge"},
     .line = "Recording time capacity in days: 10.11 Days"},
    // 4 x 10^12 bytes are 3725.29 GB of 2^30 bytes, not 4000.
    {.name = "DriveSoldAsFourTerabytes",
     .arguments = Plus({"--disk", "4TB"}, kStartUpRecorder),
     .line = "Recording time capacity in days: 150.70 Days"},
    {.name = "FourThousandGigabytesOfTheWindow",
     .arguments = Plus({"--disk", "4000"}, kStartUpRecorder),
     .line = "Recording time capacity in days: 161.82 Days"},
    {.name = "LargestDiskInTerabytes",
     .arguments = Plus({"--disk", "999999999999999TB"}, kStartUpRecorder),
     .line = "Recording time capacity in days: 37676022376543176.00 Days"},
    // A German locale writes decimal commas; the answer keeps its point.
    {.name = "GermanLocaleKeepsThePoint",
     .arguments = Plus({"--disk", "500"}, kStartUpRecorder),
     .line = "Recording time capacity in days: 20.23 Days",
     .environment = {"LC_ALL=de_DE.UTF-8"}},
};

class CliExample : public testing::TestWithParam<ExampleRow> {};

TEST_P(CliExample, PrintsTheResultLine) {
  const ExampleRow& row = GetParam();
  const CliResult result = RunCli(kBuiltCli, row.arguments, row.environment);
  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(result.out, row.line + "\n");
  EXPECT_EQ(result.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Examples, CliExample, testing::ValuesIn(kExampleRows),
                         RowName<ExampleRow>);

// ---------------------------------------------------------------------------
// A comma list: the line of each value, as a run of its own prints it, in
// the order given.

struct ListRow {
  const char* name;
  const char* option;
  std::vector<std::string> values;
};

const ListRow kListRows[] = {
    {"DiskSizes", "--disk", {"1000", "0", "2147483648", "999999999999999", "500"}},
    {"Days", "--days", {"30", "7", "0", "30"}},
};

class CliList : public testing::TestWithParam<ListRow> {};

TEST_P(CliList, PrintsOneLinePerValueInOrder) {
  const ListRow& row = GetParam();
  std::string list;
  std::string expected;
  for (const std::string& value : row.values) {
    list += (list.empty() ? "" : ",") + value;
    expected += RunCli(kBuiltCli, Plus({row.option, value}, kStartUpRecorder)).out;
  }

  const CliResult result = RunCli(kBuiltCli, Plus({row.option, list}, kStartUpRecorder));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(Lines(result.out).size(), row.values.size());
  EXPECT_EQ(result.out, expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, CliList, testing::ValuesIn(kListRows), RowName<ListRow>);

// ---------------------------------------------------------------------------
// Drive sizes with a unit: two ways to write one size give the same answer
// to the last bit ("exact" of --json), the input in GB of 2^30 bytes.

struct UnitRow {
  const char* name;
  const char* size;
  const char* sameAs;
};

const UnitRow kUnitRows[] = {
    {"GibibytesAreTheWindowsGigabytes", "3725GiB", "3725"},
    {"TebibytesAre1024Gigabytes", "4TiB", "4096"},
    {"TerabytesAreAThousandDecimalGigabytes", "4TB", "4000GB"},
    {"UnitInLowerCase", "4tb", "4TB"},
    {"UnitInMixedCase", "3725gIb", "3725"},
    {"NothingInAnyUnit", "0TB", "0"},
    {"LargestPlainNumberAsGibibytes", "999999999999999GiB", "999999999999999"},
};

class CliDiskUnit : public testing::TestWithParam<UnitRow> {};

TEST_P(CliDiskUnit, GivesTheAnswerOfTheSameSize) {
  const UnitRow& row = GetParam();
  const CliResult withUnit =
      RunCli(kBuiltCli, Plus({"--disk", row.size, "--json"}, kStartUpRecorder));
  const CliResult sameSize =
      RunCli(kBuiltCli, Plus({"--disk", row.sameAs, "--json"}, kStartUpRecorder));
  EXPECT_EQ(withUnit.status, 0) << testing::PrintToString(withUnit);
  EXPECT_EQ(withUnit.out, sameSize.out);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CliDiskUnit, testing::ValuesIn(kUnitRows), RowName<UnitRow>);

// ---------------------------------------------------------------------------
// Languages: the shipped files beside the built program, and files of the
// test's own beside a copy.

struct LanguageRow {
  const char* name;
  const char* code;
  const char* option;
  std::string line;
};

const LanguageRow kLanguageRows[] = {
    {"German", "DE", "--disk", "Aufnahmedauer in Tagen: 20.23 Tage"},
    {"GermanInLowerCase", "de", "--days",
     "Mindestens ben\u00F6tigte Festplattengr\u00F6\u00DFe: 741.58 GB"},
    {"SpanishMixedCase", "eS", "--disk",
     "Capacidad de grabaci\u00F3n en d\u00EDas: 20.23 d\u00EDas"},
    {"EnglishFile", "EN", "--disk", "Recording time capacity in days: 20.23 Days"},
};

class CliShippedLanguage : public testing::TestWithParam<LanguageRow> {};

// The key names the size whatever the language words it ("Volle Größe
// (25KB)"), so the number stays the English one.
TEST_P(CliShippedLanguage, PrintsTheLineInThatLanguage) {
  const LanguageRow& row = GetParam();
  const std::string value = row.option == std::string("--disk") ? "500" : "30";
  const CliResult result =
      RunCli(kBuiltCli, Plus(Plus({row.option, value}, kStartUpRecorder), {"--lang", row.code}));
  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(result.out, row.line + "\n");
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, CliShippedLanguage, testing::ValuesIn(kLanguageRows),
                         RowName<LanguageRow>);

// A language file may word the sizes as it likes, two of them alike or each
// with another size's number: the key still names its own size.
struct PictureWordingRow {
  const char* name;
  std::map<TextId, std::string> texts;
  const char* key;
  std::string number;  // the days a disk of 500 GB holds at start-up
};

const PictureWordingRow kPictureWordingRows[] = {
    {"LaterOfTwoAlike",
     {{COMBO_MODE_SMALL, "Mittel"}, {COMBO_MODE_MIDDLE, "Mittel"}},
     "20",
     "25.28"},
    {"EarlierOfTwoAlike",
     {{COMBO_MODE_SMALL, "Mittel"}, {COMBO_MODE_MIDDLE, "Mittel"}},
     "15",
     "33.71"},
    {"WordedAsTheLargerSize",
     {{COMBO_MODE_SMALL, "35 KB"}, {COMBO_MODE_LARGE, "15 KB"}},
     "15",
     "33.71"},
    {"WordedAsTheSmallerSize",
     {{COMBO_MODE_SMALL, "35 KB"}, {COMBO_MODE_LARGE, "15 KB"}},
     "35",
     "14.45"},
    {"HugeWordedAsFull", {{COMBO_MODE_HUGESIZE, "Full Size (25KB)"}}, "huge", "10.11"},
};

class CliPictureWording : public testing::TestWithParam<PictureWordingRow> {};

TEST_P(CliPictureWording, KeyNamesItsOwnSize) {
  const PictureWordingRow& row = GetParam();
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini", LanguageFile(row.texts));

  const CliResult result = copy.Run({"--disk", "500", "--model", "RX-A", "--cameras", "4",
                                     "--hours", "24", "--picture", row.key, "--lang", "XX"});

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(result.out, "Recording time capacity in days: " + row.number + " Days\n");
}

INSTANTIATE_TEST_SUITE_P(Wordings, CliPictureWording, testing::ValuesIn(kPictureWordingRows),
                         RowName<PictureWordingRow>);

TEST(CliLanguage, Windows1252FilePrintsUtf8) {
  const CliCopy copy;
  WriteBytes(copy / "Vardex_FR.ini",
             LanguageFile({{COMBO_MODE_FULLSIZE, "Taille compl\xE8te (25 Ko)"},
                           {UNIT_CALC_TIME, "jours"},
                           {TXT_TIME_RESULT,
                            "\nDur\xE9"
                            "e d'enregistrement en jours\x85"}}));

  const CliResult result = copy.Run(Plus({"--disk", "500", "--lang", "fr"}, kStartUpRecorder));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(result.out,
            "Dur\xC3\xA9"
            "e d'enregistrement en jours\xE2\x80\xA6 20.23 jours\n");
}

// Texts that break lines still give one line per value: each break inside
// shows as a space, the leading line feeds of the window's layout go.
struct LineBreakRow {
  const char* name;
  std::map<TextId, std::string> texts;
  const char* option;
  std::string lines;  // for the values 500 and 1000, or 30 and 60
};

const LineBreakRow kLineBreakRows[] = {
    {"InsideLeadText",
     {{TXT_TIME_RESULT, "\nTage\nund Zeile:"}},
     "--disk",
     "Tage und Zeile: 20.23 Days\nTage und Zeile: 40.45 Days\n"},
    {"EndOfLeadText",
     {{TXT_TIME_RESULT, "Zeit:\n"}},
     "--disk",
     "Zeit:  20.23 Days\nZeit:  40.45 Days\n"},
    {"InsideUnit",
     {{UNIT_CALC_TIME, "Ta\n\nge"}},
     "--disk",
     "Recording time capacity in days: 20.23 Ta  ge\n"
     "Recording time capacity in days: 40.45 Ta  ge\n"},
    {"DiskLeadText",
     {{TXT_HD_SIZE_RESULT, "\n\nPlatte\n:"}},
     "--days",
     "Platte : 741.58 GB\nPlatte : 1483.15 GB\n"},
    {"VerticalTabAndFormFeed",
     {{TXT_TIME_RESULT, "A\vB\fC:"}},
     "--disk",
     "A B C: 20.23 Days\nA B C: 40.45 Days\n"},
    {"Windows1252LeadText",
     {{TXT_TIME_RESULT,
       "\nGr\xF6\xDF"
       "e\nin Tagen:"}},
     "--disk",
     "Gr\xC3\xB6\xC3\x9F"
     "e in Tagen: 20.23 Days\n"
     "Gr\xC3\xB6\xC3\x9F"
     "e in Tagen: 40.45 Days\n"},
};

class CliLineBreaks : public testing::TestWithParam<LineBreakRow> {};

TEST_P(CliLineBreaks, PrintOneLinePerValue) {
  const LineBreakRow& row = GetParam();
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini", LanguageFile(row.texts));
  const std::string values = row.option == std::string("--disk") ? "500,1000" : "30,60";

  const CliResult result =
      copy.Run(Plus(Plus({row.option, values}, kStartUpRecorder), {"--lang", "XX"}));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(result.out, row.lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, CliLineBreaks, testing::ValuesIn(kLineBreakRows),
                         RowName<LineBreakRow>);

// Texts of nearly the most bytes a language file gives (511, "\n" counting
// two) make lines at the result field's limit of 1023 bytes, the lead
// text's line feed included: the line of 500 GB ("20.23") is 1023 bytes
// long, and that of 5000 GB ("202.27") one more, so the window cuts its
// unit, by whole characters where the texts are UTF-8.
struct LongTextRow {
  const char* name;
  std::string lead;  // 510 bytes
  std::string unit;  // 506 bytes
  std::string lines;
};

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

const std::string kEAcute = "\xC3\xA9";
const std::string kEuro = "\xE2\x82\xAC";

const LongTextRow kLongTextRows[] = {
    {.name = "Utf8",
     .lead = "\nx" + Repeated(kEAcute, 254),
     .unit = "yz" + Repeated(kEuro, 168),
     .lines = "x" + Repeated(kEAcute, 254) + " 20.23 yz" + Repeated(kEuro, 168) + "\n" + "x" +
              Repeated(kEAcute, 254) + " 202.27 yz" + Repeated(kEuro, 167) + "\n"},
    {.name = "Windows1252",
     .lead = "\n" + std::string(509, '\xE9'),
     .unit = std::string(506, '\x80'),
     .lines = Repeated(kEAcute, 509) + " 20.23 " + Repeated(kEuro, 506) + "\n" +
              Repeated(kEAcute, 509) + " 202.27 " + Repeated(kEuro, 505) + "\n"},
};

class CliLongTexts : public testing::TestWithParam<LongTextRow> {};

TEST_P(CliLongTexts, PrintTheLinesAsTheWindowCutsThem) {
  const LongTextRow& row = GetParam();
  ASSERT_EQ(row.lead.size(), 510u);
  ASSERT_EQ(row.unit.size(), 506u);
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini",
             LanguageFile({{TXT_TIME_RESULT, row.lead}, {UNIT_CALC_TIME, row.unit}}));

  const CliResult result =
      copy.Run(Plus(Plus({"--disk", "500,5000"}, kStartUpRecorder), {"--lang", "XX"}));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(result.out, row.lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, CliLongTexts, testing::ValuesIn(kLongTextRows),
                         RowName<LongTextRow>);

TEST(CliLanguage, SavedChoiceOfTheWindowIsNeitherReadNorWritten) {
  const CliCopy copy;
  const std::string settings = "[Languages]\r\nLanguageID=DE\r\n";
  WriteBytes(copy / "Vardex.ini", settings);
  fs::copy_file(kBuiltCli.parent_path() / "Vardex_DE.ini", copy / "Vardex_DE.ini");

  const CliResult result = copy.Run(Plus({"--disk", "500"}, kStartUpRecorder));

  EXPECT_EQ(result.out, "Recording time capacity in days: 20.23 Days\n");
  EXPECT_EQ(ReadBytes(copy / "Vardex.ini"), settings);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(copy.path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{copy.program().filename().string(), "Vardex.ini",
                                          "Vardex_DE.ini"}));
}

// A file that stops early: the load keeps the English texts from the first
// one it lacks, so the answer is in the language only when that comes after
// every text the answer quotes.
const std::map<TextId, std::string> kAnswerTexts{
    {TXT_TIME_RESULT, "Zeit:"}, {UNIT_CALC_TIME, "Tage"}, {TXT_HD_SIZE_RESULT, "Platte:"}};

struct PartFileRow {
  const char* name;
  std::string file;  // Vardex_XX.ini
  const char* option;
  std::string line;
};

const PartFileRow kPartFileRows[] = {
    {"LacksOnlyTextsAfterTheAnswers", LanguageFile(kAnswerTexts, {BUTTON_OK}), "--disk",
     "Zeit: 20.23 Tage"},
    {"DaysLackOnlyTextsAfterTheAnswer", LanguageFile(kAnswerTexts, {BUTTON_OK}), "--days",
     "Platte: 741.58 GB"},
    {"DiskNeedsNoTextOfTheDays", LanguageFile(kAnswerTexts, {TXT_HD_SIZE_RESULT}), "--disk",
     "Zeit: 20.23 Tage"},
};

class CliPartLanguageFile : public testing::TestWithParam<PartFileRow> {};

TEST_P(CliPartLanguageFile, AnswersInTheLanguage) {
  const PartFileRow& row = GetParam();
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini", row.file);
  const std::string value = row.option == std::string("--disk") ? "500" : "30";

  const CliResult result =
      copy.Run(Plus(Plus({row.option, value}, kStartUpRecorder), {"--lang", "XX"}));

  EXPECT_EQ(result.status, 0) << testing::PrintToString(result);
  EXPECT_EQ(result.out, row.line + "\n");
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Files, CliPartLanguageFile, testing::ValuesIn(kPartFileRows),
                         RowName<PartFileRow>);

struct LanguageFaultRow {
  const char* name;
  std::string file;  // Vardex_XX.ini
  const char* option;
  std::string message;
};

const LanguageFaultRow kLanguageFaultRows[] = {
    {"LacksTheLeadOfTheDays", LanguageFile(kAnswerTexts, {TXT_TIME_RESULT}), "--disk",
     "vardex-calc: Vardex_XX.ini lacks TXT_TIME_RESULT\n"},
    {"LacksTheUnit", LanguageFile(kAnswerTexts, {UNIT_CALC_TIME}), "--disk",
     "vardex-calc: Vardex_XX.ini lacks UNIT_CALC_TIME\n"},
    {"EmptyUnit", LanguageFile({{UNIT_CALC_TIME, ""}}), "--disk",
     "vardex-calc: Vardex_XX.ini lacks UNIT_CALC_TIME\n"},
    {"LacksTheLeadOfTheDisk", LanguageFile(kAnswerTexts, {TXT_HD_SIZE_RESULT}), "--days",
     "vardex-calc: Vardex_XX.ini lacks TXT_HD_SIZE_RESULT\n"},
    {"LacksATextBeforeTheAnswers", LanguageFile(kAnswerTexts, {COMBO_MODE}), "--disk",
     "vardex-calc: Vardex_XX.ini lacks COMBO_MODE, after which no text is read, "
     "UNIT_CALC_TIME neither\n"},
    {"DaysLackTheLeadOfTheDays", LanguageFile(kAnswerTexts, {TXT_TIME_RESULT}), "--days",
     "vardex-calc: Vardex_XX.ini lacks TXT_TIME_RESULT, after which no text is read, "
     "TXT_HD_SIZE_RESULT neither\n"},
    {"LacksTheFirstText", LanguageFile(kAnswerTexts, {MAIN_WINDOWTITLE}), "--days",
     "vardex-calc: Vardex_XX.ini cannot be read or lacks MAIN_WINDOWTITLE, its first text\n"},
    {"EmptyFile", "", "--disk",
     "vardex-calc: Vardex_XX.ini cannot be read or lacks MAIN_WINDOWTITLE, its first text\n"},
    {"NoSystemSection", "[Languages]\r\nLanguageID=XX\r\n", "--disk",
     "vardex-calc: Vardex_XX.ini cannot be read or lacks MAIN_WINDOWTITLE, its first text\n"},
};

class CliLanguageFault : public testing::TestWithParam<LanguageFaultRow> {};

// No English or mixed answer is passed off as the language asked for.
TEST_P(CliLanguageFault, SaysWhatTheFileLacksAndPrintsNoAnswer) {
  const LanguageFaultRow& row = GetParam();
  const CliCopy copy;
  WriteBytes(copy / "Vardex_XX.ini", row.file);
  const std::string value = row.option == std::string("--disk") ? "500" : "30";

  const CliResult result =
      copy.Run(Plus(Plus({row.option, value, "--json"}, kStartUpRecorder), {"--lang", "xx"}));

  EXPECT_EQ(result.status, 2) << testing::PrintToString(result);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, row.message);
}

INSTANTIATE_TEST_SUITE_P(Files, CliLanguageFault, testing::ValuesIn(kLanguageFaultRows),
                         RowName<LanguageFaultRow>);

// Files that are there but give no bytes.
struct UnreadableRow {
  const char* name;
  void (*make)(const fs::path& file);
  bool needsPermissions = false;
};

const UnreadableRow kUnreadableRows[] = {
    {"Folder", [](const fs::path& file) { fs::create_directory(file); }},
    {"NoReadPermission",
     [](const fs::path& file) {
       WriteBytes(file, LanguageFile({}));
       fs::permissions(file, fs::perms::owner_write);
     },
     true},
};

class CliUnreadableLanguageFile : public testing::TestWithParam<UnreadableRow> {};

TEST_P(CliUnreadableLanguageFile, SaysItCannotBeRead) {
  const UnreadableRow& row = GetParam();
  if (row.needsPermissions && !PermissionsBind())
    GTEST_SKIP() << "permissions do not bind this user";
  const CliCopy copy;
  row.make(copy / "Vardex_XX.ini");

  const CliResult result = copy.Run(Plus({"--disk", "500", "--lang", "XX"}, kStartUpRecorder));

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "vardex-calc: Vardex_XX.ini cannot be read or lacks MAIN_WINDOWTITLE, its first "
            "text\n");
}

INSTANTIATE_TEST_SUITE_P(Files, CliUnreadableLanguageFile, testing::ValuesIn(kUnreadableRows),
                         RowName<UnreadableRow>);

// The file must lie beside the program: one in the current folder does not
// count.
TEST(CliLanguage, FileInTheCurrentFolderIsNotTaken) {
  const CliCopy copy;
  const fs::path previous = fs::current_path();
  fs::current_path(kBuiltCli.parent_path());
  const CliResult result = copy.Run(Plus({"--disk", "500", "--lang", "DE"}, kStartUpRecorder));
  fs::current_path(previous);

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "vardex-calc: --lang DE names no language file: Vardex_DE.ini is not beside the "
            "program\n");
}

// Every language the build ships lies beside the built program and answers.
TEST(CliShippedLanguages, EachAnswersFromBesideTheProgram) {
  for (const std::string& code : ShippedLanguages()) {
    const CliResult result =
        RunCli(kBuiltCli, Plus({"--disk", "500", "--lang", code}, kStartUpRecorder));
    EXPECT_EQ(result.status, 0) << code << ": " << result.err;
    EXPECT_NE(result.out.find("20.23"), std::string::npos) << code;
  }
}

// ---------------------------------------------------------------------------
// Help and version.

// The GNU form that scripts and packagers read: program, package, version.
TEST(CliVersion, PrintsProgramPackageAndVersion) {
  for (const char* option : {"--version", "-V"}) {
    const CliResult result = RunCli(kBuiltCli, {option});
    EXPECT_EQ(result.status, 0) << option;
    EXPECT_EQ(result.out, "vardex-calc (Vardex) " VARDEX_VERSION "\n") << option;
    EXPECT_EQ(result.err, "") << option;
  }
}

TEST(CliHelp, ShortFormIsTheLongOne) {
  const CliResult result = RunCli(kBuiltCli, {"-h"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, RunCli(kBuiltCli, {"--help"}).out);
  EXPECT_EQ(result.err, "");
}

TEST(CliHelp, ExplainsEveryOptionWithAnExample) {
  const CliResult result = RunCli(kBuiltCli, {"--help"});
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");

  const std::vector<std::string> lines = Lines(result.out);
  // Every option the parser knows.
  for (const OptionRow& entry : OptionTable()) {
    const std::string option(entry.name);
    const std::string names =
        entry.shortName.empty() ? option : std::string(entry.shortName) + ", " + option;
    // "  -o, --option ..." starts its block; an "Example: -o" or "Example:
    // --option" line ends it.
    const auto isExample = [&](const std::string& line) {
      return line.starts_with("      Example: " + option) ||
             (!entry.shortName.empty() &&
              line.starts_with("      Example: " + std::string(entry.shortName)));
    };
    bool explained = false;
    for (std::size_t i = 0; i < lines.size() && !explained; ++i) {
      if (!lines[i].starts_with("  " + names)) continue;
      for (std::size_t j = i + 1; j < lines.size() && lines[j].starts_with("      "); ++j)
        explained = explained || isExample(lines[j]);
    }
    EXPECT_TRUE(explained) << option;
  }
}

// Each example command of the help, run, prints the lines shown under it.
TEST(CliHelp, ExamplesPrintWhatTheHelpShows) {
  const std::vector<std::string> lines = Lines(RunCli(kBuiltCli, {"--help"}).out);
  const std::string prompt = "  vardex-calc ";
  int examples = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with(prompt)) continue;
    std::vector<std::string> arguments;
    std::istringstream words(lines[i].substr(prompt.size()));
    for (std::string word; words >> word;) arguments.push_back(word);
    std::string shown;
    for (std::size_t j = i + 1; j < lines.size() && lines[j].starts_with("      "); ++j)
      shown += lines[j].substr(6) + "\n";

    const CliResult result = RunCli(kBuiltCli, arguments);
    EXPECT_EQ(result.status, 0) << lines[i];
    EXPECT_EQ(result.out, shown) << lines[i];
    ++examples;
  }
  EXPECT_GT(examples, 0);
}

// As GNU's help ends: where to report bugs, the home page.
TEST(CliHelp, EndsWithWhereToReportBugs) {
  const std::string help = RunCli(kBuiltCli, {"--help"}).out;
  EXPECT_TRUE(help.ends_with(
      "\n\nReport bugs and find help at the Vardex home page: <" VARDEX_HOME_PAGE_URL ">\n"))
      << help;
}

// "--" ends the options, as scripts put it before what they pass on: a
// command line ended by it answers as without it.
TEST(CliEndOfOptions, EndsTheCommandLine) {
  const std::vector<std::string> question{"--disk", "500",     "--model", "RX-A",      "--cameras",
                                          "4",      "--hours", "24",      "--picture", "full"};
  const CliResult plain = RunCli(kBuiltCli, question);
  const CliResult ended = RunCli(kBuiltCli, Plus(question, {"--"}));
  EXPECT_EQ(ended.status, 0) << testing::PrintToString(ended);
  EXPECT_EQ(ended.out, plain.out);
  EXPECT_EQ(RunCli(kBuiltCli, {"--help", "--"}).out, RunCli(kBuiltCli, {"--help"}).out);
}

TEST(CliHelp, WinsOverMissingOptions) {
  const CliResult result = RunCli(kBuiltCli, {"--disk", "500", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, RunCli(kBuiltCli, {"--help"}).out);
  EXPECT_EQ(result.err, "");
}

}  // namespace
