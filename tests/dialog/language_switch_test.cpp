// The flag buttons switch the language while the window is open: each loads
// its language file from the program's folder as far as the file goes,
// makes its code the current one and sets every text of the window again,
// the window menu's About item and the banner tip included.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>
#include <filesystem>

#include "dialog_fixture.h"
#include "link/about_dlg.h"
#include "support/named_rows.h"
#include "support/tool_tips.h"
#include "support/window_menu.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

QString AboutItem(CPlannerDlg& dlg) {
  return dlg.GetSystemMenu()->menu()->actions().back()->text();
}

QString BannerTip(CPlannerDlg& dlg) { return dlg.bannerTip().GetText(&dlg, 0); }

class LanguageSwitchTest : public DialogTest {
protected:
  ProgramFolder folder_;
  tool_tips::Clock clock_;
};

TEST_F(LanguageSwitchTest, NewTextsReplaceTheOldOnes) {
  folder_.WriteLanguage("DE", "de:");
  ASSERT_TRUE(Open());
  Click(IDC_LANG_DE);

  EXPECT_TRUE(boxes_.empty());
  EXPECT_STREQ(theApp.m_szLanguage, "DE");
  EXPECT_EQ(dlg().windowTitle(), QStringLiteral("de:MAIN_WINDOWTITLE"));
  EXPECT_EQ(Caption(Control(IDC_PRODUCT_LABEL)), QStringLiteral("de:COMBO_PRODUCT"));
  EXPECT_EQ(Caption(Control(IDC_CALCULATE)), QStringLiteral("de:BUTTON_CALCULATE"));
  auto* sizes = Control<QComboBox>(IDC_PICSIZE);
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(Items(sizes),
            (QStringList{"de:COMBO_MODE_FULLSIZE", "de:COMBO_MODE_SMALL", "de:COMBO_MODE_MIDDLE",
                         "de:COMBO_MODE_BIG", "de:COMBO_MODE_LARGE"}));
  EXPECT_EQ(sizes->currentIndex(), 0);
  EXPECT_EQ(AboutItem(dlg()), QStringLiteral("de:CONTEXT_MENU_ABOUT"));
  EXPECT_EQ(BannerTip(dlg()), QStringLiteral("de:TELVARA_LNK_INFOTXT"));
}

TEST_F(LanguageSwitchTest, MissingFileIsReportedAndTheTextsAreAppliedAgain) {
  ASSERT_TRUE(Open());
  Choose(IDC_PRODUCT, QStringLiteral("RX-E"));
  Choose(IDC_HOURS, QStringLiteral("12"));
  Click(IDC_LANG_ES);

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("Language File not found"));
  EXPECT_EQ(boxes_[0].caption, Shown(MAIN_WINDOWTITLE));
  EXPECT_EQ(boxes_[0].owner, nullptr);
  EXPECT_STREQ(theApp.m_szLanguage, "ES");
  // The lists start over from their first choices.
  EXPECT_EQ(Selected(IDC_PRODUCT), QStringLiteral("RX-A"));
  EXPECT_EQ(Items(Control<QComboBox>(IDC_CAMERAS)), Numbers(4, false));
  EXPECT_EQ(Selected(IDC_HOURS), QStringLiteral("24"));
  EXPECT_EQ(dlg().windowTitle(), Shown(MAIN_WINDOWTITLE));
}

TEST_F(LanguageSwitchTest, ReturnsToTimeModeAndKeepsTheTypedFields) {
  ASSERT_TRUE(Open());
  Type(IDC_DISKSIZE, QStringLiteral("750"));
  Click(IDC_MODE_DISK);
  Type(IDC_DURATION, QStringLiteral("14"));
  Click(IDC_LANG_EN);

  EXPECT_TRUE(Checked(IDC_MODE_TIME));
  EXPECT_FALSE(Checked(IDC_MODE_DISK));
  EXPECT_FALSE(Enabled(IDC_DURATION));
  EXPECT_FALSE(Enabled(IDC_DURATION_LABEL));
  EXPECT_TRUE(Enabled(IDC_DISKSIZE));
  EXPECT_TRUE(Enabled(IDC_DISKSIZE_LABEL));
  EXPECT_EQ(FieldText(IDC_DURATION), QStringLiteral("14"));
  EXPECT_EQ(FieldText(IDC_DISKSIZE), QStringLiteral("750"));
}

TEST_F(LanguageSwitchTest, SmartRecordingStaysOnAndTheMotionStartsOver) {
  ASSERT_TRUE(Open());
  Click(IDC_SMART);
  Choose(IDC_MOTION, QStringLiteral("70%"));
  Type(IDC_EVENTCOUNT, QStringLiteral("3"));
  ShowAResult();
  ASSERT_NE(ResultText(), "");
  Click(IDC_LANG_DE);

  EXPECT_TRUE(Checked(IDC_SMART));
  for (const int id : {IDC_EVENTDURATION_LABEL, IDC_EVENTDURATION, IDC_EVENTCOUNT_LABEL,
                       IDC_EVENTCOUNT, IDC_MOTION_LABEL, IDC_MOTION, IDC_EVENT_GROUP})
    EXPECT_TRUE(Enabled(id)) << "control " << id;
  EXPECT_EQ(Selected(IDC_MOTION), QStringLiteral("10%"));
  EXPECT_EQ(FieldText(IDC_EVENTCOUNT), QStringLiteral("3"));
  EXPECT_EQ(ResultText(), "");
}

TEST_F(LanguageSwitchTest, ResultFieldKeepsItsPlace) {
  folder_.WriteLanguage("DE", "de:");
  ASSERT_TRUE(Open());
  ASSERT_NE(Result(), nullptr);
  const QRect place = Result()->geometry();
  for (const int flag : {IDC_LANG_DE, IDC_LANG_ES, IDC_LANG_DE, IDC_LANG_EN}) {
    Click(flag);
    EXPECT_EQ(Result()->geometry(), place) << "after flag " << flag;
  }
  EXPECT_EQ(place, QRect(32, 409, 486, 49));
}

// The load stops at the first key the file lacks: the menu item, the tip
// and the two input messages come after it and keep their English texts.
TEST_F(LanguageSwitchTest, FileThatStopsEarlyChangesOnlyTheTextsBeforeTheStop) {
  folder_.WriteLanguage("DE", "de:", CONTEXT_MENU_ABOUT);
  ASSERT_TRUE(Open());
  const QString englishItem = AboutItem(dlg());
  const QString englishTip = BannerTip(dlg());
  Click(IDC_LANG_DE);

  EXPECT_TRUE(boxes_.empty());
  EXPECT_STREQ(theApp.m_szLanguage, "DE");
  EXPECT_EQ(dlg().windowTitle(), QStringLiteral("de:MAIN_WINDOWTITLE"));
  EXPECT_EQ(Caption(Control(IDC_PICSIZE_LABEL)), QStringLiteral("de:COMBO_MODE"));
  EXPECT_EQ(AboutItem(dlg()), englishItem);
  EXPECT_EQ(BannerTip(dlg()), englishTip);
  Click(IDC_CALCULATE);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("Please enter a hard disk size."));
  EXPECT_EQ(boxes_[0].caption, QStringLiteral("de:MAIN_WINDOWTITLE"));
}
// The box comes while the switch waits for it: the code and the window are
// still the earlier language's until the user has closed it.
TEST_F(LanguageSwitchTest, MissingFileIsToldBeforeTheSwitchGoesOn) {
  ASSERT_TRUE(Open());
  ShowAResult();
  const std::string result = ResultText();
  ASSERT_NE(result, "");
  const std::string code = theApp.m_szLanguage;
  std::string codeWhileTold, resultWhileTold;
  prompts_.message = [&](const ui::MessageBoxCall& box) {
    boxes_.push_back(box);
    codeWhileTold = theApp.m_szLanguage;
    resultWhileTold = ResultText();
  };
  Click(IDC_LANG_ES);

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(codeWhileTold, code);
  EXPECT_EQ(resultWhileTold, result);
  EXPECT_STREQ(theApp.m_szLanguage, "ES");
  EXPECT_EQ(ResultText(), "");
}

// The built-in English texts are not brought back without their file.
TEST_F(LanguageSwitchTest, EnglishWithoutItsFileLeavesTheWindowGerman) {
  folder_.WriteLanguage("DE", "de:");
  ASSERT_TRUE(Open());
  Click(IDC_LANG_DE);
  Click(IDC_LANG_EN);

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("Language File not found"));
  EXPECT_EQ(boxes_[0].caption, QStringLiteral("de:MAIN_WINDOWTITLE"));
  EXPECT_STREQ(theApp.m_szLanguage, "EN");
  EXPECT_EQ(dlg().windowTitle(), QStringLiteral("de:MAIN_WINDOWTITLE"));
  EXPECT_EQ(AboutItem(dlg()), QStringLiteral("de:CONTEXT_MENU_ABOUT"));
  EXPECT_EQ(BannerTip(dlg()), QStringLiteral("de:TELVARA_LNK_INFOTXT"));
}

TEST_F(LanguageSwitchTest, TheSameFlagAgainReadsTheFileAgain) {
  folder_.WriteLanguage("DE", "de:");
  ASSERT_TRUE(Open());
  Click(IDC_LANG_DE);
  ShowAResult();
  ASSERT_NE(ResultText(), "");
  folder_.WriteLanguage("DE", "neu:");
  Click(IDC_LANG_DE);

  EXPECT_EQ(dlg().windowTitle(), QStringLiteral("neu:MAIN_WINDOWTITLE"));
  EXPECT_EQ(BannerTip(dlg()), QStringLiteral("neu:TELVARA_LNK_INFOTXT"));
  EXPECT_EQ(ResultText(), "");
}

TEST_F(LanguageSwitchTest, BannerTipShowsTheNewText) {
  folder_.WriteLanguage("ES", "es:");
  ASSERT_TRUE(Open());
  Click(IDC_LANG_ES);
  MoveTo({300, 50});
  MoveTo({302, 52});
  ASSERT_TRUE(clock_.ComesUp());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("es:TELVARA_LNK_INFOTXT"));
  QToolTip::hideText();
}

TEST_F(LanguageSwitchTest, AboutBoxOpenedAfterASwitchHasTheNewTitleAndTip) {
  folder_.WriteLanguage("DE", "de:");
  ASSERT_TRUE(Open());
  Click(IDC_LANG_DE);
  QString title, tip;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
    if (!box) return;
    title = box->windowTitle();
    tip = box->link().toolTip().GetText(box->GetDlgItem(IDC_WEBLINK), IDT_LINKTIP);
    window_menu::PressEscapeOn(box);
  });
  closer.start(0);
  QMenu* menu = window_menu::OpenByKeys(&dlg());
  window_menu::ClickItem(menu, window_menu::Item(menu));
  closer.stop();
  EXPECT_EQ(title, QStringLiteral("de:MAIN_WINDOWTITLE"));
  EXPECT_EQ(tip, QStringLiteral("de:TELVARA_LNK_INFOTXT"));
}

// The shipped files are UTF-8; a file saved by an older editor in
// Windows-1252 shows the same letters.
struct EncodingRow {
  const char* name;
  const char* code;
  bool windows1252;
  TextId text;
  int control;
};

const EncodingRow kEncodingRows[] = {
    {"GermanUtf8", "DE", false, COMBO_MODE, IDC_PICSIZE_LABEL},
    {"GermanWindows1252", "DE", true, COMBO_MODE, IDC_PICSIZE_LABEL},
    {"SpanishUtf8", "ES", false, EDIT_FIELD_HD, IDC_DISKSIZE_LABEL},
    {"SpanishWindows1252", "ES", true, EDIT_FIELD_HD, IDC_DISKSIZE_LABEL},
};

// The value of a key in a UTF-8 language file.
QString ValueIn(const QString& file, const char* key) {
  const QString start = QLatin1String(key) + QLatin1Char('=');
  for (const QString& line : file.split(QStringLiteral("\r\n")))
    if (line.startsWith(start)) return line.mid(start.size());
  return {};
}

class LanguageEncodingTest : public DialogFixture<testing::TestWithParam<EncodingRow>> {
protected:
  ProgramFolder folder_;
};

TEST_P(LanguageEncodingTest, ShipsItsLettersInEitherEncoding) {
  const EncodingRow& row = GetParam();
  const std::string shipped = ReadBytes(std::filesystem::path(VARDEX_RES_DIR) /
                                        (std::string("Vardex_") + row.code + ".ini"));
  const QString text = QString::fromUtf8(shipped.data(), qsizetype(shipped.size()));
  const QString expected = ValueIn(text, g_textTable[row.text].key);
  ASSERT_TRUE(expected.contains(QRegularExpression(QStringLiteral("[^\\x00-\\x7F]"))))
      << "no letter beyond ASCII to look at";
  if (row.windows1252) {
    ASSERT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\\x00-\\xFF]"))));
    const QByteArray latin = text.toLatin1();  // the same bytes as Windows-1252 here
    folder_.WriteLanguageFile(row.code, std::string_view(latin.constData(), size_t(latin.size())));
  } else {
    folder_.WriteLanguageFile(row.code, shipped);
  }
  ASSERT_TRUE(Open());
  Click(std::string_view(row.code) == "DE" ? IDC_LANG_DE : IDC_LANG_ES);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Caption(Control(row.control)), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, LanguageEncodingTest, testing::ValuesIn(kEncodingRows),
                         RowName<EncodingRow>);

}  // namespace
