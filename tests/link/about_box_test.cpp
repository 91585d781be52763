// The About box: its controls where the template puts them, the fixed lines
// and the ones that follow the language, the link, and how it closes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "link/about_dlg.h"
#include "link/home_page.h"
#include "resource.h"
#include "support/named_rows.h"
#include "support/pointer.h"
#include "support/qt_printers.h"
#include "support/saved_text_table.h"
#include "support/tool_tips.h"
#include "support/url_recorder.h"
#include "texts/text_table.h"
#include "ui/dialog_units.h"
#include "ui/table_text.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

QWidget* Child(CAboutDlg& box, const char* name) {
  return box.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QString TextOf(CAboutDlg& box, const char* name) {
  auto* label = qobject_cast<QLabel*>(Child(box, name));
  return label ? label->text() : QStringLiteral("<no label>");
}

class AboutBoxTest : public testing::Test {
protected:
  void TearDown() override { QToolTip::hideText(); }

  SavedTextTable savedTexts_;
  tool_tips::Clock clock_;
  UrlRecorder urls_;
};

struct PlaceRow {
  const char* name;
  QRect dlu;
};

const PlaceRow kPlaceRows[] = {
    {"IDC_VERSION_LINE", {73, 50, 119, 8}}, {"IDC_NOTICE_LINE", {73, 94, 119, 8}},
    {"IDOK", {208, 113, 50, 14}},           {"IDC_AUTHOR_LINE", {73, 62, 138, 10}},
    {"IDC_WEBLINK", {73, 82, 71, 8}},
};

class AboutBoxPlaceTest : public AboutBoxTest, public testing::WithParamInterface<PlaceRow> {};

TEST_P(AboutBoxPlaceTest, StandsWhereTheTemplatePutsIt) {
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  QWidget* control = Child(box, GetParam().name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->geometry(), ui::DluToPixels(GetParam().dlu));
}

INSTANTIATE_TEST_SUITE_P(Controls, AboutBoxPlaceTest, testing::ValuesIn(kPlaceRows),
                         RowName<PlaceRow>);

TEST_F(AboutBoxTest, FixedSizeWithTheBannerAndTheIconAtTheirOwnSize) {
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  EXPECT_EQ(box.size(), QSize(ui::DluToPixelsX(265), ui::DluToPixelsY(134)));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  QWidget* banner = Child(box, "IDC_ABOUT_BANNER");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->geometry(),
            QRect(ui::DluToPixels(QRect(7, 7, 251, 30)).topLeft(), QSize(376, 48)));
  QWidget* icon = Child(box, "IDC_ABOUT_ICON");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->geometry(),
            QRect(ui::DluToPixels(QRect(40, 46, 20, 20)).topLeft(), QSize(32, 32)));
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(AboutBoxTest, ShowsTheVersionTheMakerAndTheLinkWithTheFocusOnOk) {
  SetText(MAIN_WINDOWTITLE, "Planner title");
  SetText(TELVARA_LNK_INFOTXT, "Go to the maker");
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Planner title"));
  EXPECT_EQ(TextOf(box, "IDC_VERSION_LINE"), QStringLiteral("Vardex Version 1.0"));
  EXPECT_EQ(TextOf(box, "IDC_AUTHOR_LINE"), QStringLiteral("Produced by Telvara Systems"));
  EXPECT_EQ(TextOf(box, "IDC_NOTICE_LINE"),
            QStringLiteral("Copyright \u00A9 2026 Telvara Systems"));
  EXPECT_EQ(TextOf(box, "IDC_WEBLINK"), QString::fromLatin1(kHomePage));
  EXPECT_EQ(box.link().toolTip().GetText(box.GetDlgItem(IDC_WEBLINK), IDT_LINKTIP),
            QStringLiteral("Go to the maker"));
  EXPECT_EQ(box.focusWidget(), Child(box, "IDOK"));
}

// Only the title and the link's tip follow the language.
TEST_F(AboutBoxTest, FixedLinesReadTheSameInEveryLanguage) {
  CAboutDlg english;
  ASSERT_TRUE(english.Create());
  for (int id = 0; id < TEXT_COUNT; ++id)
    SetText(TextId(id), std::string("de:") + g_textTable[id].key);
  CAboutDlg german;
  ASSERT_TRUE(german.Create());
  EXPECT_EQ(german.windowTitle(), QStringLiteral("de:MAIN_WINDOWTITLE"));
  EXPECT_EQ(german.link().toolTip().GetText(german.GetDlgItem(IDC_WEBLINK), IDT_LINKTIP),
            QStringLiteral("de:TELVARA_LNK_INFOTXT"));
  for (const char* line :
       {"IDC_VERSION_LINE", "IDC_AUTHOR_LINE", "IDC_NOTICE_LINE", "IDC_WEBLINK", "IDOK"}) {
    auto* before = Child(english, line);
    auto* after = Child(german, line);
    ASSERT_TRUE(before && after) << line;
    const auto text = [](QWidget* w) {
      if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
      return qobject_cast<QPushButton*>(w)->text();
    };
    EXPECT_EQ(text(after), text(before)) << line;
  }
}

TEST_F(AboutBoxTest, LinkOpensTheHomePageAndShowsItsTip) {
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  ASSERT_TRUE(pointer::ShowActive(&box));
  QWidget* link = box.GetDlgItem(IDC_WEBLINK);
  ASSERT_NE(link, nullptr);
  const QPoint onLink = pointer::InWindow(link, {5, 5});
  pointer::MoveTo(&box, onLink);
  ASSERT_TRUE(clock_.ComesUp());
  EXPECT_EQ(QToolTip::text(), ui::FromTableText(Text(TELVARA_LNK_INFOTXT)));
  pointer::ClickAt(&box, onLink);
  EXPECT_EQ(urls_.opened, QStringList{QStringLiteral("https://") + QString::fromLatin1(kHomePage)});
}

// The keyboard reaches the home page too: Tab from OK to the address, whose
// focus shows as a dotted rectangle, and Enter or Space opens it.
TEST_F(AboutBoxTest, TabReachesTheAddressAfterOkAndEnterAndSpaceOpenIt) {
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  ASSERT_TRUE(pointer::ShowActive(&box));
  QWidget* link = box.GetDlgItem(IDC_WEBLINK);
  ASSERT_NE(link, nullptr);
  ASSERT_EQ(box.focusWidget(), Child(box, "IDOK"));
  const QImage unfocused = link->grab().toImage();

  QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(box.focusWidget(), link);
  EXPECT_NE(link->grab().toImage(), unfocused) << "the focus does not show";
  QTest::keyClick(box.windowHandle(), Qt::Key_Return);
  QTest::keyClick(box.windowHandle(), Qt::Key_Space);
  const QString page = QStringLiteral("https://") + QString::fromLatin1(kHomePage);
  EXPECT_EQ(urls_.opened, (QStringList{page, page}));
  EXPECT_TRUE(box.isVisible()) << "Enter on the address ended the box";

  QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(box.focusWidget(), Child(box, "IDOK")) << "Tab does not go round";
}

// Each showing is a new box, so a link clicked before is blue again.
TEST_F(AboutBoxTest, EachNewBoxStartsUnvisited) {
  const QRgb blue = qRgb(0, 0, 255);
  for (int showing = 0; showing < 2; ++showing) {
    CAboutDlg box;
    ASSERT_TRUE(box.Create());
    ASSERT_TRUE(pointer::ShowActive(&box));
    QWidget* link = box.GetDlgItem(IDC_WEBLINK);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(PaintedColours(link).contains(blue)) << "showing " << showing;
    pointer::MoveTo(&box, pointer::InWindow(link, {5, 5}));
    pointer::ClickAt(&box, pointer::InWindow(link, {5, 5}));
    EXPECT_FALSE(PaintedColours(link).contains(blue)) << "showing " << showing;
  }
}

struct CloseRow {
  const char* name;
  std::function<void(QWidget* box)> close;
  int result;
};

const CloseRow kCloseRows[] = {
    {"OkButton",
     [](QWidget* box) {
       auto* ok = box->findChild<QPushButton*>(QStringLiteral("IDOK"));
       if (ok) QTest::mouseClick(ok, Qt::LeftButton);
     },
     1},
    {"EnterKey", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }, 1},
    {"EscapeKey", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, 0},
    {"CloseBox", [](QWidget* box) { box->close(); }, 0},
};

class AboutBoxCloseTest : public AboutBoxTest, public testing::WithParamInterface<CloseRow> {};

TEST_P(AboutBoxCloseTest, EndsTheBox) {
  CAboutDlg box;
  QTimer::singleShot(0, [&] {
    if (QTest::qWaitForWindowExposed(&box)) GetParam().close(&box);
  });
  QTimer::singleShot(10000, &box, &QDialog::reject);
  EXPECT_EQ(box.DoModal(), GetParam().result);
  EXPECT_EQ(box.GetDlgItem(IDC_WEBLINK), nullptr) << "the box's window outlived it";
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloseTest, testing::ValuesIn(kCloseRows), RowName<CloseRow>);

TEST_F(AboutBoxTest, ScreenReadersKnowTheLinkAndCanPressIt) {
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(box.GetDlgItem(IDC_WEBLINK));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->role(), QAccessible::Link);
  EXPECT_EQ(link->text(QAccessible::Name), QString::fromLatin1(kHomePage));
  auto* actions =
      static_cast<QAccessibleActionInterface*>(link->interface_cast(QAccessible::ActionInterface));
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(urls_.opened, QStringList{QStringLiteral("https://") + QString::fromLatin1(kHomePage)});
}

}  // namespace
