// The site plan report's texts in the language files: after the window's,
// read with its table but apart from its rule.
#include "texts/report_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/named_rows.h"
#include "support/program_in.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "support/utf16.h"
#include "texts/language_files.h"
#include "texts/utf8.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// The texts of the file of the code, as its load leaves them.
const LanguageTexts& Loaded(const char* code) {
  // The load writes into the one global g_loadedLanguage and the result refers into it, so a
  // reference kept from an earlier call shows the texts of a later load.
  LoadLanguageFile(code, 0);
  return g_loadedLanguage.texts;
}

struct ShippedRow {
  const char* name;
  const char* code;
};

const ShippedRow kShippedRows[] = {{"English", "EN"}, {"German", "DE"}, {"Spanish", "ES"}};

class ShippedReportTexts : public testing::TestWithParam<ShippedRow> {};

TEST_P(ShippedReportTexts, GiveEveryTextAndLeaveTheWindowsTableWhole) {
  // Both objects have to stand before the load: the first makes it look for Vardex_<code>.ini in
  // the resource directory.
  const ProgramIn program(VARDEX_RES_DIR);
  const SavedTextTable builtIn;

  const LanguageTexts& loaded = Loaded(GetParam().code);

  // A text the file lacks stays English and would pass the check below unnoticed; only this list
  // tells that the file gave each one.
  EXPECT_TRUE(loaded.reportLacking.empty());
  for (const std::string& text : loaded.report) EXPECT_TRUE(IsValidUtf8(text)) << text;
  // The keys after the window's change nothing of how its table loads.
  EXPECT_EQ(g_loadedLanguage.tableTexts, TEXT_COUNT);
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedReportTexts, testing::ValuesIn(kShippedRows),
                         RowName<ShippedRow>);

TEST(ReportTexts, EnglishFileSaysWhatTheBuiltInTextsSay) {
  const ProgramIn program(VARDEX_RES_DIR);
  const SavedTextTable builtIn;

  EXPECT_EQ(Loaded("EN").report, EnglishReportTexts());
}

TEST(ReportTexts, GermanWordsItsOwn) {
  const ProgramIn program(VARDEX_RES_DIR);
  const SavedTextTable builtIn;

  // The code is in lower case here, "DE" in the rows above; both have to reach the German file.
  const ReportTexts& texts = Loaded("de").report;

  EXPECT_EQ(texts[REPORT_DAYS], "Tage");
  EXPECT_EQ(texts[REPORT_NEEDED_GB], "Benötigte GB");
}

struct FileRow {
  const char* name;
  // Written to the file unchanged. A std::string, since UTF-16 text holds zero bytes, at which a C
  // string would end.
  std::string bytes;
  std::string days;                   // REPORT_DAYS as read
  std::vector<ReportTextId> lacking;  // before the texts of version 2's answers
};

// The texts of the answers of a plan of version 2, which none of the files
// below gives.
const std::vector<ReportTextId> kVersion2Texts{
    REPORT_TARGET,   REPORT_TARGET_MET,  REPORT_SHORT_BY,    REPORT_NO_COUNT_HOLDS,
    REPORT_OBSERVED, REPORT_WRITES_MORE, REPORT_WRITES_LESS, REPORT_WRITES_AS_PLANNED,
    REPORT_HOLDS,    REPORT_HOLDS_SHORT, REPORT_HOLDS_ENOUGH};

// The lists follow the load's own order, not the file's: in "EmptyAndNotFound" REPORT_DAYS comes
// after REPORT_USABLE_GB though its key is first in the file. In "LineBreaksAsSpaces" each
// backslash with its n, and the byte 0B, becomes one space, the leading one included, giving "
// Days left now". The literal "D\xC3\xAD" ends before "as" because the a would otherwise be read
// as a further hex digit.
const FileRow kFileRows[] = {
    {"Windows1252",
     "[SYSTEM]\r\nREPORT_DAYS=T\xE4ge\r\n",
     "T\xC3\xA4ge",
     {REPORT_PLAN, REPORT_RECORDER, REPORT_KB_PER_DAY, REPORT_USABLE_GB, REPORT_NEEDED_GB,
      REPORT_DRIVES_NEEDED, REPORT_PEAK_MBPS, REPORT_AVERAGE_MBPS, REPORT_TOTAL,
      REPORT_NO_DRIVE_COUNT, REPORT_OUT_OF_REACH}},
    {"Utf16",
     Utf16Le(u"[SYSTEM]\r\nREPORT_DAYS=D\u00EDas\r\nREPORT_TOTAL=Total\r\n"),
     "D\xC3\xAD"
     "as",
     {REPORT_PLAN, REPORT_RECORDER, REPORT_KB_PER_DAY, REPORT_USABLE_GB, REPORT_NEEDED_GB,
      REPORT_DRIVES_NEEDED, REPORT_PEAK_MBPS, REPORT_AVERAGE_MBPS, REPORT_NO_DRIVE_COUNT,
      REPORT_OUT_OF_REACH}},
    // Empty or "VALUENOTFOUND" count as lacking, and leave the English text.
    {"EmptyAndNotFound",
     "[SYSTEM]\r\nREPORT_DAYS=\r\nREPORT_PLAN=VALUENOTFOUND\r\n",
     "Days",
     {REPORT_PLAN, REPORT_RECORDER, REPORT_KB_PER_DAY, REPORT_USABLE_GB, REPORT_DAYS,
      REPORT_NEEDED_GB, REPORT_DRIVES_NEEDED, REPORT_PEAK_MBPS, REPORT_AVERAGE_MBPS, REPORT_TOTAL,
      REPORT_NO_DRIVE_COUNT, REPORT_OUT_OF_REACH}},
    {"LineBreaksAsSpaces",
     "[SYSTEM]\r\nREPORT_DAYS=\\nDays\\nleft\x0B"
     "now\r\n",
     " Days left now",
     {REPORT_PLAN, REPORT_RECORDER, REPORT_KB_PER_DAY, REPORT_USABLE_GB, REPORT_NEEDED_GB,
      REPORT_DRIVES_NEEDED, REPORT_PEAK_MBPS, REPORT_AVERAGE_MBPS, REPORT_TOTAL,
      REPORT_NO_DRIVE_COUNT, REPORT_OUT_OF_REACH}},
};

class ReportTextsFile : public testing::TestWithParam<FileRow> {};

TEST_P(ReportTextsFile, ReadsAsTheWindowsTexts) {
  // Declared before the object that points the program at it, so the directory is removed last.
  const TempDir dir;
  WriteBytes(dir / "Vardex_XX.ini", GetParam().bytes);
  const ProgramIn program(dir.path());
  const SavedTextTable builtIn;

  const LanguageTexts& loaded = Loaded("XX");

  EXPECT_EQ(loaded.report[REPORT_DAYS], GetParam().days);
  std::vector<ReportTextId> lacking = GetParam().lacking;
  // Vectors compare in order, so these have to follow the row's own: "Windows1252" expects 11 and
  // 11, 22 in all.
  lacking.insert(lacking.end(), kVersion2Texts.begin(), kVersion2Texts.end());
  EXPECT_EQ(loaded.reportLacking, lacking);
  // No row's file gives this key, so it shows that a lacking text falls back to English instead of
  // turning empty.
  EXPECT_EQ(loaded.report[REPORT_RECORDER], "Recorder");
}

INSTANTIATE_TEST_SUITE_P(Files, ReportTextsFile, testing::ValuesIn(kFileRows), RowName<FileRow>);

TEST(ReportTexts, NoFileKeepsTheTextsLoaded) {
  const TempDir dir;
  const ProgramIn program(dir.path());
  const SavedTextTable builtIn;

  // The directory is empty, so neither a plain code nor one with a path step finds a file. Such a
  // load keeps the texts loaded before, here the English ones.
  for (const char* code : {"XX", "../XX"}) {
    EXPECT_EQ(Loaded(code).report, EnglishReportTexts()) << code;
    // The English texts alone would not prove this, as a file that gives no report text leaves
    // them too.
    EXPECT_FALSE(g_loadedLanguage.fileFound) << code;
  }
}

}  // namespace
