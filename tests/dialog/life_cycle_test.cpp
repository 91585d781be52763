// The window's life: its window menu with the About item, and the ways the
// window ends.
#include <QAction>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "dialog_fixture.h"
#include "support/named_rows.h"
#include "support/window_menu.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// An item's text without its mnemonic marks.
QString Plain(const QAction* action) { return action->text().remove(QLatin1Char('&')); }

// The sides of an icon's sizes, smallest first.
QList<int> Sides(const QIcon& icon) {
  QList<int> sides;
  for (const QSize& size : icon.availableSizes()) sides << size.width();
  std::sort(sides.begin(), sides.end());
  return sides;
}

// The texts of the window menu's items, separators left out.
QStringList ItemTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) texts << Plain(action);
  return texts;
}

// Runs action and answers every About box it opens with Escape; returns
// how many opened. Each box must be gone once it is closed.
int AboutBoxesOpenedBy(const std::function<void()>& action) {
  int opened = 0;
  QPointer<QDialog> last;
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || box == last || !box->isActiveWindow()) return;
    if (box->objectName() == QLatin1String("IDD_ABOUTBOX")) ++opened;
    last = box;
    window_menu::PressEscapeOn(box);
  });
  closer.start();
  action();
  closer.stop();
  if (!last.isNull()) ADD_FAILURE() << "a closed About box was not destroyed";
  return opened;
}

TEST_F(DialogTest, WindowMenuEndsWithASeparatorTheSitePlanAndTheAboutItem) {
  SetText(CONTEXT_MENU_ABOUT, "About this planner");
  ASSERT_TRUE(Open());
  ui::SystemMenu* systemMenu = dlg().GetSystemMenu();
  ASSERT_NE(systemMenu, nullptr);
  const QList<QAction*> actions = systemMenu->menu()->actions();
  ASSERT_GE(actions.size(), 5);
  EXPECT_EQ(actions.back()->text(), QStringLiteral("About this planner"));
  EXPECT_EQ(actions[actions.size() - 2]->text(), QStringLiteral("Site plan..."));
  EXPECT_TRUE(actions[actions.size() - 3]->isSeparator());
  // The standard items come first.
  const QStringList texts = ItemTexts(systemMenu->menu());
  ASSERT_EQ(texts.size(), 4);
  EXPECT_EQ(texts[0], QStringLiteral("Minimize"));
  EXPECT_EQ(texts[1], QStringLiteral("Close"));
}

TEST_F(DialogTest, AboutItemOpensTheAboutBoxEachTime) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(AboutBoxesOpenedBy([&] {
              QMenu* menu = window_menu::OpenByKeys(&dlg());
              window_menu::KeyToItem(menu, window_menu::Item(menu));
              menu = window_menu::OpenByRightClick(&dlg(), window_menu::kMainBackground);
              window_menu::ClickItem(menu, window_menu::Item(menu));
              menu = window_menu::OpenByKeys(&dlg());
              window_menu::ClickItem(menu, window_menu::Item(menu));
            }),
            3);
  EXPECT_TRUE(dlg().isVisible());
}

// Commands reach the window the way its menu sends them: through an item
// of the menu with that command.
struct CommandRow {
  const char* name;
  unsigned command;
  bool opensAbout;
};

const CommandRow kCommandRows[] = {
    {"About16", 16, true},        {"About17", 17, true}, {"About24", 24, true},
    {"About31", 31, true},        {"Next32", 32, false}, {"Below15", 15, false},
    {"WithFlags48", 0x30, false},
};

class SystemCommandTest : public DialogFixture<testing::TestWithParam<CommandRow>> {};

TEST_P(SystemCommandTest, OnlySixteenToThirtyOneOpenTheAboutBox) {
  ASSERT_TRUE(Open());
  ui::SystemMenu* systemMenu = dlg().GetSystemMenu();
  ASSERT_NE(systemMenu, nullptr);
  systemMenu->AppendItem(GetParam().command, QStringLiteral("command under test"));
  EXPECT_EQ(AboutBoxesOpenedBy([&] {
              QMenu* menu = window_menu::OpenByKeys(&dlg());
              window_menu::ClickItem(menu,
                                     window_menu::Item(menu, QStringLiteral("command under test")));
            }),
            GetParam().opensAbout ? 1 : 0);
  EXPECT_TRUE(dlg().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Commands, SystemCommandTest, testing::ValuesIn(kCommandRows),
                         RowName<CommandRow>);

TEST_F(DialogTest, RightClickOnTheBackgroundOpensTheWindowMenu) {
  ASSERT_TRUE(Open());
  QMenu* menu = dlg().GetSystemMenu()->menu();
  // Left of the options frame, below the mode frame: no control there.
  const QPoint background = window_menu::kMainBackground;
  ASSERT_EQ(dlg().childAt(background), nullptr);
  QTest::mouseClick(dlg().windowHandle(), Qt::RightButton, {}, background);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
}

TEST_F(DialogTest, RightClickOverAControlOpensNoMenu) {
  ASSERT_TRUE(Open());
  QMenu* menu = dlg().GetSystemMenu()->menu();
  for (const int id : {IDC_CALCULATE, IDC_DISKSIZE, IDC_SMART}) {
    QWidget* control = Control(id);
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(dlg().windowHandle(), Qt::RightButton, {},
                      control->geometry().topLeft() + QPoint(6, control->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->isVisible()) << "over control " << id;
    menu->hide();
  }
  EXPECT_FALSE(Checked(IDC_SMART));
  EXPECT_EQ(ResultText(), "");
}

// Shift+F10, and Alt+Space where the window manager passes it on.
TEST_F(DialogTest, KeysOpenTheWindowMenu) {
  ASSERT_TRUE(Open());
  QMenu* menu = dlg().GetSystemMenu()->menu();
  for (const QKeyCombination keys : {Qt::SHIFT | Qt::Key_F10, Qt::ALT | Qt::Key_Space}) {
    QTest::keyClick(dlg().windowHandle(), keys.key(), keys.keyboardModifiers());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu)) << QKeySequence(keys).toString().toStdString();
    EXPECT_TRUE(menu->isVisible());
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
  }
}

// Each way of ending the window ends it with its result and takes its
// controls and the result field's font with it.
struct EndRow {
  const char* name;
  std::function<void(DialogDriver&)> end;
  int result;
};

const EndRow kEndRows[] = {
    {"OkButton", [](DialogDriver& user) { user.Click(ui::IDOK); }, QDialog::Accepted},
    {"EnterOnTheFocusedOkButton",
     [](DialogDriver& user) {
       if (QWidget* ok = user.Control(ui::IDOK)) {
         ok->setFocus();
         QTest::keyClick(ok, Qt::Key_Return);
       }
     },
     QDialog::Accepted},
    {"Escape", [](DialogDriver&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
     QDialog::Rejected},
    {"CloseTheWindow", [](DialogDriver& user) { user.dlg().close(); }, QDialog::Rejected},
    {"CloseFromTheWindowMenuWithTheMouse",
     [](DialogDriver& user) {
       QMenu* menu = window_menu::OpenByRightClick(&user.dlg(), window_menu::kMainBackground);
       window_menu::ClickItem(menu, window_menu::Item(menu, QStringLiteral("Close")));
     },
     QDialog::Rejected},
    {"CloseFromTheWindowMenuWithTheKeys",
     [](DialogDriver& user) {
       QMenu* menu = window_menu::OpenByKeys(&user.dlg());
       window_menu::KeyToItem(menu, window_menu::Item(menu, QStringLiteral("Close")));
     },
     QDialog::Rejected},
};

class EndingTest : public DialogFixture<testing::TestWithParam<EndRow>> {};

TEST_P(EndingTest, EndsTheWindowWithItsResult) {
  ASSERT_TRUE(Open());
  ASSERT_NE(Result(), nullptr);
  Result()->repaint();
  ASSERT_NE(dlg().resultFont(), nullptr);

  GetParam().end(*this);
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(dlg().result(), GetParam().result);
  EXPECT_EQ(dlg().resultFont(), nullptr);
  EXPECT_EQ(dlg().resultBrush(), nullptr);
  EXPECT_EQ(dlg().GetDlgItem(IDC_PRODUCT), nullptr);
  EXPECT_EQ(dlg().GetDlgItem(IDC_RESULT), nullptr);
  EXPECT_EQ(dlg().GetSystemMenu(), nullptr);
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTest, testing::ValuesIn(kEndRows), RowName<EndRow>);

TEST_F(DialogTest, RunsModallyUntilOkIsClicked) {
  auto dialog =
      std::make_unique<CPlannerDlg>(nullptr, theApp.language_, &prompts_, &MakeLinkedPlanWindow);
  bool calculated = false;
  // Runs inside the window's own loop.
  QTimer::singleShot(0, dialog.get(), [&] {
    if (auto* disk = qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_DISKSIZE))) {
      QTest::keyClicks(disk, QStringLiteral("500"));
      QTest::keyClick(disk, Qt::Key_Return);
    }
    if (auto* result = qobject_cast<QLabel*>(dialog->GetDlgItem(IDC_RESULT)))
      calculated = !result->text().isEmpty();
    if (QWidget* ok = dialog->GetDlgItem(ui::IDOK)) QTest::mouseClick(ok, Qt::LeftButton);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "OK did not end the window";
      dialog->reject();
    }
  });
  EXPECT_EQ(dialog->DoModal(), QDialog::Accepted);
  EXPECT_TRUE(calculated);
  EXPECT_EQ(dialog->GetDlgItem(IDC_PRODUCT), nullptr);
  EXPECT_TRUE(boxes_.empty());
}

// The window shows with the icon sizes of a title bar and a task bar; the
// large ones, for task switchers and docks, follow its first frame.
TEST_F(DialogTest, WindowIconGetsItsLargeSizesAfterTheFirstFrame) {
  ASSERT_TRUE(Make());
  EXPECT_EQ(Sides(dlg().windowIcon()), (QList<int>{16, 24, 32, 48}));
  ASSERT_TRUE(Show());
  EXPECT_TRUE(QTest::qWaitFor([&] { return Sides(dlg().windowIcon()).size() == 7; }));
  EXPECT_EQ(Sides(dlg().windowIcon()), (QList<int>{16, 24, 32, 48, 64, 128, 256}));
}

}  // namespace
