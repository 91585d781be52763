// The banner links to the home page: the hand cursor over its zone, the
// tooltip after a rest there, and a press that opens the page.
#include <QToolTip>

#include "dialog_fixture.h"
#include "link/home_page.h"
#include "support/named_rows.h"
#include "support/tool_tips.h"
#include "support/url_recorder.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

const QString kHomePageUrl = QStringLiteral("https://") + QString::fromLatin1(kHomePage);

// Inside the zone, well clear of its borders.
constexpr QPoint kInZone{300, 50};
constexpr QPoint kAlsoInZone{302, 52};
// The dialog's own background below the zone.
constexpr QPoint kOutOfZone{300, 100};
constexpr QPoint kAlsoOutOfZone{302, 102};

class BannerTest : public DialogTest {
protected:
  void TearDown() override { QToolTip::hideText(); }

  // Two moves into the zone, the first of which only arms the tooltip,
  // then a rest: true when the tip came up.
  bool RestInTheZone() {
    MoveTo(kInZone);
    MoveTo(kAlsoInZone);
    return clock_.ComesUp();
  }

  tool_tips::Clock clock_;
  UrlRecorder urls_;
};

struct ZoneRow {
  const char* name;
  QPoint point;
  bool inside;
};

// The zone is x 11 to 610 and y 13 to 97. The picture starts at y 11, so its
// top two rows lie outside; the zone's last two rows lie below it.
const ZoneRow kZoneRows[] = {
    {"LeftOutside", {10, 50}, false},       {"LeftInside", {11, 50}, true},
    {"RightInside", {610, 50}, true},       {"RightOutside", {611, 50}, false},
    {"PictureTopRow", {300, 11}, false},    {"AboveTop", {300, 12}, false},
    {"TopInside", {300, 13}, true},         {"BottomInside", {300, 97}, true},
    {"BottomOutside", {300, 98}, false},    {"TopLeftCorner", {11, 13}, true},
    {"BottomRightCorner", {610, 97}, true},
};

class BannerZoneTest : public DialogFixture<testing::TestWithParam<ZoneRow>> {
protected:
  UrlRecorder urls_;
};

TEST_P(BannerZoneTest, HandAndPageOnlyInsideTheZone) {
  const ZoneRow& row = GetParam();
  ASSERT_TRUE(Open());
  MoveTo(row.point);
  EXPECT_EQ(dlg().cursor().shape(), row.inside ? Qt::PointingHandCursor : Qt::ArrowCursor);
  PressAt(row.point);
  ReleaseAt(row.point);
  EXPECT_EQ(urls_.opened, row.inside ? QStringList{kHomePageUrl} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Borders, BannerZoneTest, testing::ValuesIn(kZoneRows), RowName<ZoneRow>);

TEST_F(BannerTest, EachPressOpensThePageOnceAndReleasesOpenNothing) {
  ASSERT_TRUE(Open());
  MoveTo(kInZone);
  PressAt(kInZone);
  EXPECT_EQ(urls_.opened.size(), 1);
  ReleaseAt(kInZone);
  EXPECT_EQ(urls_.opened.size(), 1);
  PressAt(kAlsoInZone);
  ReleaseAt(kAlsoInZone);
  EXPECT_EQ(urls_.opened, (QStringList{kHomePageUrl, kHomePageUrl}));

  // Pressed outside and let go inside: nothing.
  PressAt(kOutOfZone);
  MoveTo(kInZone);
  ReleaseAt(kInZone);
  EXPECT_EQ(urls_.opened.size(), 2);
}

// The page goes with the press; the second press of a double click is a
// double click, which opens nothing more.
TEST_F(BannerTest, DoubleClickOpensThePageOnce) {
  ASSERT_TRUE(Open());
  QTest::mouseDClick(dlg().windowHandle(), Qt::LeftButton, {}, kInZone);
  EXPECT_EQ(urls_.opened, QStringList{kHomePageUrl});
}

TEST_F(BannerTest, ArrowAgainOnceThePointerLeaves) {
  ASSERT_TRUE(Open());
  MoveTo(kInZone);
  ASSERT_EQ(dlg().cursor().shape(), Qt::PointingHandCursor);
  MoveTo(kOutOfZone);
  EXPECT_EQ(dlg().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BannerTest, ControlsKeepTheirOwnCursorWhileTheBannerShowsTheHand) {
  ASSERT_TRUE(Open());
  MoveTo(kInZone);
  ASSERT_EQ(dlg().cursor().shape(), Qt::PointingHandCursor);
  for (const int id : {IDC_LANG_ES, IDC_PRODUCT, IDC_CALCULATE})
    EXPECT_EQ(Control(id)->cursor().shape(), Qt::ArrowCursor) << "control " << id;
}

// The tip only comes with the second move into the zone: the first one
// finds the tooltip still deactivated by the moves outside.
TEST_F(BannerTest, TipShowsAfterARestInTheZone) {
  ASSERT_TRUE(Open());
  MoveTo(kOutOfZone);
  MoveTo(kInZone);
  EXPECT_TRUE(clock_.StaysAway());
  MoveTo(kAlsoInZone);
  EXPECT_FALSE(QToolTip::isVisible()) << "the tip came without a delay";
  ASSERT_TRUE(clock_.ComesUp());
  EXPECT_EQ(QToolTip::text(), Shown(TELVARA_LNK_INFOTXT));
  EXPECT_TRUE(dlg().bannerTip().IsShowing());
}

TEST_F(BannerTest, PressHidesTheTipUntilThePointerLeavesAndComesBack) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RestInTheZone());
  PressAt(kAlsoInZone);
  EXPECT_TRUE(tool_tips::Goes());
  ReleaseAt(kAlsoInZone);
  MoveTo(kInZone);
  EXPECT_TRUE(clock_.StaysAway());

  MoveTo(kOutOfZone);
  MoveTo(kAlsoOutOfZone);
  EXPECT_TRUE(RestInTheZone());
}

// The first move out of the zone is still relayed; the next one
// deactivates the tooltip.
TEST_F(BannerTest, TipGoesWithTheSecondMoveOutOfTheZone) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RestInTheZone());
  MoveTo(kOutOfZone);
  EXPECT_TRUE(dlg().bannerTip().IsShowing());
  MoveTo(kAlsoOutOfZone);
  EXPECT_FALSE(dlg().bannerTip().IsShowing());
  EXPECT_TRUE(tool_tips::Goes());
}

// Moves over a control are meant for the control, not for the dialog the
// tool stands for: they hide the tip, and leave the dialog's cursor alone.
TEST_F(BannerTest, NoTipOverAControl) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RestInTheZone());
  MoveTo(CentreOf(IDC_LANG_ES));
  EXPECT_TRUE(tool_tips::Goes());
  MoveTo(CentreOf(IDC_LANG_ES) + QPoint(1, 1));
  EXPECT_TRUE(clock_.StaysAway());
  EXPECT_EQ(dlg().cursor().shape(), Qt::PointingHandCursor);
}

// One quick sweep across the banner and off the window, onto its title bar:
// the pointer is gone before the delay ends, and no tip comes.
TEST_F(BannerTest, NoTipOnceThePointerHasLeftTheWindow) {
  ASSERT_TRUE(Open());
  MoveTo(kInZone);
  MoveTo(kAlsoInZone);
  pointer::LeaveWindow(&dlg());
  EXPECT_TRUE(clock_.StaysAway());
}

TEST_F(BannerTest, TipGoesWhenThePointerLeavesTheWindow) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RestInTheZone());
  pointer::LeaveWindow(&dlg());
  EXPECT_TRUE(tool_tips::Goes());
  EXPECT_FALSE(dlg().bannerTip().IsShowing());
}

TEST_F(BannerTest, NoTipWhileAnotherWindowIsActive) {
  ASSERT_TRUE(Open());
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  MoveTo(kInZone);
  MoveTo(kAlsoInZone);
  EXPECT_TRUE(clock_.StaysAway());
  // The page still opens: only the tip waits for the window.
  PressAt(kAlsoInZone);
  EXPECT_EQ(urls_.opened, QStringList{kHomePageUrl});
}

}  // namespace
