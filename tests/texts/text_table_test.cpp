/*
 * Pins down the table of texts as it is built into the program, before any language file is
 * loaded. One test fixes the number of entries, a parameterized one compares the key and English
 * text at each position with a list written out here, and the last sweeps the table for rules on
 * form. All of them read the global g_textTable directly, so a test that loads a language earlier
 * in the same process has to put the built-in texts back.
 */
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// The part of a field up to its terminator, which must lie inside it.
template <std::size_t N>
std::string_view Field(const char (&field)[N]) {
  // The array reference keeps the field's size N. A field without a terminator gives all N
  // characters, and nothing beyond it is read.
  return {field, strnlen(field, N)};
}

struct BuiltInRow {
  TextId id;
  std::string_view key;
  std::string_view text;
};

// Holds one row for each of the 31 entries. A new entry needs a row here and a new count in the
// test below, which fails when the table grows and so shows that a row is due.
const BuiltInRow kBuiltIn[] = {
    {MAIN_WINDOWTITLE, "MAIN_WINDOWTITLE", "Telvara Vardex"},
    {OPTION_CALCULATE_TIME, "OPTION_CALCULATE_TIME", "Calculate Time"},
    {OPTION_CALCULATE_DISK_SPACE, "OPTION_CALCULATE_DISK_SPACE", "Calculate Disk Space"},
    {GROUP_LANGUAGE, "GROUP_LANGUAGE", "Select a Language"},
    {GROUP_OPTIONS_FIELD, "GROUP_OPTIONS_FIELD", "Options"},
    {COMBO_PRODUCT, "COMBO_PRODUCT", "Product:"},
    {COMBO_CAM_COUNT, "COMBO_CAM_COUNT", "Cameras:"},
    {EDIT_FIELD_DURATION, "EDIT_FIELD_DURATION", "Duration (days):"},
    {EDIT_FIELD_HD, "EDIT_FIELD_HD", "Disk Size (GB):"},
    {COMBO_MODE, "COMBO_MODE", "Mode (average picture size):"},
    {COMBO_MODE_FULLSIZE, "COMBO_MODE_FULLSIZE", "Full Size (25KB)"},
    {COMBO_MODE_SMALL, "COMBO_MODE_SMALL", "15 KB"},
    {COMBO_MODE_MIDDLE, "COMBO_MODE_MIDDLE", "20 KB"},
    {COMBO_MODE_BIG, "COMBO_MODE_BIG", "30 KB"},
    {COMBO_MODE_LARGE, "COMBO_MODE_LARGE", "35 KB"},
    {COMBO_MODE_HUGESIZE, "COMBO_MODE_HUGESIZE", "Huge Size"},
    {GROUP_SMART_RECORDING, "GROUP_SMART_RECORDING", "Smart recording"},
    {CHECKBOX_SMART_RECORDING, "CHECKBOX_SMART_RECORDING", "Use smart recording"},
    {COMBO_AVERAGE_MOTION, "COMBO_AVERAGE_MOTION", "Average Motion:"},
    {EDIT_FIELD_EVENTCOUNT, "EDIT_FIELD_EVENTCOUNT", "Event count:"},
    {EDIT_FIELD_EVENTDURATION, "EDIT_FIELD_EVENTDURATION", "Average event duration in minutes:"},
    {COMBO_HOURS_PER_DAY, "COMBO_HOURS_PER_DAY", "Recording hours per day"},
    {UNIT_CALC_TIME, "UNIT_CALC_TIME", "Days"},
    {TXT_TIME_RESULT, "TXT_TIME_RESULT", "\nRecording time capacity in days:"},
    {TXT_HD_SIZE_RESULT, "TXT_HD_SIZE_RESULT", "\nMinimal needed hard disk size:"},
    {BUTTON_OK, "BUTTON_OK", "OK"},
    {BUTTON_CALCULATE, "BUTTON_CALCULATE", "Calculate"},
    {CONTEXT_MENU_ABOUT, "CONTEXT_MENU_ABOUT", "About Telvara Vardex..."},
    {TELVARA_LNK_INFOTXT, "TELVARA_LNK_INFOTXT", "Visite the Telvara Systems Home Page"},
    {ERROR_NO_HARDDISK_SIZE, "ERROR_NO_HARDDISK_SIZE", "Please enter a hard disk size."},
    {ERROR_NO_RECORDING_DURATION, "ERROR_NO_RECORDING_DURATION",
     "Please enter a recording duration."},
};

TEST(TextTable, HoldsThirtyOneEntries) { EXPECT_EQ(std::size(g_textTable), 31u); }

class BuiltInTextTest : public testing::TestWithParam<BuiltInRow> {};

TEST_P(BuiltInTextTest, KeyAndEnglishTextAtPosition) {
  const BuiltInRow& row = GetParam();
  // The id serves as the index, so an enumerator out of step with the table's order fails here,
  // even if both hold the same names.
  EXPECT_EQ(Field(g_textTable[row.id].key), row.key);
  EXPECT_EQ(Field(g_textTable[row.id].text), row.text);
}

// GoogleTest accepts only letters, digits and underscores in these names; the keys qualify, being
// made of capitals and underscores.
std::string KeyName(const testing::TestParamInfo<BuiltInRow>& info) {
  return std::string(info.param.key);
}

// GoogleTest finds this by the row's namespace and shows the key in its messages in place of the
// row's raw bytes.
void PrintTo(const BuiltInRow& row, std::ostream* out) { *out << row.key; }

INSTANTIATE_TEST_SUITE_P(Entries, BuiltInTextTest, testing::ValuesIn(kBuiltIn), KeyName);

// What the loader and the dialog rely on: keys a language file can name,
// texts that are never empty, plain ASCII and free of escapes, and only the
// two result lead texts beginning on a new line.
TEST(TextTable, BuiltInTextsArePlain) {
  for (const TextEntry& entry : g_textTable) {
    const std::string_view key = Field(entry.key);
    SCOPED_TRACE(key);
    EXPECT_LE(key.size(), 55u);
    for (char c : key) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == '_');

    std::string_view text = Field(entry.text);
    // Ends the test on an empty text, because remove_prefix(1) below needs at least one character.
    ASSERT_FALSE(text.empty());
    // Compares addresses, which works because entry is a reference into the table and not a copy.
    const bool leadText =
        &entry == &g_textTable[TXT_TIME_RESULT] || &entry == &g_textTable[TXT_HD_SIZE_RESULT];
    EXPECT_EQ(text.starts_with('\n'), leadText);
    // The line break lies below ' ' and would fail the range check, so "\nRecording time..." is
    // checked from its "R" on.
    if (leadText) text.remove_prefix(1);
    for (char c : text) {
      EXPECT_TRUE(c >= ' ' && c <= '~') << "byte " << static_cast<int>(c);
      // The backslash lies between ' ' and '~' and passes the range check, so it needs its own.
      EXPECT_NE(c, '\\');
    }
  }
}

}  // namespace
