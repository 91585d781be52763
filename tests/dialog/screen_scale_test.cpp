// The pictures on a screen that scales: each control paints the artwork
// drawn for the screen, unscaled, and lays it out at its 1x size, so the
// window looks the same, only sharper. ctest runs these with the other
// tests on a plain screen and again on one scaled by 2.
#include <QAbstractButton>
#include <QLabel>

#include "dialog_fixture.h"
#include "link/about_dlg.h"
#include "support/named_rows.h"
#include "support/pixels.h"
#include "support/qt_printers.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

struct PictureRow {
  const char* name;
  const char* control;     // its object name
  const char* artwork[2];  // the file it shows on a plain screen and on one scaled by 2
  QSize size;              // where it lays the picture out, in the window's pixels
};

// The artwork of the row for the screen the window is on.
testing::AssertionResult ArtworkFor(const QWidget& window, const PictureRow& row, QImage* image) {
  const qreal ratio = window.devicePixelRatio();
  if (ratio != 1 && ratio != 2)
    return testing::AssertionFailure() << "no artwork named for a screen scaled by " << ratio;
  *image = ArtworkImage(QString::fromLatin1(row.artwork[ratio == 2]));
  return testing::AssertionSuccess();
}

// The size the control gives its picture: a button's icon size, a
// picture's own size.
QSize PictureSize(const QWidget& control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->iconSize();
  return control.size();
}

const PictureRow kMainWindowRows[] = {
    {"Banner", "IDC_BANNER", {"banner.png", "banner@2x.png"}, {600, 85}},
    {"EnglishFlag", "IDC_LANG_EN", {"flag_en.png", "flag_en@2x.png"}, {31, 22}},
    {"GermanFlag", "IDC_LANG_DE", {"flag_de.png", "flag_de@2x.png"}, {31, 22}},
    {"SpanishFlag", "IDC_LANG_ES", {"flag_es.png", "flag_es@2x.png"}, {31, 22}},
};

class ScreenScaleMainWindow : public DialogFixture<testing::TestWithParam<PictureRow>> {};

TEST_P(ScreenScaleMainWindow, PaintsTheArtworkForTheScreenAtItsOwnSize) {
  const PictureRow& row = GetParam();
  ASSERT_TRUE(Open());
  auto* control = dlg().findChild<QWidget*>(QString::fromLatin1(row.control));
  ASSERT_NE(control, nullptr);
  QImage artwork;
  ASSERT_TRUE(ArtworkFor(dlg(), row, &artwork));
  EXPECT_EQ(PictureSize(*control), row.size);
  EXPECT_TRUE(ShowsArtwork(control->grab().toImage(), artwork));
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScreenScaleMainWindow, testing::ValuesIn(kMainWindowRows),
                         RowName<PictureRow>);

// The icon has a size of its own for each scale: 32 pixels, 64 for a
// screen scaled by 2.
const PictureRow kAboutBoxRows[] = {
    {"Banner", "IDC_ABOUT_BANNER", {"about_banner.png", "about_banner@2x.png"}, {376, 48}},
    {"Icon", "IDC_ABOUT_ICON", {"icon_32.png", "icon_64.png"}, {32, 32}},
};

class ScreenScaleAboutBox : public testing::TestWithParam<PictureRow> {};

TEST_P(ScreenScaleAboutBox, ShowsTheArtworkForTheScreenAtItsOwnSize) {
  const PictureRow& row = GetParam();
  CAboutDlg box;
  ASSERT_TRUE(box.Create());
  auto* control = box.findChild<QLabel*>(QString::fromLatin1(row.control));
  ASSERT_NE(control, nullptr);
  QImage artwork;
  ASSERT_TRUE(ArtworkFor(box, row, &artwork));
  EXPECT_EQ(PictureSize(*control), row.size);
  EXPECT_EQ(control->pixmap().deviceIndependentSize(), QSizeF(row.size));
  EXPECT_TRUE(SamePixels(control->pixmap().toImage(), artwork));
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScreenScaleAboutBox, testing::ValuesIn(kAboutBoxRows),
                         RowName<PictureRow>);

}  // namespace
