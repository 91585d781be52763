// The flags offer exactly the languages the build ships: each of its
// language list has a flag that shows its picture, is named in its own
// language, and switches the window to that language's file.
#include <QAbstractButton>

#include "dialog/languages.h"
#include "dialog_fixture.h"
#include "support/shipped_languages.h"

namespace {

std::string CodeName(const testing::TestParamInfo<std::string>& info) { return info.param; }

class ShippedLanguageFlagTest : public DialogFixture<testing::TestWithParam<std::string>> {};

TEST_P(ShippedLanguageFlagTest, HasAFlagThatSwitchesToIt) {
  const std::string& code = GetParam();
  const Language* language = nullptr;
  for (const Language& row : kLanguages)
    if (row.code == code) language = &row;
  ASSERT_NE(language, nullptr) << "no flag for " << code;

  ProgramFolder folder;
  folder.WriteLanguage(code, code + ":");
  ASSERT_TRUE(Open());
  auto* flag = Control<QAbstractButton>(language->button);
  ASSERT_NE(flag, nullptr);
  EXPECT_FALSE(flag->icon().isNull()) << "the flag shows no picture";
  EXPECT_EQ(flag->accessibleName().toStdString(), std::string(language->nativeName));

  Click(language->button);
  EXPECT_EQ(theApp.m_szLanguage, code);
  EXPECT_EQ(dlg().windowTitle().toStdString(), code + ":MAIN_WINDOWTITLE");
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLanguageFlagTest, testing::ValuesIn(ShippedLanguages()),
                         CodeName);

// And no flag offers a language the build does not ship.
TEST(LanguageTable, OffersOnlyShippedLanguages) {
  const std::vector<std::string> shipped = ShippedLanguages();
  for (const Language& language : kLanguages)
    EXPECT_NE(std::find(shipped.begin(), shipped.end(), std::string(language.code)), shipped.end())
        << language.code << " has a flag but is not in the build's language list";
}

}  // namespace
