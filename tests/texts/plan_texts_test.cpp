// The site plan window's texts in the language files: after the window's
// table and the report's, each language giving every one of them with the
// places of its numbers and names.
#include "texts/plan_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "support/named_rows.h"
#include "support/program_in.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "texts/keyed_texts.h"
#include "texts/language_files.h"
#include "texts/report_texts.h"
#include "texts/utf8.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// Keeps the order of kPlanTextEntries, so that value i of a load with these keys belongs to entry
// i; the test below pairs the two by index.
std::array<std::string_view, PLAN_TEXT_COUNT> Keys() {
  std::array<std::string_view, PLAN_TEXT_COUNT> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kPlanTextEntries[i].key;
  return keys;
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

  // Loads by key, not through LoadPlanTexts, which puts the English text where a key is lacking
  // and so would hide the gap.
  const auto values = LoadKeyedTexts(GetParam().code, Keys());

  ASSERT_TRUE(values);
  for (std::size_t i = 0; i < values->size(); ++i) {
    const std::string_view key = kPlanTextEntries[i].key;
    // Must stop the test here, since the lines below dereference this value.
    ASSERT_TRUE((*values)[i]) << key;
    EXPECT_TRUE(IsValidUtf8(*(*values)[i])) << key;
    EXPECT_EQ(Places(*(*values)[i]), Places(kPlanTextEntries[i].english)) << key;
  }
  // The keys after the report's change nothing of how the others load.
  EXPECT_EQ(LoadLanguageTexts(GetParam().code, 0), TEXT_COUNT);
  EXPECT_TRUE(LoadReportTexts(GetParam().code)->lacking.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedPlanTexts, testing::ValuesIn(kShippedRows),
                         RowName<ShippedRow>);

TEST(PlanTexts, EnglishFileSaysWhatTheBuiltInTextsSay) {
  const ProgramIn program(VARDEX_RES_DIR);

  // A file that fails to load gives an empty optional, which equals no set of texts, so that fails
  // here too.
  EXPECT_EQ(LoadPlanTexts("EN"), EnglishPlanTexts());
}

TEST(PlanTexts, GermanWordsItsOwn) {
  const ProgramIn program(VARDEX_RES_DIR);

  // The code is in lower case here and "DE" in the rows above; both have to reach the German file.
  const std::optional<PlanTexts> texts = LoadPlanTexts("de");

  ASSERT_TRUE(texts);
  EXPECT_EQ((*texts)[PLAN_MENU_ITEM], "Standortplan...");
}

TEST(PlanTexts, WhatAFileLacksStaysEnglishAndNoFileGivesNone) {
  const TempDir dir;
  // One key with a text, one left empty and the others absent: the empty PLAN_SAVE has to count as
  // lacking and keep "&Save".
  WriteBytes(dir / "Vardex_XX.ini", "[SYSTEM]\r\nPLAN_TITLE=Lageplan\r\nPLAN_SAVE=\r\n");
  const ProgramIn program(dir.path());

  const std::optional<PlanTexts> texts = LoadPlanTexts("XX");

  ASSERT_TRUE(texts);
  EXPECT_EQ((*texts)[PLAN_TITLE], "Lageplan");
  EXPECT_EQ((*texts)[PLAN_SAVE], "&Save");
  // A code without a file gives no texts at all, not the English set.
  EXPECT_FALSE(LoadPlanTexts("YY"));
}

}  // namespace
