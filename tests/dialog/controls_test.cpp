// The controls as a user meets them, where Qt's widgets would behave
// otherwise than the Windows controls of the template: where buttons take
// a click, how far lists drop, what choosing the selected item again does,
// and what a paste into a number field keeps.
#include <QAbstractItemView>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>

#include "dialog_fixture.h"
#include "support/named_rows.h"
#include "ui/dialog_units.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// A point of a control at a fraction of its width, in the middle of its
// height, in its window's pixels.
QPoint Across(const QWidget* control, double fraction) {
  const int x = std::min(control->width() - 1, static_cast<int>(control->width() * fraction));
  return pointer::InWindow(control, QPoint(x, control->height() / 2));
}

struct HitRow {
  const char* name;
  int id;
  QRect templateDlu;
};

const HitRow kHitRows[] = {
    {"TimeMode", IDC_MODE_TIME, {30, 73, 162, 10}},
    {"DiskMode", IDC_MODE_DISK, {30, 84, 160, 10}},
    {"SmartRecording", IDC_SMART, {233, 124, 150, 10}},
};

class WholeRectangleTest : public DialogFixture<testing::TestWithParam<HitRow>> {};

// Far to the right of its text a button still takes the click, anywhere in
// the rectangle the template gives it.
TEST_P(WholeRectangleTest, TakesAClickAnywhereInItsTemplateRectangle) {
  ASSERT_TRUE(Open());
  QWidget* button = Control(GetParam().id);
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->geometry(), ui::DluToPixels(GetParam().templateDlu));
  if (GetParam().id == IDC_MODE_TIME) Click(IDC_MODE_DISK);
  for (const double fraction : {0.5, 0.99}) {
    const bool before = Checked(GetParam().id);
    pointer::ClickAt(&dlg(), Across(button, fraction));
    if (GetParam().id == IDC_SMART)
      EXPECT_NE(Checked(IDC_SMART), before) << "at " << fraction << " of its width";
    else
      EXPECT_TRUE(Checked(GetParam().id)) << "at " << fraction << " of its width";
    if (GetParam().id == IDC_MODE_TIME) Click(IDC_MODE_DISK);
    if (GetParam().id == IDC_MODE_DISK) Click(IDC_MODE_TIME);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, WholeRectangleTest, testing::ValuesIn(kHitRows), RowName<HitRow>);

struct DropRow {
  const char* name;
  int id;
  int templateHeightDlu;  // with the list dropped
};

const DropRow kDropRows[] = {
    {"Product", IDC_PRODUCT, 63},     {"Cameras", IDC_CAMERAS, 55}, {"Hours", IDC_HOURS, 55},
    {"PictureSize", IDC_PICSIZE, 55}, {"Motion", IDC_MOTION, 55},
};

class DroppedListTest : public DialogFixture<testing::TestWithParam<DropRow>> {};

TEST_P(DroppedListTest, DropsToItsTemplateHeightAndScrollsWhatDoesNotFit) {
  ASSERT_TRUE(Open());
  if (GetParam().id == IDC_MOTION) Click(IDC_SMART);
  auto* list = Control<QComboBox>(GetParam().id);
  ASSERT_NE(list, nullptr);
  pointer::ClickAt(&dlg(), pointer::InWindow(list, list->rect().center()));
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  QWidget* box = view->window();

  EXPECT_EQ(box->height() + list->height(), ui::DluToPixelsY(GetParam().templateHeightDlu));
  EXPECT_EQ(box->geometry().top(), list->mapToGlobal(QPoint(0, list->height())).y())
      << "the list does not drop right below its field";
  int itemsHeight = 0;
  for (int row = 0; row < list->count(); ++row) itemsHeight += view->sizeHintForRow(row);
  EXPECT_EQ(view->verticalScrollBar()->isVisible(), itemsHeight > view->viewport()->height());
  // The selected item is in sight.
  EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
  QTest::keyClick(view, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Lists, DroppedListTest, testing::ValuesIn(kDropRows), RowName<DropRow>);

TEST_F(DialogTest, HoursListScrollsItsTwentyFourItems) {
  ASSERT_TRUE(Open());
  auto* hours = Control<QComboBox>(IDC_HOURS);
  ASSERT_NE(hours, nullptr);
  pointer::ClickAt(&dlg(), pointer::InWindow(hours, hours->rect().center()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(hours->view()->window()));
  EXPECT_TRUE(hours->view()->verticalScrollBar()->isVisible());
  QTest::keyClick(hours->view(), Qt::Key_Escape);
}

// Choosing the item already selected is no change: nothing is refilled and
// the answer stays.
TEST_F(DialogTest, ChoosingTheSelectedItemAgainChangesNothing) {
  ASSERT_TRUE(Open());
  Choose(IDC_PRODUCT, QStringLiteral("RX-D"));
  Choose(IDC_CAMERAS, QStringLiteral(" 5"));
  Choose(IDC_HOURS, QStringLiteral("12"));
  ShowAResult();
  const std::string answer = ResultText();
  ASSERT_NE(answer, "");

  Choose(IDC_PRODUCT, QStringLiteral("RX-D"));
  Choose(IDC_HOURS, QStringLiteral("12"));
  EXPECT_EQ(Selected(IDC_CAMERAS), QStringLiteral(" 5"));
  EXPECT_EQ(ResultText(), answer);

  // Another item is a change, as ever.
  Choose(IDC_HOURS, QStringLiteral("11"));
  EXPECT_EQ(ResultText(), "");
}

struct PasteRow {
  const char* name;
  const char* before;  // the field's text, the cursor at its end
  const char* clipboard;
  const char* after;
};

// A paste keeps what the calculation would read of it: blanks and a "+"
// before the digits go, the digits up to the first other character stay.
// A paste with nothing of that kind, or too long to fit, changes nothing.
const PasteRow kPasteRows[] = {
    {"Digits", "", "500", "500"},
    {"LeadingBlank", "", " 9", "9"},
    {"Percent", "", "30%", "30"},
    {"GroupedThousands", "", "1 000", "1"},
    {"DecimalPoint", "", "12.5", "12"},
    {"Plus", "", "+42", "42"},
    {"AtTheEnd", "12", "34 GB", "1234"},
    {"Minus", "7", "-5", "7"},
    {"NoDigits", "7", "abc", "7"},
    {"TooLongForTheField", "12345678901234", "56", "12345678901234"},
    {"Fills", "1234567890123", "45", "123456789012345"},
};

class PasteTest : public DialogFixture<testing::TestWithParam<PasteRow>> {};

TEST_P(PasteTest, KeysPasteWhatTheCalculationReads) {
  ASSERT_TRUE(Open());
  Type(IDC_DISKSIZE, QString::fromLatin1(GetParam().before));
  QGuiApplication::clipboard()->setText(QString::fromLatin1(GetParam().clipboard));
  auto* field = Control<QLineEdit>(IDC_DISKSIZE);
  ASSERT_NE(field, nullptr);
  QTest::keyClick(dlg().windowHandle(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), QString::fromLatin1(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Texts, PasteTest, testing::ValuesIn(kPasteRows), RowName<PasteRow>);

// The field's own menu pastes by the same rule.
TEST_F(DialogTest, ContextMenuPasteKeepsWhatTheCalculationReads) {
  ASSERT_TRUE(Open());
  auto* field = Control<QLineEdit>(IDC_DURATION);
  ASSERT_NE(field, nullptr);
  Click(IDC_MODE_DISK);
  QGuiApplication::clipboard()->setText(QStringLiteral(" 30 days"));
  QTest::mouseClick(dlg().windowHandle(), Qt::RightButton, {},
                    pointer::InWindow(field, field->rect().center()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* item : menu->actions())
    if (item->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) ==
        QLatin1String("Paste"))
      paste = item;
  ASSERT_NE(paste, nullptr);
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(paste).center());
  EXPECT_EQ(field->text(), QStringLiteral("30"));
}

}  // namespace
