// Under a dark palette the texts the window colours itself still read: the
// result on its grey, and the About box's address. Measured in the pixels
// the windows paint.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>

#include "dialog_fixture.h"
#include "link/about_dlg.h"
#include "support/contrast.h"

namespace {

// Qt's Fusion style with the dark palette desktops use.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, Qt::white);
  return dark;
}

class DarkPaletteTest : public DialogTest {
protected:
  void SetUp() override {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }
  void TearDown() override { QApplication::setPalette(light_); }

  const QPalette light_ = QApplication::palette();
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
