// The language files that ship beside the program, loaded as the flag
// buttons load them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/executable_path.h"
#include "support/saved_text_table.h"
#include "support/shipped_languages.h"
#include "texts/language_files.h"
#include "texts/text_table.h"
#include "texts/utf8.h"

namespace {

// Every language of the build's list, by its code.
std::string CodeName(const testing::TestParamInfo<std::string>& info) { return info.param; }

class ShippedLanguageTest : public testing::TestWithParam<std::string> {
protected:
  void SetUp() override {
    platform::OverrideExecutablePath(std::filesystem::path(VARDEX_RES_DIR) / "vardex");
  }
  void TearDown() override { platform::OverrideExecutablePath(std::nullopt); }

  const SavedTextTable builtIn_;
};

TEST_P(ShippedLanguageTest, GivesEveryTextInItsOwnWords) {
  ASSERT_EQ(LoadLanguageFile(GetParam().c_str(), 0), 1) << "Vardex_" << GetParam() << ".ini";
  for (const TextId leadText : {TXT_TIME_RESULT, TXT_HD_SIZE_RESULT})
    EXPECT_EQ(Text(leadText)[0], '\n') << g_textTable[leadText].key;
  for (const TextEntry& entry : g_textTable) EXPECT_TRUE(IsValidUtf8(entry.text)) << entry.key;
  // The sizes of the picture-size list are the same in every language.
  for (const auto& [size, number] :
       {std::pair{COMBO_MODE_FULLSIZE, "25"}, std::pair{COMBO_MODE_SMALL, "15"},
        std::pair{COMBO_MODE_MIDDLE, "20"}, std::pair{COMBO_MODE_BIG, "30"},
        std::pair{COMBO_MODE_LARGE, "35"}})
    EXPECT_NE(std::string_view(Text(size)).find(number), std::string_view::npos)
        << g_textTable[size].key;
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguageTest, testing::ValuesIn(ShippedLanguages()),
                         CodeName);

TEST_F(ShippedLanguageTest, EnglishFileBringsBackTheBuiltInTexts) {
  ASSERT_EQ(LoadLanguageFile("DE", 0), 1);
  ASSERT_EQ(LoadLanguageFile("EN", 0), 1);
  for (int i = 0; i < TEXT_COUNT; ++i)
    EXPECT_STREQ(g_textTable[i].text, builtIn_.Text(i)) << g_textTable[i].key;
}

}  // namespace
