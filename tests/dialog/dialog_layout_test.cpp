// The calculator window as the template lays it out: the kind and the place
// of every control, the window's size, the tab order and which control a
// click reaches.
#include <QLabel>
#include <QPushButton>
#include <QValidator>
#include <QWindow>
#include <algorithm>

#include "dialog/main_dialog_template.h"
#include "dialog_fixture.h"
#include "support/named_rows.h"
#include "support/qt_printers.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// The expected look and behaviour of a control, finer than its class. Label and ResultField are
// both a ui::StaticText and differ in alignment and wrapping, and three kinds share QPushButton
// and differ in the default and flat flags. IsKind holds the test for each value, so a new value
// needs a case there.
enum class Kind {
  DropDownList,
  NumericField,
  Label,
  ResultField,
  GroupBox,
  RadioButton,
  CheckBox,
  PushButton,
  DefaultPushButton,
  FlagButton,
};

// Casts the control to the class its kind stands on, then checks the properties that tell the kind
// from others of that class. The answer is an AssertionResult, so a failing EXPECT_TRUE names the
// property that was wrong. The control must not be null, since the failure text reads its class
// name.
testing::AssertionResult IsKind(const QWidget* control, Kind kind) {
  auto fail = [&] {
    return testing::AssertionFailure()
           << "not the expected kind: " << control->metaObject()->className();
  };
  switch (kind) {
    case Kind::DropDownList: {
      auto* list = qobject_cast<const QComboBox*>(control);
      if (!list) return fail();
      if (list->isEditable()) return testing::AssertionFailure() << "the list can be typed into";
      return testing::AssertionSuccess();
    }
    case Kind::NumericField: {
      auto* field = qobject_cast<const QLineEdit*>(control);
      if (!field || !field->validator()) return fail();
      // QValidator::validate takes the text and the cursor position by non-const reference, so
      // both need named variables.
      QString digits = QStringLiteral("0123456789");
      QString letter = QStringLiteral("1a");
      int at = 0;
      // All ten digits together must be Acceptable and "1a" must be Invalid. Intermediate would
      // not do for the letter, because a line edit still lets such text be typed, while Invalid
      // makes it refuse the key.
      if (field->validator()->validate(digits, at) != QValidator::Acceptable ||
          field->validator()->validate(letter, at) != QValidator::Invalid)
        return testing::AssertionFailure() << "the field does not take digits only";
      if (!(field->alignment() & Qt::AlignLeft))
        return testing::AssertionFailure() << "the field is not left-aligned";
      return testing::AssertionSuccess();
    }
    case Kind::Label: {
      auto* label = qobject_cast<const ui::StaticText*>(control);
      if (!label) return fail();
      if (!(label->alignment() & Qt::AlignRight))
        return testing::AssertionFailure() << "the label is not right-aligned";
      return testing::AssertionSuccess();
    }
    case Kind::ResultField: {
      auto* field = qobject_cast<const ui::StaticText*>(control);
      if (!field) return fail();
      if (!(field->alignment() & Qt::AlignHCenter) || !field->wordWrap())
        return testing::AssertionFailure() << "the result is not centred and wrapped";
      return testing::AssertionSuccess();
    }
    case Kind::GroupBox:
      return qobject_cast<const ui::GroupFrame*>(control) ? testing::AssertionSuccess() : fail();
    case Kind::RadioButton: {
      auto* radio = qobject_cast<const QRadioButton*>(control);
      if (!radio) return fail();
      // Auto-exclusive buttons with the same parent uncheck each other, which is what makes the
      // two modes a choice of one.
      if (!radio->autoExclusive()) return testing::AssertionFailure() << "not automatic";
      return testing::AssertionSuccess();
    }
    case Kind::CheckBox: {
      auto* check = qobject_cast<const QCheckBox*>(control);
      if (!check) return fail();
      if (check->isTristate()) return testing::AssertionFailure() << "a three-state box";
      return testing::AssertionSuccess();
    }
    case Kind::PushButton:
    case Kind::DefaultPushButton: {
      auto* button = qobject_cast<const QPushButton*>(control);
      if (!button) return fail();
      // Both button kinds share this check, which fails either way round: a PushButton that is the
      // default one, or a DefaultPushButton that is not. The message tells what was found, not
      // what was expected.
      if (button->isDefault() != (kind == Kind::DefaultPushButton))
        return testing::AssertionFailure() << (button->isDefault() ? "default" : "not default");
      if (button->isFlat()) return testing::AssertionFailure() << "a flat button";
      return testing::AssertionSuccess();
    }
    case Kind::FlagButton: {
      auto* button = qobject_cast<const QPushButton*>(control);
      if (!button) return fail();
      if (!button->isFlat()) return testing::AssertionFailure() << "not flat";
      if (button->icon().isNull() || !button->text().isEmpty())
        return testing::AssertionFailure() << "shows a caption instead of its flag";
      // The icon size is one pixel less each way than the 32 x 23 button that the place table
      // gives IDC_LANG_EN.
      if (button->iconSize() != QSize(31, 22))
        return testing::AssertionFailure() << "the flag is not shown at its own size";
      return testing::AssertionSuccess();
    }
  }
  // Each case above returns, so this is reached just by a value that is no enumerator, such as one
  // made by a cast.
  return testing::AssertionFailure() << "unknown kind";
}

struct KindRow {
  // Compared with the control's objectName, so it must spell the identifier exactly.
  // EarlierOfTwoOverlappingControlsLiesAbove relies on such names too when it looks up the
  // template's controls.
  const char* name;
  int id;
  Kind kind;
};

// The banner picture has no row because it has no identifier to look it up by;
// BannerShowsItsPictureAtItsOwnSize covers it.
const KindRow kKindRows[] = {
    {"IDC_PRODUCT", IDC_PRODUCT, Kind::DropDownList},
    {"IDC_CAMERAS", IDC_CAMERAS, Kind::DropDownList},
    {"IDC_DISKSIZE", IDC_DISKSIZE, Kind::NumericField},
    {"IDC_DURATION", IDC_DURATION, Kind::NumericField},
    {"IDC_HOURS", IDC_HOURS, Kind::DropDownList},
    {"IDC_PICSIZE", IDC_PICSIZE, Kind::DropDownList},
    {"IDC_MOTION", IDC_MOTION, Kind::DropDownList},
    {"IDC_EVENTCOUNT", IDC_EVENTCOUNT, Kind::NumericField},
    {"IDC_EVENTDURATION", IDC_EVENTDURATION, Kind::NumericField},
    {"IDC_CALCULATE", IDC_CALCULATE, Kind::DefaultPushButton},
    {"IDOK", ui::IDOK, Kind::PushButton},
    {"IDC_RESULT", IDC_RESULT, Kind::ResultField},
    {"IDC_MODE_GROUP", IDC_MODE_GROUP, Kind::GroupBox},
    {"IDC_MODE_TIME", IDC_MODE_TIME, Kind::RadioButton},
    {"IDC_MODE_DISK", IDC_MODE_DISK, Kind::RadioButton},
    {"IDC_OPTIONS_GROUP", IDC_OPTIONS_GROUP, Kind::GroupBox},
    {"IDC_PRODUCT_LABEL", IDC_PRODUCT_LABEL, Kind::Label},
    {"IDC_CAMERAS_LABEL", IDC_CAMERAS_LABEL, Kind::Label},
    {"IDC_DURATION_LABEL", IDC_DURATION_LABEL, Kind::Label},
    {"IDC_PICSIZE_LABEL", IDC_PICSIZE_LABEL, Kind::Label},
    {"IDC_SMART_GROUP", IDC_SMART_GROUP, Kind::GroupBox},
    {"IDC_SMART", IDC_SMART, Kind::CheckBox},
    {"IDC_EVENT_GROUP", IDC_EVENT_GROUP, Kind::GroupBox},
    {"IDC_EVENTCOUNT_LABEL", IDC_EVENTCOUNT_LABEL, Kind::Label},
    {"IDC_EVENTDURATION_LABEL", IDC_EVENTDURATION_LABEL, Kind::Label},
    {"IDC_MOTION_LABEL", IDC_MOTION_LABEL, Kind::Label},
    {"IDC_DISKSIZE_LABEL", IDC_DISKSIZE_LABEL, Kind::Label},
    {"IDC_HOURS_LABEL", IDC_HOURS_LABEL, Kind::Label},
    {"IDC_RESULT_GROUP", IDC_RESULT_GROUP, Kind::GroupBox},
    {"IDC_LANGUAGE_GROUP", IDC_LANGUAGE_GROUP, Kind::GroupBox},
    {"IDC_LANG_EN", IDC_LANG_EN, Kind::FlagButton},
    {"IDC_LANG_DE", IDC_LANG_DE, Kind::FlagButton},
    {"IDC_LANG_ES", IDC_LANG_ES, Kind::FlagButton},
};

// The fixture takes TestWithParam as its base, so a test has GetParam() from one side and the
// window driver from the other. Googletest builds a new fixture for each row, so no row sees the
// window state another one left.
class ControlKindTest : public DialogFixture<testing::TestWithParam<KindRow>> {};

TEST_P(ControlKindTest, ExistsVisibleWithItsKindAndName) {
  ASSERT_TRUE(Open());
  QWidget* control = dlg().GetDlgItem(GetParam().id);
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(IsKind(control, GetParam().kind));
  EXPECT_EQ(control->objectName(), QLatin1String(GetParam().name));
  // The window itself must be the parent, even for a control drawn inside a group box. The place
  // and overlap tests depend on it: geometry() is relative to the parent, so with one common
  // parent all the rectangles are in the window's client pixels.
  EXPECT_EQ(control->parentWidget(), &dlg());
  // A widget counts as visible just when its window is shown too, so this needs Open() and would
  // fail after Make() alone.
  EXPECT_TRUE(control->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlKindTest, testing::ValuesIn(kKindRows),
                         RowName<KindRow>);

// Pixels from the dialog units of the template: x * 6 / 4 and y * 13 / 8,
// halves rounded up, worked out by hand.
struct PlaceRow {
  const char* name;
  int id;
  QRect pixels;  // a drop-down list keeps x, y and width; its height is its own
};

// Position and size are rounded separately, not the right and bottom edges. IDC_EVENTDURATION
// starts at 333 * 6 / 4 = 499.5, so 500, and is 45 * 6 / 4 = 67.5, so 68 wide. It therefore ends
// at 568, though its right edge in dialog units, 378, would give 567.
const PlaceRow kPlaceRows[] = {
    {"IDC_PRODUCT", IDC_PRODUCT, {165, 195, 123, 102}},             // 110, 120, 82 x 63
    {"IDC_CAMERAS", IDC_CAMERAS, {164, 224, 57, 89}},               // 109, 138, 38 x 55
    {"IDC_MOTION", IDC_MOTION, {500, 224, 57, 89}},                 // 333, 138, 38 x 55
    {"IDC_DISKSIZE", IDC_DISKSIZE, {164, 258, 122, 20}},            // 109, 159, 81 x 12
    {"IDC_EVENTDURATION", IDC_EVENTDURATION, {500, 301, 68, 20}},   // 333, 185, 45 x 12
    {"IDC_CALCULATE", IDC_CALCULATE, {539, 419, 75, 23}},           // 359, 258, 50 x 14
    {"IDOK", ui::IDOK, {539, 450, 75, 23}},                         // 359, 277, 50 x 14
    {"IDC_MODE_DISK", IDC_MODE_DISK, {45, 137, 240, 16}},           // 30, 84, 160 x 10
    {"IDC_OPTIONS_GROUP", IDC_OPTIONS_GROUP, {29, 172, 567, 218}},  // 19, 106, 378 x 134
    {"IDC_SMART_GROUP", IDC_SMART_GROUP, {335, 184, 254, 176}},     // 223, 113, 169 x 108
    {"IDC_EVENTDURATION_LABEL", IDC_EVENTDURATION_LABEL, {362, 301, 128, 36}},  // 241, 185, 85 x 22
    {"IDC_HOURS_LABEL", IDC_HOURS_LABEL, {41, 320, 113, 26}},                   // 27, 197, 75 x 16
    {"IDC_RESULT_GROUP", IDC_RESULT_GROUP, {30, 401, 491, 60}},                 // 20, 247, 327 x 37
    {"IDC_LANG_EN", IDC_LANG_EN, {551, 127, 32, 23}},                           // 367, 78, 21 x 14
    {"IDC_LANG_ES", IDC_LANG_ES, {464, 127, 32, 23}},                           // 309, 78, 21 x 14
};

class ControlPlaceTest : public DialogFixture<testing::TestWithParam<PlaceRow>> {};

TEST_P(ControlPlaceTest, StandsWhereTheTemplatePutsIt) {
  ASSERT_TRUE(Open());
  QWidget* control = dlg().GetDlgItem(GetParam().id);
  ASSERT_NE(control, nullptr);
  const QRect expected = GetParam().pixels;
  // Lists are compared in parts because their row holds a height the closed control does not have.
  // For IDC_PRODUCT the row says 102 pixels, 63 dialog units, and the control need just be lower
  // than that and not empty.
  if (qobject_cast<QComboBox*>(control)) {
    EXPECT_EQ(control->pos(), expected.topLeft());
    EXPECT_EQ(control->width(), expected.width());
    // The template height is the dropped-down height; the closed field is
    // only as high as one line.
    EXPECT_LT(control->height(), expected.height());
    EXPECT_GT(control->height(), 0);
  } else {
    EXPECT_EQ(control->geometry(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(SpotChecks, ControlPlaceTest, testing::ValuesIn(kPlaceRows),
                         RowName<PlaceRow>);

TEST_F(DialogTest, BannerShowsItsPictureAtItsOwnSize) {
  ASSERT_TRUE(Open());
  // The picture has no identifier: it is the one label with a picture.
  std::vector<QLabel*> pictures;
  // The search takes in every label below the window, including the text labels, whose pixmap is
  // null.
  for (QLabel* label : dlg().findChildren<QLabel*>())
    if (!label->pixmap().isNull()) pictures.push_back(label);
  // Has to stop the test on a mismatch, since the next lines read the first element. It also
  // reports a second picture, which would make the choice of the first one arbitrary.
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->pixmap().size(), QSize(600, 85));
  // The label has the same 600 x 85 as the pixmap, so the picture is neither cut off nor given
  // spare room.
  EXPECT_EQ(pictures[0]->geometry(), QRect(11, 11, 600, 85));
}

TEST_F(DialogTest, WindowHasTheTemplateSizeAndCannotBeResized) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(dlg().size(), QSize(624, 484));
  // Equal minimum and maximum sizes are what keep a user from resizing the window. Checking the
  // current size alone would not show that.
  EXPECT_EQ(dlg().minimumSize(), QSize(624, 484));
  EXPECT_EQ(dlg().maximumSize(), QSize(624, 484));
}

TEST_F(DialogTest, FocusStartsOnTheProductList) {
  ASSERT_TRUE(Open());
  // QApplication::focusWidget() is null unless a window of the program is active, so this depends
  // on Show() having waited for activation.
  EXPECT_EQ(QApplication::focusWidget(), dlg().GetDlgItem(IDC_PRODUCT));
}

// Tab from the product list visits the enabled tab stops in template order
// and comes back to the product list. The two mode buttons are one stop,
// at whichever of them is checked.
struct TabRow {
  const char* name;
  // This flag and the next one choose the clicks made before the walk, which decide what is
  // enabled and so which stops Tab can reach.
  bool diskMode;
  bool smartRecording;
  // Object names in the order visited. The first must be the control the walk starts from, because
  // Walk records the start before it presses a key.
  QStringList order;
};

// Disabled fields drop out of the walk. In time mode IDC_DISKSIZE stands where disk mode has
// IDC_DURATION, and smart recording adds the motion list and the two event fields. The mode stop
// keeps its place after IDOK and changes its name with the checked button.
const TabRow kTabRows[] = {
    {"AsOpened",
     false,
     false,
     {"IDC_PRODUCT", "IDC_CAMERAS", "IDC_DISKSIZE", "IDC_HOURS", "IDC_PICSIZE", "IDC_CALCULATE",
      "IDOK", "IDC_MODE_TIME", "IDC_SMART", "IDC_LANG_EN", "IDC_LANG_DE", "IDC_LANG_ES"}},
    {"DiskModeWithSmartRecording",
     true,
     true,
     {"IDC_PRODUCT", "IDC_CAMERAS", "IDC_DURATION", "IDC_HOURS", "IDC_PICSIZE", "IDC_MOTION",
      "IDC_EVENTCOUNT", "IDC_EVENTDURATION", "IDC_CALCULATE", "IDOK", "IDC_MODE_DISK", "IDC_SMART",
      "IDC_LANG_EN", "IDC_LANG_DE", "IDC_LANG_ES"}},
};

class TabOrderTest : public DialogFixture<testing::TestWithParam<TabRow>> {
protected:
  // The controls that Tab (or Shift+Tab) reaches in turn, until the focus
  // comes back to where it began.
  QStringList Walk(Qt::KeyboardModifiers modifiers) {
    QStringList visited;
    QWidget* start = QApplication::focusWidget();
    // With no focus the walk is empty, so the comparison in the test fails instead of a null
    // pointer being used.
    if (!start) return visited;
    QWidget* current = start;
    // The test comes after the step because the walk begins at its own end point. The limit of 40
    // visits ends a walk whose focus circles among other controls without returning to the start;
    // the longest expected order has 15.
    do {
      visited << current->objectName();
      QTest::keyClick(current, Qt::Key_Tab, modifiers);
      current = QApplication::focusWidget();
    } while (current && current != start && visited.size() < 40);
    return visited;
  }
};

TEST_P(TabOrderTest, TabVisitsTheTabStopsInTemplateOrder) {
  ASSERT_TRUE(Open());
  if (GetParam().diskMode) Click(IDC_MODE_DISK);
  if (GetParam().smartRecording) Click(IDC_SMART);
  // The clicks above can leave the focus on the button clicked, and the expected orders begin at
  // the product list.
  dlg().GetDlgItem(IDC_PRODUCT)->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(Walk(Qt::NoModifier), GetParam().order);

  // Shift+Tab starts at the same control and then meets the others from last to first: A, B, C
  // becomes A, C, B. The first walk ended where it began, so the focus needs no second reset.
  QStringList backwards = GetParam().order.mid(1);
  std::reverse(backwards.begin(), backwards.end());
  backwards.prepend(GetParam().order.front());
  EXPECT_EQ(Walk(Qt::ShiftModifier), backwards);
}

INSTANTIATE_TEST_SUITE_P(Situations, TabOrderTest, testing::ValuesIn(kTabRows), RowName<TabRow>);

// Windows stacks a template's controls from the first on top to the last at
// the bottom, so that a frame drawn late lies under the controls it frames.
// Qt stacks each new child on top: of two controls that overlap, the one
// earlier in the template must lie above.
TEST_F(DialogTest, EarlierOfTwoOverlappingControlsLiesAbove) {
  ASSERT_TRUE(Open());
  QList<QWidget*> controls;
  // Collects the controls in template order, so a lower index means earlier in the template. The
  // name goes in with its length, which does not rely on a terminating zero.
  for (const ui::ControlTemplate& row : kMainDialogTemplate.controls)
    if (auto* control = dlg().findChild<QWidget*>(
            QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())),
            Qt::FindDirectChildrenOnly))
      controls << control;
  // From the bottom of the stack to its top.
  QList<QWidget*> stack;
  // Qt keeps sibling widgets in children() in stacking order, the topmost last, so a higher index
  // in this list means nearer the top.
  for (QObject* child : dlg().children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && controls.contains(widget))
      stack << widget;

  int overlaps = 0;
  for (qsizetype earlier = 0; earlier < controls.size(); ++earlier)
    for (qsizetype later = earlier + 1; later < controls.size(); ++later) {
      // Stacking order matters just where two controls share pixels, so the other pairs are free
      // to lie either way. IDC_SMART_GROUP and IDC_OPTIONS_GROUP are such a pair, one frame lying
      // within the other.
      if (!controls[earlier]->geometry().intersects(controls[later]->geometry())) continue;
      ++overlaps;
      EXPECT_GT(stack.indexOf(controls[earlier]), stack.indexOf(controls[later]))
          << controls[earlier]->objectName().toStdString() << " lies under "
          << controls[later]->objectName().toStdString();
    }
  // Without an overlapping pair the loop would check nothing and the test would pass for no
  // reason.
  EXPECT_GT(overlaps, 0) << "no two controls overlap";
}

// A click into a group box reaches the control under the pointer, not the
// frame that surrounds it.
struct ClickRow {
  const char* name;
  int id;
  // The group box whose rectangle holds the control. It is a sibling in the window, not the
  // parent, so the stacking order decides which of the two gets the click.
  int frameId;
};

const ClickRow kClickRows[] = {
    {"DiskModeInModeGroup", IDC_MODE_DISK, IDC_MODE_GROUP},
    {"SmartInSmartGroup", IDC_SMART, IDC_SMART_GROUP},
    {"EventCountInEventGroup", IDC_EVENTCOUNT, IDC_EVENT_GROUP},
    {"DiskSizeInOptionsGroup", IDC_DISKSIZE, IDC_OPTIONS_GROUP},
};

class ClickThroughFrameTest : public DialogFixture<testing::TestWithParam<ClickRow>> {};

TEST_P(ClickThroughFrameTest, ClickReachesTheControlInsideTheFrame) {
  ASSERT_TRUE(Open());
  // The event count is disabled until smart recording is on, and a disabled field cannot take the
  // focus the test looks for. The other controls in the table are enabled as the window opens.
  if (GetParam().id == IDC_EVENTCOUNT) Click(IDC_SMART);
  QWidget* control = dlg().GetDlgItem(GetParam().id);
  QWidget* frame = dlg().GetDlgItem(GetParam().frameId);
  ASSERT_NE(control, nullptr);
  ASSERT_NE(frame, nullptr);
  // Near the left end, where a radio button or check box has its indicator.
  const QPoint where = control->geometry().topLeft() + QPoint(6, control->height() / 2);
  // Makes sure the point could have gone to the frame, or the click would prove nothing. For
  // IDC_DISKSIZE at 164, 258 and 20 high it is 170, 268, inside the options group, which starts at
  // 29, 172.
  ASSERT_TRUE(frame->geometry().contains(where));

  EXPECT_EQ(dlg().childAt(where), control);
  // The click goes to the native window, so Qt has to find the receiving widget itself. Click() in
  // the driver sends it straight to the button and would succeed even with a frame on top.
  QTest::mouseClick(dlg().windowHandle(), Qt::LeftButton, {}, where);
  EXPECT_EQ(QApplication::focusWidget(), control);
  // Both buttons in the table are unchecked when the window opens, so one click must leave them
  // checked. For the edit fields the focus is the whole evidence.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    EXPECT_TRUE(button->isChecked());
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ClickThroughFrameTest, testing::ValuesIn(kClickRows),
                         RowName<ClickRow>);

}  // namespace
