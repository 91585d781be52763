// Qt's own texts follow the flags too: the window menu's standard items,
// the edit fields' menu and the buttons of the message boxes come in the
// language of the file a flag loaded.
#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <utility>

#include "dialog_fixture.h"
#include "support/named_rows.h"
#include "support/window_menu.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

QStringList ItemTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator())
      texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  return texts;
}

// What a user reads of Qt's texts in the window.
struct ToolkitTexts {
  QStringList windowMenu;  // its standard items, the site plan's and About left out
  QString paste;           // the number field's menu item that pastes
  QString ok;              // the message box's button
};

// The window menu opened with Shift+F10, the disk size field's own menu
// with a right click, and the box an empty disk size brings up.
ToolkitTexts Read(DialogDriver& user) {
  ToolkitTexts texts;
  if (QMenu* menu = window_menu::OpenByKeys(&user.dlg())) {
    texts.windowMenu = ItemTexts(menu);
    texts.windowMenu.resize(texts.windowMenu.size() - 2);
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
  }
  if (QWidget* field = user.Control(IDC_DISKSIZE)) {
    QTest::mouseClick(user.dlg().windowHandle(), Qt::RightButton, {},
                      pointer::InWindow(field, field->rect().center()));
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      texts.paste = ItemTexts(menu).value(4);  // after Undo, Redo, Cut and Copy
      QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    }
  }
  const auto recorder = std::exchange(user.prompts_.message, nullptr);
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) texts.ok = ok->text().remove('&');
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
  });
  user.Click(IDC_CALCULATE);
  user.prompts_.message = recorder;
  return texts;
}

struct LanguageRow {
  const char* name;
  int flag;
  QStringList windowMenu;
  QString paste;
  QString ok;
};

const LanguageRow kLanguageRows[] = {
    {"German", IDC_LANG_DE, {"Minimieren", "Schließen"}, "Einfügen", "OK"},
    {"Spanish", IDC_LANG_ES, {"Minimizar", "Cerrar"}, "Pegar", "Aceptar"},
    {"English", IDC_LANG_EN, {"Minimize", "Close"}, "Paste", "OK"},
};

class ToolkitLanguageTest : public DialogFixture<testing::TestWithParam<LanguageRow>> {
protected:
  ProgramFolder folder_;
};

TEST_P(ToolkitLanguageTest, FollowsTheFlag) {
  for (const char* code : {"DE", "ES", "EN"}) folder_.WriteLanguage(code, "x:");
  ASSERT_TRUE(Open());
  // From another language, so that the row's own is a change.
  Click(GetParam().flag == IDC_LANG_DE ? IDC_LANG_ES : IDC_LANG_DE);
  Click(GetParam().flag);

  const ToolkitTexts texts = Read(*this);
  EXPECT_EQ(texts.windowMenu, GetParam().windowMenu);
  EXPECT_EQ(texts.paste, GetParam().paste);
  EXPECT_EQ(texts.ok, GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(Flags, ToolkitLanguageTest, testing::ValuesIn(kLanguageRows),
                         RowName<LanguageRow>);

// Without a file the window keeps the language it shows, and so do Qt's
// texts.
TEST_F(DialogTest, ToolkitTextsStayWhenTheFlagsFileIsMissing) {
  ProgramFolder folder;
  folder.WriteLanguage("DE", "de:");
  ASSERT_TRUE(Open());
  Click(IDC_LANG_DE);
  Click(IDC_LANG_ES);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(Read(*this).windowMenu, (QStringList{"Minimieren", "Schließen"}));
}

}  // namespace
