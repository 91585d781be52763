// The calculator window opened for a test, used the way a user uses it:
// choosing from the lists through their drop-down, typing into the fields,
// clicking the buttons. Every message box goes to a recorder instead of
// blocking, the text table and the language code are put back when the test
// ends. The site plan windows are made from the code linked in, where the
// program loads its module.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/planner_app.h"
#include "dialog/planner_dlg.h"
#include "plan_window/plan_window.h"
#include "platform/executable_path.h"
#include "resource.h"
#include "support/pointer.h"
#include "support/qt_printers.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "support/test_prompts.h"
#include "texts/text_table.h"
#include "ui/group_frame.h"
#include "ui/static_text.h"
#include "ui/table_text.h"
#include "ui/toolkit_language.h"

// The caption a control shows, whatever its kind; empty for a list or a
// picture.
inline QString Caption(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* group = qobject_cast<const ui::GroupFrame*>(control)) return group->title();
  return {};
}

inline QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

// "1" to "n", with " 1" to " 9" when padded.
inline QStringList Numbers(int last, bool padded) {
  QStringList numbers;
  for (int n = 1; n <= last; ++n)
    numbers << (padded && n < 10 ? QStringLiteral(" %1") : QStringLiteral("%1")).arg(n);
  return numbers;
}

// The program's folder, for the language files: a fresh temporary folder
// while the object lives, a folder that holds nothing afterwards.
class ProgramFolder {
public:
  ProgramFolder() { platform::OverrideExecutablePath(folder_ / "vardex"); }
  ~ProgramFolder() { platform::OverrideExecutablePath(folder_.path() / "gone" / "vardex"); }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // Writes Vardex_<code>.ini whose every text is prefix followed by the key;
  // a file that stops early holds only the first entries.
  void WriteLanguage(std::string_view code, std::string_view prefix,
                     int entries = TEXT_COUNT) const {
    std::string file = "[SYSTEM]\n";
    for (int id = 0; id < entries; ++id) {
      const char* key = g_textTable[id].key;
      file += std::string(key) + "=" + std::string(prefix) + key + "\n";
    }
    WriteLanguageFile(code, file);
  }
  void WriteLanguageFile(std::string_view code, std::string_view bytes) const {
    WriteBytes(folder_ / ("Vardex_" + std::string(code) + ".ini"), bytes);
  }

private:
  TempDir folder_;
};

inline plan_window::SitePlanWindow* MakeLinkedPlanWindow(const plan_window::PlanWindowStart& start,
                                                         QWidget* parent) {
  return new plan_window::PlanWindow(start, parent);
}

// The window and what a user does with it.
class DialogDriver {
public:
  DialogDriver() {
    prompts_.message = [this](const ui::MessageBoxCall& box) { boxes_.push_back(box); };
    std::memcpy(savedLanguage_, theApp.m_szLanguage, sizeof savedLanguage_);
  }

  ~DialogDriver() {
    dialog_.reset();
    ui::UseToolkitLanguage("EN");
    std::memcpy(theApp.m_szLanguage, savedLanguage_, sizeof savedLanguage_);
  }

  // Makes the window and its controls without showing it. Texts changed
  // before this call are the ones the window starts with.
  bool Make() {
    dialog_ =
        std::make_unique<CPlannerDlg>(nullptr, theApp.language_, &prompts_, &MakeLinkedPlanWindow);
    if (!dialog_->Create()) {
      ADD_FAILURE() << "the window could not be made";
      return false;
    }
    return true;
  }

  // Shows the window made and waits until it is on screen and active,
  // with the pointer on its top-left corner.
  bool Show() {
    if (!pointer::ShowActive(dialog_.get())) {
      ADD_FAILURE() << "the window did not come on screen";
      return false;
    }
    return true;
  }

  bool Open() { return Make() && Show(); }

  CPlannerDlg& dlg() { return *dialog_; }

  // The control of that identifier as the kind the test expects, or null
  // with a failure.
  template <class Widget = QWidget>
  Widget* Control(int id) {
    QWidget* control = dialog_ ? dialog_->GetDlgItem(id) : nullptr;
    auto* typed = qobject_cast<Widget*>(control);
    if (!typed) ADD_FAILURE() << "no control " << id << " of the expected kind";
    return typed;
  }

  bool Enabled(int id) {
    QWidget* control = Control(id);
    return control && control->isEnabled();
  }

  // Chooses an item as a user does: drops the list down, moves to the item
  // and presses Enter.
  void ChooseIndex(int id, int index) {
    auto* list = Control<QComboBox>(id);
    if (!list) return;
    ASSERT_TRUE(list->isEnabled()) << "list " << id << " is disabled";
    ASSERT_TRUE(index >= 0 && index < list->count()) << "no item " << index << " in list " << id;
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()))
        << "list " << id << " did not drop down";
    view->setCurrentIndex(list->model()->index(index, list->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->window()->isVisible()) << "list " << id << " stayed dropped down";
  }

  void Choose(int id, const QString& text) {
    auto* list = Control<QComboBox>(id);
    if (!list) return;
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << "no item \"" << text.toStdString() << "\" in list " << id;
    ChooseIndex(id, index);
  }

  QString Selected(int id) {
    auto* list = Control<QComboBox>(id);
    return list ? list->currentText() : QString();
  }

  // Types at the end of the field's text.
  void Type(int id, const QString& text) {
    auto* field = Control<QLineEdit>(id);
    if (!field) return;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, text);
  }

  // Deletes characters at the end of the field's text.
  void Backspace(int id, int times = 1) {
    auto* field = Control<QLineEdit>(id);
    if (!field) return;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    for (int i = 0; i < times; ++i) QTest::keyClick(field, Qt::Key_Backspace);
  }

  QString FieldText(int id) {
    auto* field = Control<QLineEdit>(id);
    return field ? field->text() : QString();
  }

  // Clicks a button where a user clicks it: a radio button or check box on
  // its indicator, any other button in its middle.
  void Click(int id) {
    auto* button = Control<QAbstractButton>(id);
    if (!button) return;
    QPoint where = button->rect().center();
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
      where = QPoint(6, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, where);
  }

  // The pointer, through the window system (support/pointer.h).
  void MoveTo(QPoint point) { pointer::MoveTo(dialog_.get(), point); }
  void PressAt(QPoint point) { pointer::PressAt(dialog_.get(), point); }
  void ReleaseAt(QPoint point) { pointer::ReleaseAt(dialog_.get(), point); }
  // The middle of a control, in the window's client pixels.
  QPoint CentreOf(int id) {
    QWidget* control = Control(id);
    return control ? control->mapTo(dialog_.get(), control->rect().center()) : QPoint();
  }

  bool Checked(int id) {
    auto* button = Control<QAbstractButton>(id);
    return button && button->isChecked();
  }

  ui::StaticText* Result() { return Control<ui::StaticText>(IDC_RESULT); }
  std::string ResultText() {
    ui::StaticText* result = Result();
    return result ? result->text().toStdString() : std::string();
  }

  // Puts a result into the field the way a calculation does: a disk size
  // and a click on Calculate, in time mode.
  void ShowAResult() {
    if (FieldText(IDC_DISKSIZE).isEmpty()) Type(IDC_DISKSIZE, QStringLiteral("500"));
    Click(IDC_CALCULATE);
  }

  // The message boxes shown so far, each answered at once with its OK.
  std::vector<ui::MessageBoxCall> boxes_;
  // What the window and its plan windows ask; the messages go to boxes_.
  TestPrompts prompts_;

  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

private:
  SavedTextTable savedTexts_;
  std::unique_ptr<CPlannerDlg> dialog_;
  char savedLanguage_[sizeof theApp.m_szLanguage] = {};
};

template <class Base = testing::Test>
class DialogFixture : public Base, public DialogDriver {};

using DialogTest = DialogFixture<>;

// The text of a table entry as the window shows it.
inline QString Shown(TextId id) { return ui::FromTableText(Text(id)); }
