// The web link on a static of a dialog: its look in each state, the hover
// with its edges, the click, its tooltip, and the meaning of each setter.
#include <gtest/gtest.h>

#include <QToolTip>
#include <array>

#include "link/hyper_link.h"
#include "support/named_rows.h"
#include "support/pointer.h"
#include "support/tool_tips.h"
#include "support/url_recorder.h"
#include "ui/dialog.h"
#include "ui/dialog_units.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

constexpr int IDC_LINK = 100;
constexpr QRect kLinkDlu{10, 10, 60, 8};

constexpr std::array<ui::ControlTemplate, 2> kCaptionedControls{{
    {IDC_LINK, "IDC_LINK", ui::ControlKind::Text, false, kLinkDlu, "the caption"},
    {ui::IDOK, "IDOK", ui::ControlKind::DefaultPushButton, true, {10, 30, 50, 14}, "OK"},
}};
constexpr std::array<ui::ControlTemplate, 2> kEmptyControls{{
    {IDC_LINK, "IDC_LINK", ui::ControlKind::Text, false, kLinkDlu, ""},
    {ui::IDOK, "IDOK", ui::ControlKind::DefaultPushButton, true, {10, 30, 50, 14}, "OK"},
}};
const ui::DialogTemplate kCaptioned{"IDD_LINK_HOST", {100, 50}, "Link", false, kCaptionedControls};
const ui::DialogTemplate kEmpty{"IDD_LINK_HOST", {100, 50}, "Link", false, kEmptyControls};

// A dialog whose one static is attached to a link the test sets up.
class LinkHost : public ui::CDialog {
public:
  explicit LinkHost(const ui::DialogTemplate& dialogTemplate = kCaptioned)
      : ui::CDialog(dialogTemplate, nullptr) {}
  ~LinkHost() override { DestroyWindow(); }

  QLabel* label() const { return qobject_cast<QLabel*>(GetDlgItem(IDC_LINK)); }

  CHyperLink link;

protected:
  void DoDataExchange() override { DDX_Control(IDC_LINK, link); }
  bool OnCommand(ui::Notification /*notification*/, int /*controlId*/) override { return false; }
};

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kVisited = qRgb(5, 34, 143);

// Which of the three link colours the label paints; its underline is drawn
// in the pure colour.
QRgb LinkColour(QWidget* label) {
  const QSet<QRgb> colours = PaintedColours(label);
  QRgb found = 0;
  int count = 0;
  for (const QRgb colour : {kBlue, kRed, kVisited}) {
    if (colours.contains(colour)) {
      found = colour;
      ++count;
    }
  }
  return count == 1 ? found : 0;
}

class HyperLinkTest : public testing::Test {
protected:
  void TearDown() override { QToolTip::hideText(); }

  // Makes the host with its link attached and set up as the About box
  // sets up its own.
  bool Open(LinkHost& host, const std::string& url = "www.example.com") {
    if (!host.Create() || !host.label()) return false;
    host.link.SetURL(url);
    host.link.EnableToolTip(true);
    host.link.SetToolTipText("Visit the example");
    return pointer::ShowActive(&host);
  }

  QPoint Inside(const LinkHost& host, QPoint point = {5, 5}) {
    return pointer::InWindow(host.label(), point);
  }

  tool_tips::Clock clock_;
  UrlRecorder urls_;
};

TEST_F(HyperLinkTest, UnderlinesTheControlsOwnFontAndKeepsItsPlace) {
  LinkHost host;
  ASSERT_TRUE(Open(host));
  QLabel* label = host.label();
  EXPECT_TRUE(label->font().underline());
  QFont plain = label->font();
  plain.setUnderline(false);
  EXPECT_EQ(plain, host.font());
  EXPECT_EQ(label->geometry(), ui::DluToPixels(kLinkDlu));
  EXPECT_EQ(label->text(), QStringLiteral("the caption"));
  EXPECT_FALSE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(HyperLinkTest, ColourFollowsHoverAndStaysVisitedAfterAClick) {
  LinkHost host;
  ASSERT_TRUE(Open(host));
  QLabel* label = host.label();
  EXPECT_EQ(LinkColour(label), kBlue);

  pointer::MoveTo(&host, Inside(host));
  EXPECT_EQ(LinkColour(label), kRed);
  EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  pointer::MoveTo(&host, Inside(host, {6, 6}));
  EXPECT_EQ(LinkColour(label), kRed);

  pointer::MoveTo(&host, QPoint(1, 1));
  EXPECT_EQ(LinkColour(label), kBlue);

  pointer::MoveTo(&host, Inside(host));
  pointer::ClickAt(&host, Inside(host));
  EXPECT_EQ(LinkColour(label), kVisited);
  pointer::MoveTo(&host, QPoint(1, 1));
  pointer::MoveTo(&host, Inside(host));
  EXPECT_EQ(LinkColour(label), kVisited);
}

// The rectangle's right and bottom edges lie outside it.
struct EdgeRow {
  const char* name;
  int dx, dy;  // from the label's bottom-right corner pixel
  bool hovering;
};

const EdgeRow kEdgeRows[] = {
    {"LastPixelInside", 0, 0, true},
    {"RightEdge", 1, 0, false},
    {"BottomEdge", 0, 1, false},
};

class HyperLinkEdgeTest : public HyperLinkTest, public testing::WithParamInterface<EdgeRow> {};

TEST_P(HyperLinkEdgeTest, EndsHoveringOutsideTheRectangle) {
  LinkHost host;
  ASSERT_TRUE(Open(host));
  QLabel* label = host.label();
  pointer::MoveTo(&host, Inside(host));
  ASSERT_EQ(LinkColour(label), kRed);
  const QPoint corner = label->rect().bottomRight();
  pointer::MoveTo(&host, Inside(host, corner + QPoint(GetParam().dx, GetParam().dy)));
  EXPECT_EQ(LinkColour(label), GetParam().hovering ? kRed : kBlue);
  EXPECT_EQ(QWidget::mouseGrabber() == label, GetParam().hovering);
}

INSTANTIATE_TEST_SUITE_P(Edges, HyperLinkEdgeTest, testing::ValuesIn(kEdgeRows), RowName<EdgeRow>);

TEST_F(HyperLinkTest, ClickOpensTheAddressOnce) {
  LinkHost host;
  ASSERT_TRUE(Open(host));
  pointer::MoveTo(&host, Inside(host));
  pointer::PressAt(&host, Inside(host));
  EXPECT_EQ(urls_.opened, QStringList{QStringLiteral("https://www.example.com")});
  pointer::ReleaseAt(&host, Inside(host));
  EXPECT_EQ(urls_.opened.size(), 1);
}

TEST_F(HyperLinkTest, DoubleClickOpensTheAddressOnce) {
  LinkHost host;
  ASSERT_TRUE(Open(host));
  pointer::MoveTo(&host, Inside(host));
  QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, Inside(host));
  EXPECT_EQ(urls_.opened, QStringList{QStringLiteral("https://www.example.com")});
}

TEST_F(HyperLinkTest, ClickWithoutAnAddressOpensNothingAndStillMarksVisited) {
  LinkHost host;
  ASSERT_TRUE(Open(host, ""));
  pointer::MoveTo(&host, Inside(host));
  pointer::ClickAt(&host, Inside(host));
  EXPECT_TRUE(urls_.opened.isEmpty());
  EXPECT_EQ(LinkColour(host.label()), kVisited);
}

TEST_F(HyperLinkTest, TipShowsAfterARestEvenWhileTheWindowIsInactive) {
  LinkHost host;
  ASSERT_TRUE(Open(host));
  QWidget other;
  ASSERT_TRUE(pointer::ShowActive(&other));
  pointer::MoveTo(&host, Inside(host));
  EXPECT_FALSE(QToolTip::isVisible()) << "the tip came without a delay";
  ASSERT_TRUE(clock_.ComesUp());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Visit the example"));
  pointer::MoveTo(&host, QPoint(1, 1));
  EXPECT_TRUE(tool_tips::Goes());
}

TEST_F(HyperLinkTest, TipTextChangesOnlyWhileEnabled) {
  LinkHost host;
  ASSERT_TRUE(host.Create());
  const ui::CToolTipCtrl& tip = host.link.toolTip();
  host.link.SetToolTipText("before enabling");
  EXPECT_EQ(tip.GetText(host.label(), IDT_LINKTIP), QString());
  host.link.EnableToolTip(true);
  host.link.SetToolTipText("enabled");
  host.link.EnableToolTip(false);
  host.link.SetToolTipText("after disabling");
  EXPECT_EQ(tip.GetText(host.label(), IDT_LINKTIP), QStringLiteral("enabled"));
}

TEST_F(HyperLinkTest, AddressAndTextAreSetApart) {
  LinkHost host;
  ASSERT_TRUE(Open(host, "www.first.example"));
  host.link.SetURL("www.second.example");
  EXPECT_EQ(host.label()->text(), QStringLiteral("the caption"));
  EXPECT_EQ(LinkColour(host.label()), kBlue);
  host.link.SetLinkText("shown text");
  EXPECT_EQ(host.label()->text(), QStringLiteral("shown text"));
  pointer::MoveTo(&host, Inside(host));
  pointer::ClickAt(&host, Inside(host));
  EXPECT_EQ(urls_.opened, QStringList{QStringLiteral("https://www.second.example")});
}

struct AttachRow {
  const char* name;
  const ui::DialogTemplate* dialogTemplate;
  const char* textBefore;  // SetLinkText before the attachment, if any
  const char* shown;
};

const AttachRow kAttachRows[] = {
    {"OwnTextStays", &kCaptioned, "early text", "the caption"},
    {"EmptyTakesTheLinkText", &kEmpty, "early text", "early text"},
    {"EmptyStaysEmpty", &kEmpty, nullptr, ""},
};

class HyperLinkAttachTest : public HyperLinkTest, public testing::WithParamInterface<AttachRow> {};

TEST_P(HyperLinkAttachTest, EmptyControlShowsTheLinkText) {
  LinkHost host(*GetParam().dialogTemplate);
  if (GetParam().textBefore) host.link.SetLinkText(GetParam().textBefore);
  ASSERT_TRUE(host.Create());
  EXPECT_EQ(host.label()->text(), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Texts, HyperLinkAttachTest, testing::ValuesIn(kAttachRows),
                         RowName<AttachRow>);

}  // namespace
