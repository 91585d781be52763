// What a screen reader hears of the window, and the window driven from the
// keyboard alone.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "dialog_fixture.h"
#include "link/home_page.h"
#include "support/url_recorder.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The name a screen reader says: that of the label a control is labelled
// by, else its own. For a list Qt's own name is the selected item's text.
QString SpokenName(QAccessibleInterface* control) {
  const auto labels = control->relations(QAccessible::Label);
  return labels.isEmpty() ? control->text(QAccessible::Name)
                          : labels.front().first->text(QAccessible::Name);
}

QAccessibleActionInterface* Actions(QAccessibleInterface* control) {
  if (!control) return nullptr;
  return static_cast<QAccessibleActionInterface*>(
      control->interface_cast(QAccessible::ActionInterface));
}

QWidget* Banner(CPlannerDlg& dlg) {
  return dlg.findChild<QWidget*>(QStringLiteral("IDC_BANNER"), Qt::FindDirectChildrenOnly);
}

struct NameRow {
  int id;
  QAccessible::Role role;
  QString name;
};

// Every control a user can operate, as the window opens in English.
const NameRow kEnglishNames[] = {
    {IDC_PRODUCT, QAccessible::ComboBox, QStringLiteral("Product:")},
    {IDC_CAMERAS, QAccessible::ComboBox, QStringLiteral("Cameras:")},
    {IDC_DISKSIZE, QAccessible::EditableText, QStringLiteral("Disk Size (GB):")},
    {IDC_DURATION, QAccessible::EditableText, QStringLiteral("Duration (days):")},
    {IDC_HOURS, QAccessible::ComboBox, QStringLiteral("Recording hours per day")},
    {IDC_PICSIZE, QAccessible::ComboBox, QStringLiteral("Mode (average picture size):")},
    {IDC_MOTION, QAccessible::ComboBox, QStringLiteral("Average Motion:")},
    {IDC_EVENTCOUNT, QAccessible::EditableText, QStringLiteral("Event count:")},
    {IDC_EVENTDURATION, QAccessible::EditableText,
     QStringLiteral("Average event duration in minutes:")},
    {IDC_CALCULATE, QAccessible::Button, QStringLiteral("Calculate")},
    {ui::IDOK, QAccessible::Button, QStringLiteral("OK")},
    {IDC_MODE_TIME, QAccessible::RadioButton, QStringLiteral("Calculate Time")},
    {IDC_MODE_DISK, QAccessible::RadioButton, QStringLiteral("Calculate Disk Space")},
    {IDC_SMART, QAccessible::CheckBox, QStringLiteral("Use smart recording")},
    {IDC_LANG_EN, QAccessible::Button, QStringLiteral("English")},
    {IDC_LANG_DE, QAccessible::Button, QStringLiteral("Deutsch")},
    {IDC_LANG_ES, QAccessible::Button, QStringLiteral("Español")},
};

class AccessibilityTest : public DialogTest {
protected:
  UrlRecorder urls_;
};

TEST_F(AccessibilityTest, EveryControlHasItsRoleAndName) {
  ASSERT_TRUE(Open());
  for (const NameRow& row : kEnglishNames) {
    SCOPED_TRACE(dlg().GetDlgItem(row.id)->objectName().toStdString());
    QAccessibleInterface* control = Accessible(dlg().GetDlgItem(row.id));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), row.role);
    EXPECT_EQ(SpokenName(control), row.name);
  }
  QAccessibleInterface* banner = Accessible(Banner(dlg()));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->role(), QAccessible::Link);
  EXPECT_EQ(banner->text(QAccessible::Name),
            QStringLiteral("Visite the Telvara Systems Home Page"));
  EXPECT_EQ(banner->text(QAccessible::Description), QString::fromLatin1(kHomePage));
}

// The names of fields and lists are their labels' texts, so they follow a
// switch of language; the flags keep their own names.
TEST_F(AccessibilityTest, NamesFollowTheLanguage) {
  ProgramFolder folder;
  folder.WriteLanguage("DE", "de:");
  ASSERT_TRUE(Open());
  Click(IDC_LANG_DE);

  EXPECT_EQ(SpokenName(Accessible(Control(IDC_PRODUCT))), QStringLiteral("de:COMBO_PRODUCT"));
  EXPECT_EQ(SpokenName(Accessible(Control(IDC_EVENTDURATION))),
            QStringLiteral("de:EDIT_FIELD_EVENTDURATION"));
  EXPECT_EQ(Accessible(Control(IDC_LANG_ES))->text(QAccessible::Name), QStringLiteral("Español"));
  EXPECT_EQ(Accessible(Banner(dlg()))->text(QAccessible::Name),
            QStringLiteral("de:TELVARA_LNK_INFOTXT"));
}

TEST_F(AccessibilityTest, PressingTheBannerOpensTheHomePage) {
  ASSERT_TRUE(Open());
  QAccessibleActionInterface* actions = Actions(Accessible(Banner(dlg())));
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(urls_.opened, QStringList{QStringLiteral("https://") + QString::fromLatin1(kHomePage)});
}

void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// Tabs on until the control has the focus; false when Tab went round the
// window without reaching it.
bool TabTo(QWidget* control) {
  for (int presses = 0; presses < 20; ++presses) {
    if (QApplication::focusWidget() == control) return true;
    Press(Qt::Key_Tab);
  }
  return false;
}

// A whole session without the mouse: choose, type, calculate, switch the
// mode and smart recording, and the language.
TEST_F(AccessibilityTest, TheWholeWindowWorksFromTheKeyboard) {
  ProgramFolder folder;
  folder.WriteLanguage("DE", "de:");
  ASSERT_TRUE(Open());

  Press(Qt::Key_Down);  // the product list has the focus
  EXPECT_EQ(Selected(IDC_PRODUCT), QStringLiteral("RX-B"));
  EXPECT_EQ(Control<QComboBox>(IDC_CAMERAS)->count(), 6);
  ASSERT_TRUE(TabTo(Control(IDC_DISKSIZE)));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
  Press(Qt::Key_Return);
  EXPECT_EQ(ResultText(), "\nRecording time capacity in days: 13.48 Days");

  ASSERT_TRUE(TabTo(Control(IDC_MODE_TIME)));
  Press(Qt::Key_Down);
  EXPECT_TRUE(Checked(IDC_MODE_DISK));
  EXPECT_TRUE(Enabled(IDC_DURATION));
  EXPECT_FALSE(Enabled(IDC_DISKSIZE));

  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Control(IDC_SMART));
  Press(Qt::Key_Space);
  EXPECT_TRUE(Checked(IDC_SMART));
  EXPECT_TRUE(Enabled(IDC_MOTION));

  ASSERT_TRUE(TabTo(Control(IDC_LANG_DE)));
  Press(Qt::Key_Space);
  EXPECT_STREQ(theApp.m_szLanguage, "DE");
}

// A flat flag draws no frame of its own; the one with the focus has the
// dotted rectangle around its edge.
TEST_F(AccessibilityTest, TheFocusedFlagShowsItsFocus) {
  ASSERT_TRUE(Open());
  QWidget* flag = Control(IDC_LANG_DE);
  const QImage unfocused = flag->grab().toImage();
  flag->setFocus(Qt::TabFocusReason);
  const QImage focused = flag->grab().toImage();
  EXPECT_NE(focused.pixel(0, 0), unfocused.pixel(0, 0));
  EXPECT_EQ(focused.pixel(flag->width() / 2, flag->height() / 2),
            unfocused.pixel(flag->width() / 2, flag->height() / 2));
}

}  // namespace
