#include "texts/language_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/executable_path.h"
#include "support/environment.h"
#include "support/named_rows.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "support/utf16.h"
#include "support/watchdog.h"
#include "texts/text_table.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// The program's folder is a fresh temporary one, and so is the user's own
// settings folder; the text table is put back afterwards.
class LanguageFilesTest : public testing::Test {
protected:
  void SetUp() override { platform::OverrideExecutablePath(dir_ / "vardex"); }
  void TearDown() override { platform::OverrideExecutablePath(std::nullopt); }

  // Whether the latest load found the file of the code.
  static bool Found(const char* code) {
    LoadLanguageFile(code, 0);
    return g_loadedLanguage.fileFound;
  }

  void ExpectTableUnchanged() const {
    for (int i = 0; i < TEXT_COUNT; ++i)
      EXPECT_STREQ(g_textTable[i].text, saved_.Text(i)) << "entry " << i;
  }

  const TempDir dir_;
  const TempDir home_;
  const ScopedEnvironment configHome_{kUserConfigVariable, (home_ / "config").string()};
  const SavedTextTable saved_;
};

// The raw value a test language file gives entry i unless a row says
// otherwise.
std::string FileText(int i) { return "Text " + std::to_string(i); }

// A language file with a value for every key; changes replace values, and a
// change to nothing leaves the key out.
std::string LanguageFile(const std::map<int, std::optional<std::string>>& changes = {}) {
  std::string file = "; written by the test\n[SYSTEM]\n";
  for (int i = 0; i < TEXT_COUNT; ++i) {
    const auto change = changes.find(i);
    if (change == changes.end())
      file += std::string(g_textTable[i].key) + "=" + FileText(i) + "\n";
    else if (change->second)
      file += std::string(g_textTable[i].key) + "=" + *change->second + "\n";
  }
  return file;
}

// ---------------------------------------------------------------------------
// Loading a language file that exists.

struct LoadRow {
  const char* name;
  std::map<int, std::optional<std::string>> values = {};  // see LanguageFile
  int result;
  int replaced;                           // entries 0 to replaced - 1 take the file's texts
  std::map<int, std::string> texts = {};  // where a text differs from its value
};

const LoadRow kLoadRows[] = {
    {.name = "CompleteFileReplacesAll", .result = 1, .replaced = 31},
    {.name = "MissingKeyStops", .values = {{5, std::nullopt}}, .result = 0, .replaced = 5},
    {.name = "MissingFirstKeyChangesNothing",
     .values = {{0, std::nullopt}},
     .result = 0,
     .replaced = 0},
    {.name = "MissingLastKeyStops", .values = {{30, std::nullopt}}, .result = 0, .replaced = 30},
    {.name = "EmptyValueStops", .values = {{5, ""}}, .result = 0, .replaced = 5},
    {.name = "BlanksOnlyStop", .values = {{5, " \t "}}, .result = 0, .replaced = 5},
    {.name = "QuotesOnlyStop", .values = {{5, "\"\""}}, .result = 0, .replaced = 5},
    {.name = "ValueNotFoundStops", .values = {{5, "VALUENOTFOUND"}}, .result = 0, .replaced = 5},
    {.name = "ValueNotFoundInLowerCaseIsAText",
     .values = {{5, "valuenotfound"}},
     .result = 1,
     .replaced = 31},
    {.name = "LineFeedEscapes",
     .values = {{0, "\\nLead"},   // begins with a line feed
                {1, "End\\"},     // a final single backslash stays
                {2, "Up\\N"},     // only a lower-case n is special
                {3, "a\\\\nb"}},  // no escape for the backslash
     .result = 1,
     .replaced = 31,
     .texts = {{0, "\nLead"}, {1, "End\\"}, {2, "Up\\N"}, {3, "a\\\nb"}}},
    {.name = "QuotesRemoved",
     .values = {{4, "\" padded \""}},
     .result = 1,
     .replaced = 31,
     .texts = {{4, " padded "}}},
    // 600 characters: the cut at 511 comes before the escapes are turned
    // into line feeds, so it splits the pair and leaves a backslash.
    {.name = "LongValueCutBeforeUnescaping",
     .values = {{7, std::string(510, 'x') + "\\n" + std::string(88, 'y')}},
     .result = 1,
     .replaced = 31,
     .texts = {{7, std::string(510, 'x') + "\\"}}},
    {.name = "ValueOf511CharactersFits",
     .values = {{8, std::string(511, 'z')}},
     .result = 1,
     .replaced = 31},
    {.name = "EightBitBytesKept",
     .values = {{9,
                 "Gr\xF6\xDF"
                 "e"}},
     .result = 1,
     .replaced = 31},
};

// The table after a load of a file made from the row.
void ExpectLoaded(const LoadRow& row, const SavedTextTable& saved) {
  for (int i = 0; i < TEXT_COUNT; ++i) {
    std::string expected = saved.Text(i);
    if (i < row.replaced) {
      const auto value = row.values.find(i);
      const auto text = row.texts.find(i);
      expected = text != row.texts.end()     ? text->second
                 : value != row.values.end() ? *value->second
                                             : FileText(i);
    }
    EXPECT_EQ(g_textTable[i].text, expected) << "entry " << i;
  }
}

class LanguageLoadTest : public LanguageFilesTest, public testing::WithParamInterface<LoadRow> {};

TEST_P(LanguageLoadTest, ReplacesTextsInTableOrder) {
  const LoadRow& row = GetParam();
  WriteBytes(dir_ / "Vardex_XX.ini", LanguageFile(row.values));

  EXPECT_EQ(LoadLanguageFile("XX", 1), row.result);

  ExpectLoaded(row, saved_);
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
}

// How far the load got, for a caller that needs some texts but not all.
TEST_P(LanguageLoadTest, TellsHowManyTextsItReplaced) {
  const LoadRow& row = GetParam();
  WriteBytes(dir_ / "Vardex_XX.ini", LanguageFile(row.values));

  LoadLanguageFile("XX", 1);
  EXPECT_EQ(g_loadedLanguage.tableTexts, row.replaced);
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
}

INSTANTIATE_TEST_SUITE_P(Files, LanguageLoadTest, testing::ValuesIn(kLoadRows), RowName<LoadRow>);

// A file of 200 MB loads like a small one: its texts lie on both sides of a
// hole of NUL bytes inside [SYSTEM], and a missing key stops the load in
// table order on either side.
const LoadRow kLargeFileRows[] = {
    {.name = "CompleteFileReplacesAll", .result = 1, .replaced = 31},
    {.name = "MissingKeyBeforeHoleStops",
     .values = {{5, std::nullopt}},
     .result = 0,
     .replaced = 5},
    {.name = "MissingKeyAfterHoleStops",
     .values = {{20, std::nullopt}},
     .result = 0,
     .replaced = 20},
};

class LargeLanguageFileTest : public LanguageFilesTest,
                              public testing::WithParamInterface<LoadRow> {};

TEST_P(LargeLanguageFileTest, LoadsInTableOrder) {
  const LoadRow& row = GetParam();
  const std::string file = LanguageFile(row.values);
  const std::size_t split = file.find(std::string("\n") + g_textTable[15].key + "=") + 1;
  WriteWithHole(dir_ / "Vardex_XX.ini", file.substr(0, split), std::uintmax_t{200} << 20,
                "\n" + file.substr(split));

  EXPECT_EQ(LoadLanguageFile("XX", 1), row.result);

  ExpectLoaded(row, saved_);
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
}

INSTANTIATE_TEST_SUITE_P(Files, LargeLanguageFileTest, testing::ValuesIn(kLargeFileRows),
                         RowName<LoadRow>);

TEST_F(LanguageFilesTest, FolderNamedLikeFileStopsAtFirstEntry) {
  fs::create_directory(dir_ / "Vardex_XX.ini");

  EXPECT_EQ(LoadLanguageFile("XX", 1), 0);
  EXPECT_TRUE(g_loadedLanguage.fileFound);
  EXPECT_EQ(g_loadedLanguage.tableTexts, 0);

  ExpectTableUnchanged();
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
}

// A language file saved as UTF-16 gives the same texts as its UTF-8 form.
struct Utf16LoadRow {
  const char* name;
  std::string (*save)(std::u16string_view units);
};

const Utf16LoadRow kUtf16LoadRows[] = {
    {"LittleEndian", Utf16Le},
    {"BigEndian", Utf16Be},
};

class Utf16LanguageFileTest : public LanguageFilesTest,
                              public testing::WithParamInterface<Utf16LoadRow> {};

TEST_P(Utf16LanguageFileTest, LoadsAsUtf8) {
  // Entry 9 holds letters beyond ASCII, a line-feed escape and a character
  // beyond U+FFFF.
  std::u16string file = Widened(LanguageFile({{9, "@"}}));
  file.replace(file.find(u'@'), 1, u"Gr\u00F6\u00DFe \u65E5\\n\U0001F600");
  WriteBytes(dir_ / "Vardex_XX.ini", GetParam().save(file));

  EXPECT_EQ(LoadLanguageFile("XX", 1), 1);

  ExpectLoaded({.name = "Utf16",
                .result = 1,
                .replaced = 31,
                .texts = {{9,
                           "Gr\xC3\xB6\xC3\x9F"
                           "e \xE6\x97\xA5\n\xF0\x9F\x98\x80"}}},
               saved_);
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
}

INSTANTIATE_TEST_SUITE_P(Files, Utf16LanguageFileTest, testing::ValuesIn(kUtf16LoadRows),
                         RowName<Utf16LoadRow>);

#ifndef _WIN32
// Something that exists under the file's name but is no regular file: it
// counts as there, yet the load reads nothing from it, never waits on it and
// never reads without end.
struct NoRegularFileRow {
  const char* name;
  void (*make)(const fs::path& path);
};

const NoRegularFileRow kNoRegularFileRows[] = {
    {"Fifo", [](const fs::path& path) { MakeFifo(path); }},
    {"LinkToEndlessDevice", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
};

class NoRegularFileTest : public LanguageFilesTest,
                          public testing::WithParamInterface<NoRegularFileRow> {};

TEST_P(NoRegularFileTest, StopsAtFirstEntryAtOnce) {
  GetParam().make(dir_ / "Vardex_XX.ini");
  const Watchdog watchdog;

  EXPECT_EQ(LoadLanguageFile("XX", 1), 0);
  EXPECT_TRUE(g_loadedLanguage.fileFound);

  ExpectTableUnchanged();
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
}

INSTANTIATE_TEST_SUITE_P(Files, NoRegularFileTest, testing::ValuesIn(kNoRegularFileRows),
                         RowName<NoRegularFileRow>);
#endif

TEST_F(LanguageFilesTest, RandomBytesStopAtFirstEntry) {
  std::string bytes(1 << 16, '\0');
  unsigned state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  WriteBytes(dir_ / "Vardex_XX.ini", bytes);

  EXPECT_EQ(LoadLanguageFile("XX", 1), 0);

  ExpectTableUnchanged();
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
}

// The window tells the user, as the load asks it to.
TEST_F(LanguageFilesTest, MissingFileToBeToldWithShowError) {
  EXPECT_EQ(LoadLanguageFile("XX", 1), 0);

  EXPECT_TRUE(g_loadedLanguage.tellFileMissing);
  EXPECT_FALSE(g_loadedLanguage.fileFound);
  EXPECT_EQ(g_loadedLanguage.tableTexts, 0);
  ExpectTableUnchanged();
}

TEST_F(LanguageFilesTest, MissingFileSilentWithoutShowError) {
  EXPECT_EQ(LoadLanguageFile("XX", 0), 0);

  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
  ExpectTableUnchanged();
}

TEST_F(LanguageFilesTest, CodeOfLettersDigitsDashAndUnderscoreLoads) {
  WriteBytes(dir_ / "Vardex_a-_9.ini", LanguageFile());

  EXPECT_EQ(LoadLanguageFile("a-_9", 1), 1);
}

TEST_F(LanguageFilesTest, ExistsOnlyForAFileBesideTheProgram) {
  WriteBytes(dir_ / "Vardex_XX.ini", LanguageFile());
  const fs::path previous = fs::current_path();
  fs::current_path(dir_.path());

  const bool besideProgram = Found("XX");
  const bool otherCode = Found("YY");
  platform::OverrideExecutablePath(fs::path());
  const bool noProgramFolder = Found("XX");
  fs::current_path(previous);

  EXPECT_TRUE(besideProgram);
  EXPECT_FALSE(otherCode);
  EXPECT_FALSE(noProgramFolder);
}

TEST_F(LanguageFilesTest, NoExecutablePathReadsAndWritesNothing) {
  // A folder that is not the program's must stay as it is, even as the
  // current one.
  WriteBytes(dir_ / "Vardex_XX.ini", LanguageFile());
  WriteBytes(dir_ / "Vardex.ini", "[Languages]\nLanguageID=XX\n");
  const fs::path previous = fs::current_path();
  fs::current_path(dir_.path());
  platform::OverrideExecutablePath(fs::path());

  char code[3] = "ZZ";
  const int read = ReadLanguageId(code);
  const int loaded = LoadLanguageFile("XX", 1);
  const int written = WriteLanguageId("DE");
  fs::current_path(previous);

  EXPECT_EQ(read, 0);
  EXPECT_STREQ(code, "EN");
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(written, 0);
  ExpectTableUnchanged();
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
  EXPECT_EQ(ReadBytes(dir_ / "Vardex.ini"), "[Languages]\nLanguageID=XX\n");
}

// ---------------------------------------------------------------------------
// File names ignore case, as on Windows: the exact name first, else the name
// in other case. The code itself stays as it was given.

struct NameCaseRow {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // name, first text
  std::string code;
  std::optional<std::string> loaded;  // the first text taken; nothing: no file
};

const NameCaseRow kNameCaseRows[] = {
    {"ExactName", {{"Vardex_DE.ini", "exact"}}, "DE", "exact"},
    {"LowerCaseCodeFindsUpperCaseFile", {{"Vardex_DE.ini", "upper"}}, "de", "upper"},
    {"UpperCaseCodeFindsLowerCaseFile", {{"vardex_de.INI", "lower"}}, "DE", "lower"},
    {"MixedCase", {{"VARDEX_dE.Ini", "mixed"}}, "De", "mixed"},
    {"ExactNameBeforeOtherCase",
     {{"Vardex_DE.ini", "upper"}, {"Vardex_de.ini", "lower"}},
     "de",
     "lower"},
    {"ExactNameBeforeOtherCaseUpper",
     {{"Vardex_de.ini", "lower"}, {"Vardex_DE.ini", "upper"}},
     "DE",
     "upper"},
    {"FirstInByteOrderOfSeveral",
     {{"vardex_de.ini", "lower"}, {"VARDEX_DE.INI", "upper"}},
     "De",
     "upper"},
    {"OtherCodeNotFound", {{"Vardex_DF.ini", "other"}}, "de", std::nullopt},
    {"LongerNameNotFound", {{"Vardex_DE.ini.bak", "longer"}}, "de", std::nullopt},
};

class NameCaseTest : public LanguageFilesTest, public testing::WithParamInterface<NameCaseRow> {};

TEST_P(NameCaseTest, FindsFileWhateverTheCase) {
  const NameCaseRow& row = GetParam();
  for (const auto& [name, text] : row.files) WriteBytes(dir_ / name, LanguageFile({{0, text}}));

  EXPECT_EQ(LoadLanguageFile(row.code.c_str(), 1), row.loaded ? 1 : 0);

  EXPECT_EQ(g_loadedLanguage.fileFound, row.loaded.has_value());
  EXPECT_EQ(g_textTable[0].text, row.loaded.value_or(saved_.Text(0)));
  EXPECT_EQ(g_loadedLanguage.tellFileMissing, !row.loaded);
}

INSTANTIATE_TEST_SUITE_P(Names, NameCaseTest, testing::ValuesIn(kNameCaseRows),
                         RowName<NameCaseRow>);

// ---------------------------------------------------------------------------
// Codes that would lead the file name out of the program's folder or to a
// special name: a file lies where the name points, yet the load treats the
// code as naming no file.

struct UnsafeCodeRow {
  const char* name;
  std::string code;
  std::string file;  // where the name built from the code points
};

const UnsafeCodeRow kUnsafeCodeRows[] = {
    {"Slash", "/x", "Vardex_/x.ini"},
    {"ParentFolder", "../x", "Vardex_../x.ini"},
    {"DotDot", "..", "Vardex_...ini"},
    {"Dot", ".", "Vardex_..ini"},
    {"Backslash", "\\x", "Vardex_\\x.ini"},
    {"Colon", "C:", "Vardex_C:.ini"},
    {"Space", " E", "Vardex_ E.ini"},
    {"ControlByte", "\x01", "Vardex_\x01.ini"},
    {"EightBitByte", "\xC3\xA9", "Vardex_\xC3\xA9.ini"},
};

class UnsafeCodeTest : public LanguageFilesTest,
                       public testing::WithParamInterface<UnsafeCodeRow> {};

TEST_P(UnsafeCodeTest, TreatedAsMissingFile) {
  const UnsafeCodeRow& row = GetParam();
  fs::create_directories((dir_ / row.file).parent_path());
  WriteBytes(dir_ / row.file, LanguageFile());

  EXPECT_EQ(LoadLanguageFile(row.code.c_str(), 0), 0);
  EXPECT_FALSE(g_loadedLanguage.fileFound);
  EXPECT_FALSE(g_loadedLanguage.tellFileMissing);
  EXPECT_EQ(LoadLanguageFile(row.code.c_str(), 1), 0);

  EXPECT_TRUE(g_loadedLanguage.tellFileMissing);
  ExpectTableUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Codes, UnsafeCodeTest, testing::ValuesIn(kUnsafeCodeRows),
                         RowName<UnsafeCodeRow>);

// ---------------------------------------------------------------------------

struct FileExistsRow {
  const char* name;
  void (*make)(const fs::path& path);
  int exists;
};

const FileExistsRow kFileExistsRows[] = {
    {"File", [](const fs::path& path) { WriteBytes(path, ""); }, 1},
    {"Folder", [](const fs::path& path) { fs::create_directory(path); }, 1},
    {"Nothing", [](const fs::path&) {}, 0},
};

class FileExistsTest : public testing::TestWithParam<FileExistsRow> {};

TEST_P(FileExistsTest, SaysWhetherAnythingIsThere) {
  const TempDir dir;
  GetParam().make(dir / "Vardex_XX.ini");
  EXPECT_EQ(FileExists((dir / "Vardex_XX.ini").string().c_str()), GetParam().exists);
}

INSTANTIATE_TEST_SUITE_P(Paths, FileExistsTest, testing::ValuesIn(kFileExistsRows),
                         RowName<FileExistsRow>);

// ---------------------------------------------------------------------------

struct UnescapeRow {
  const char* name;
  std::string in;
  std::string out;
};

const UnescapeRow kUnescapeRows[] = {
    {"Empty", "", ""},
    {"Plain", "Days", "Days"},
    {"Leading", "\\nLead", "\nLead"},
    {"Several", "a\\nb\\n\\nc", "a\nb\n\nc"},
    {"FinalBackslashKept", "End\\", "End\\"},
    {"UpperCaseNKept", "Up\\N", "Up\\N"},
    {"OtherEscapeKept", "a\\tb", "a\\tb"},
    {"BackslashBeforeEscape", "a\\\\nb", "a\\\nb"},
    {"TwoBackslashes", "\\\\", "\\\\"},
    {"RealLineFeedKept", "a\nb", "a\nb"},
};

class UnescapeTest : public testing::TestWithParam<UnescapeRow> {};

TEST_P(UnescapeTest, TurnsPairsIntoLineFeeds) {
  char text[512];
  std::strcpy(text, GetParam().in.c_str());
  UnescapeNewlines(text);
  EXPECT_EQ(text, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnescapeTest, testing::ValuesIn(kUnescapeRows),
                         RowName<UnescapeRow>);

// ---------------------------------------------------------------------------
// The saved language code.

struct ReadIdRow {
  const char* name;
  std::optional<std::string> settings;  // nothing: there is no file
  std::string code;
  int result;
};

const ReadIdRow kReadIdRows[] = {
    {"NoFile", std::nullopt, "EN", 0},
    {"EmptyFile", "", "EN", 0},
    {"MissingKey", "[Languages]\nOther=DE\n", "EN", 0},
    {"KeyOfOtherSection", "[Other]\nLanguageID=DE\n", "EN", 0},
    {"EmptyValue", "[Languages]\nLanguageID=\n", "EN", 0},
    {"BlanksOnly", "[Languages]\nLanguageID=  \n", "EN", 0},
    {"MarkerVA", "[Languages]\nLanguageID=VA\n", "EN", 0},
    {"MarkerAfterCut", "[Languages]\nLanguageID=VAX\n", "EN", 0},
    {"LowerCaseVaIsACode", "[Languages]\nLanguageID=va\n", "va", 1},
    {"German", "[Languages]\nLanguageID=DE\n", "DE", 1},
    {"LongerCodeCutToTwo", "[Languages]\nLanguageID=ESPANOL\n", "ES", 1},
    {"OneCharacter", "[Languages]\nLanguageID=D\n", "D", 1},
    {"NamesIgnoreCase", "[LANGUAGES]\r\nlanguageid = \"DE\"\r\n", "DE", 1},
    {"EscapeBecomesLineFeed", "[Languages]\nLanguageID=\\n\n", "\n", 1},
    {"Utf16LittleEndian", Utf16Le(u"[Languages]\r\nLanguageID=DE\r\n"), "DE", 1},
    {"Utf16BigEndian", Utf16Be(u"[Languages]\nLanguageID=ES\n"), "ES", 1},
};

class ReadLanguageIdTest : public LanguageFilesTest,
                           public testing::WithParamInterface<ReadIdRow> {};

TEST_P(ReadLanguageIdTest, TakesSavedCode) {
  const ReadIdRow& row = GetParam();
  if (row.settings) WriteBytes(dir_ / "Vardex.ini", *row.settings);

  char code[3] = "ZZ";
  EXPECT_EQ(ReadLanguageId(code), row.result);
  EXPECT_EQ(code, row.code);
}

INSTANTIATE_TEST_SUITE_P(Settings, ReadLanguageIdTest, testing::ValuesIn(kReadIdRows),
                         RowName<ReadIdRow>);

TEST_F(LanguageFilesTest, SettingsFolderInPlaceOfFileReadsAsNoCode) {
  fs::create_directory(dir_ / "Vardex.ini");
  char code[3] = "ZZ";

  EXPECT_EQ(ReadLanguageId(code), 0);
  EXPECT_STREQ(code, "EN");
  EXPECT_EQ(WriteLanguageId("DE"), 0);
  EXPECT_TRUE(fs::is_directory(dir_ / "Vardex.ini"));
}

const std::string kNewLine(kNewFileLineEnd);

struct WriteIdRow {
  const char* name;
  std::optional<std::string> before;  // nothing: there is no file
  const char* code;
  std::string after;
};

const WriteIdRow kWriteIdRows[] = {
    {"NoFileCreatesIt", std::nullopt, "EN", "[Languages]" + kNewLine + "LanguageID=EN" + kNewLine},
    {"SavedCodeReplaced",
     "; chosen language\r\n[Languages]\r\nLanguageID=DE\r\n\r\n[Window]\r\nX=1\r\n", "ES",
     "; chosen language\r\n[Languages]\r\nLanguageID=ES\r\n\r\n[Window]\r\nX=1\r\n"},
    {"SectionAddedToOtherSettings", "[Window]\nX=1", "DE",
     "[Window]\nX=1\n[Languages]\nLanguageID=DE\n"},
    {"Utf16LittleEndianStaysSo", Utf16Le(u"[Languages]\r\nLanguageID=DE\r\n"), "ES",
     Utf16Le(u"[Languages]\r\nLanguageID=ES\r\n")},
    {"Utf16BigEndianStaysSo", Utf16Be(u"; \u00C4\n"), "DE",
     Utf16Be(u"; \u00C4\n[Languages]\nLanguageID=DE\n")},
};

class WriteLanguageIdTest : public LanguageFilesTest,
                            public testing::WithParamInterface<WriteIdRow> {};

TEST_P(WriteLanguageIdTest, SavesCodeForNextStart) {
  const WriteIdRow& row = GetParam();
  if (row.before) WriteBytes(dir_ / "Vardex.ini", *row.before);

  EXPECT_EQ(WriteLanguageId(row.code), 1);

  EXPECT_EQ(ReadBytes(dir_ / "Vardex.ini"), row.after);
  char code[3] = "ZZ";
  EXPECT_EQ(ReadLanguageId(code), 1);
  EXPECT_STREQ(code, row.code);
}

INSTANTIATE_TEST_SUITE_P(Settings, WriteLanguageIdTest, testing::ValuesIn(kWriteIdRows),
                         RowName<WriteIdRow>);

// ---------------------------------------------------------------------------
// A program folder that cannot take the settings file, as an installed copy's:
// each user keeps his own, and the file beside the program stands in for it
// until he has one. A file made read-only is such a case for every user,
// root too.

struct UserSettingsRow {
  const char* name;
  std::string beside;                // Vardex.ini beside the program, read-only
  std::optional<std::string> own;    // the user's own file before; nothing: none
  bool userHasFolder;                // the environment names his folder
  std::string read;                  // the code read at start
  const char* code;                  // the code written at the end
  std::optional<std::string> after;  // his own file then; nothing: not written
};

const UserSettingsRow kUserSettingsRows[] = {
    {"FirstWriteStartsFromTheProgramsFile", "; shipped\r\n[Languages]\r\nLanguageID=DE\r\n",
     std::nullopt, true, "DE", "ES", "; shipped\r\n[Languages]\r\nLanguageID=ES\r\n"},
    {"OwnFileTakesPrecedence", "[Languages]\nLanguageID=DE\n", "[Languages]\nLanguageID=ES\n", true,
     "ES", "XX", "[Languages]\nLanguageID=XX\n"},
    {"ProgramsFileWithoutCodeStillStartsTheFile", "; shipped\n", std::nullopt, true, "EN", "EN",
     "; shipped\n[Languages]\nLanguageID=EN\n"},
    {"Utf16ProgramsFileGivesUtf16File", Utf16Le(u"[Languages]\r\nLanguageID=DE\r\n"), std::nullopt,
     true, "DE", "ES", Utf16Le(u"[Languages]\r\nLanguageID=ES\r\n")},
    {"NoFolderOfHisOwnLosesTheChoice", "[Languages]\nLanguageID=DE\n", std::nullopt, false, "DE",
     "ES", std::nullopt},
};

class UserSettingsTest : public LanguageFilesTest,
                         public testing::WithParamInterface<UserSettingsRow> {};

TEST_P(UserSettingsTest, KeepsEachUsersChoice) {
  const UserSettingsRow& row = GetParam();
  const fs::path own = home_ / "config" / "vardex" / "Vardex.ini";
  if (row.own) {
    fs::create_directories(own.parent_path());
    WriteBytes(own, *row.own);
  }
  WriteBytes(dir_ / "Vardex.ini", row.beside);
  fs::permissions(dir_ / "Vardex.ini", fs::perms::owner_read | fs::perms::group_read);
  const ScopedEnvironment config(
      kUserConfigVariable,
      row.userHasFolder ? std::optional((home_ / "config").string()) : std::nullopt);
  const ScopedEnvironment home("HOME", std::nullopt);

  char code[3] = "ZZ";
  ReadLanguageId(code);
  EXPECT_EQ(code, row.read);
  EXPECT_EQ(WriteLanguageId(row.code), row.after ? 1 : 0);

  EXPECT_EQ(ReadBytes(dir_ / "Vardex.ini"), row.beside);
  EXPECT_EQ(fs::exists(own), row.after.has_value());
  if (row.after) {
    EXPECT_EQ(ReadBytes(own), *row.after);
    ReadLanguageId(code);
    EXPECT_STREQ(code, row.code);
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, UserSettingsTest, testing::ValuesIn(kUserSettingsRows),
                         RowName<UserSettingsRow>);

#ifndef _WIN32
// The folders of the user's settings are made for him alone (on Windows, a
// folder takes the rights of the user's folder it lies in).
TEST_F(LanguageFilesTest, UsersOwnFoldersMadePrivate) {
  WriteBytes(dir_ / "Vardex.ini", "[Languages]\nLanguageID=DE\n");
  fs::permissions(dir_ / "Vardex.ini", fs::perms::owner_read);

  ASSERT_EQ(WriteLanguageId("DE"), 1);

  EXPECT_EQ(fs::status(home_ / "config").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(home_ / "config" / "vardex").permissions(), fs::perms::owner_all);
}
#endif

}  // namespace
