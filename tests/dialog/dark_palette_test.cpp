// Under a dark palette the texts the window colours itself still read: the
// result on its grey, and the About box's address. Measured in the pixels
// the windows paint.
#include <QLabel>
#include <QPalette>

#include "dialog_fixture.h"
#include "link/about_dlg.h"
#include "support/contrast.h"
#include "support/dark_desktop.h"

namespace {

class DarkPaletteTest : public DialogTest {
private:
  const DarkDesktop dark_;
};

TEST_F(DarkPaletteTest, ResultReadsOnItsGrey) {
  ASSERT_TRUE(Open());
  ShowAResult();
  ASSERT_NE(ResultText(), "");
  const QImage pixels = Result()->grab().toImage();
  EXPECT_GE(contrast::OfInkOn(pixels, QColor(192, 192, 192)), 4.5);
}

TEST_F(DarkPaletteTest, AboutBoxAddressReads) {
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QWidget* address = box.GetDlgItem(IDC_WEBLINK);
  ASSERT_NE(address, nullptr);
  const QColor ground = box.palette().color(QPalette::Window);
  EXPECT_GE(contrast::OfInkOn(address->grab().toImage(), ground), 4.5);
}

// On the light palette the address keeps its pure blue.
TEST_F(DialogTest, AboutBoxAddressKeepsItsBlueOnALightPalette) {
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QWidget* address = box.GetDlgItem(IDC_WEBLINK);
  ASSERT_NE(address, nullptr);
  EXPECT_TRUE(PaintedColours(address).contains(qRgb(0, 0, 255)));
}

}  // namespace
