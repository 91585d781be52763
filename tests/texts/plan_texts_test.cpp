// The site plan window's texts in the language files: after the window's
// table and the report's, each language giving every one of them with the
// places of its numbers and names.
#include "texts/plan_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "support/named_rows.h"
#include "support/program_in.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "texts/language_files.h"
#include "texts/utf8.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// The site plan window's texts of the file of the code.
const PlanTexts& Loaded(const char* code) {
  LoadLanguageFile(code, 0);
  return g_loadedLanguage.texts.plan;
}

// The places "%1" to "%4" that a text fills in.
std::string Places(std::string_view text) {
  // Each place is listed once and in ascending order, however the text orders or repeats them: "%2
  // of %1" gives "12", as "%1, %2" does. A translation may therefore move its places but not drop
  // or add one.
  std::string places;
  for (char place = '1'; place <= '4'; ++place)
    if (text.find(std::string("%") + place) != std::string_view::npos) places += place;
  return places;
}

struct ShippedRow {
  const char* name;
  const char* code;
};

const ShippedRow kShippedRows[] = {{"English", "EN"}, {"German", "DE"}, {"Spanish", "ES"}};

class ShippedPlanTexts : public testing::TestWithParam<ShippedRow> {};

TEST_P(ShippedPlanTexts, GiveEveryTextWithItsPlacesAndLeaveTheOthersWhole) {
  const ProgramIn program(VARDEX_RES_DIR);
  const SavedTextTable builtIn;

  // Each text there, in the same pass as the table's and the report's.
  const std::string ini = std::string("Vardex_") + GetParam().code + ".ini";
  const std::string file = ReadBytes(fs::path(VARDEX_RES_DIR) / ini);
  const PlanTexts& texts = Loaded(GetParam().code);

  for (std::size_t i = 0; i < texts.texts.size(); ++i) {
    const std::string_view key = kPlanTextEntries[i].key;
    EXPECT_NE(file.find("\n" + std::string(key) + "="), std::string::npos) << key;
    EXPECT_TRUE(IsValidUtf8(texts.texts[i])) << key;
    EXPECT_EQ(Places(texts.texts[i]), Places(kPlanTextEntries[i].english)) << key;
  }
  // The keys after the report's change nothing of how the others load.
  EXPECT_EQ(g_loadedLanguage.tableTexts, TEXT_COUNT);
  EXPECT_TRUE(g_loadedLanguage.texts.reportLacking.empty());
}

// The texts on the site plan window's face, its menu bar's among them: Alt
// and a letter leads to one of them only.
constexpr PlanTextId kWindowFace[] = {
    PLAN_FILE_MENU,       PLAN_EDIT_MENU,     PLAN_NAME,
    PLAN_RECORDERS,       PLAN_ADD_RECORDER,  PLAN_DUPLICATE_RECORDER,
    PLAN_REMOVE_RECORDER, PLAN_RECORDER_NAME, PLAN_MODEL,
    PLAN_TARGET,          PLAN_DRIVES,        PLAN_DRIVE_COUNT,
    PLAN_DRIVE_SIZE,      PLAN_RAID,          PLAN_SPARES,
    PLAN_RESERVE,         PLAN_GROUPS,        PLAN_ADD_GROUP,
    PLAN_REMOVE_GROUP,    PLAN_ANSWERS};

// The letter after the text's "&", lower case where it is ASCII; empty
// where it has none.
std::string Mnemonic(const std::string& text) {
  const std::size_t mark = text.find('&');
  if (mark == std::string::npos || mark + 1 >= text.size()) return {};
  std::size_t length = 1;
  while (mark + 1 + length < text.size() && (text[mark + 1 + length] & 0xC0) == 0x80) ++length;
  std::string letter = text.substr(mark + 1, length);
  if (length == 1)
    letter[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
  return letter;
}

TEST_P(ShippedPlanTexts, MarkEachTextOfTheWindowsFaceWithALetterOfItsOwn) {
  const ProgramIn program(VARDEX_RES_DIR);
  const SavedTextTable builtIn;
  const PlanTexts& texts = Loaded(GetParam().code);

  std::map<std::string, PlanTextId> taken;
  for (const PlanTextId id : kWindowFace) {
    const std::string letter = Mnemonic(texts[id]);
    EXPECT_FALSE(letter.empty()) << kPlanTextEntries[id].key << " has no letter";
    const auto [first, added] = taken.emplace(letter, id);
    EXPECT_TRUE(added || letter.empty()) << kPlanTextEntries[id].key << " takes the letter "
                                         << letter << " of " << kPlanTextEntries[first->second].key;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedPlanTexts, testing::ValuesIn(kShippedRows),
                         RowName<ShippedRow>);

TEST(PlanTexts, EnglishFileSaysWhatTheBuiltInTextsSay) {
  const ProgramIn program(VARDEX_RES_DIR);
  const SavedTextTable builtIn;

  EXPECT_EQ(Loaded("EN"), EnglishPlanTexts());
}

// The picture sizes as the table the same load filled words them.
TEST(PlanTexts, GermanWordsItsOwnAndTheTablesPictureSizes) {
  const ProgramIn program(VARDEX_RES_DIR);
  const SavedTextTable builtIn;

  const PlanTexts& texts = Loaded("de");

  EXPECT_EQ(texts[PLAN_MENU_ITEM], "Standortplan...");
  EXPECT_EQ(g_loadedLanguage.texts.code, "de");
  EXPECT_EQ(texts.pictureSizes[0], TableTextToUtf8(Text(COMBO_MODE_FULLSIZE)));
  EXPECT_NE(texts.pictureSizes[0], "Full Size (25KB)");
}

TEST(PlanTexts, WhatAFileLacksStaysEnglishAndNoFileKeepsThoseLoaded) {
  const TempDir dir;
  WriteBytes(dir / "Vardex_XX.ini", "[SYSTEM]\r\nPLAN_TITLE=Lageplan\r\nPLAN_SAVE=\r\n");
  const ProgramIn program(dir.path());
  const SavedTextTable builtIn;

  const PlanTexts& texts = Loaded("XX");

  EXPECT_EQ(texts[PLAN_TITLE], "Lageplan");
  EXPECT_EQ(texts[PLAN_SAVE], "&Save");
  EXPECT_EQ(Loaded("YY")[PLAN_TITLE], "Lageplan");
  EXPECT_FALSE(g_loadedLanguage.fileFound);
  EXPECT_EQ(g_loadedLanguage.texts.code, "XX");
}

}  // namespace
