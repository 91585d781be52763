// The site plan window opened for a test and used as a user uses it: keys
// and clicks through its window, the group table's cells typed into, its
// menu opened with Alt and its shortcuts. Every box goes to the test's
// prompts: messages are recorded, the questions about changes not saved and
// the file boxes are answered from the test's lists, and Print prints to a
// file.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "plan_window/plan_window.h"
#include "support/pointer.h"
#include "support/qt_printers.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "support/test_prompts.h"

class PlanWindowDriver {
public:
  PlanWindowDriver() {
    prompts_.message = [this](const ui::MessageBoxCall& box) { boxes_.push_back(box); };
    prompts_.saveQuestion = [this](const ui::QuestionCall&) {
      ++questions_;
      if (answers_.empty()) {
        ADD_FAILURE() << "a question that the test did not expect";
        return ui::SaveAnswer::kCancel;
      }
      const ui::SaveAnswer answer = answers_.front();
      answers_.pop_front();
      return answer;
    };
    prompts_.keptQuestion = [this](const ui::QuestionCall& call) {
      keptQuestions_.push_back(call);
      if (keptAnswers_.empty()) {
        ADD_FAILURE() << "a question of kept changes that the test did not expect";
        return ui::KeptAnswer::kLater;
      }
      const ui::KeptAnswer answer = keptAnswers_.front();
      keptAnswers_.pop_front();
      return answer;
    };
    prompts_.fileName = [this](const ui::FileDialogCall& call) {
      fileCalls_.push_back(call);
      if (files_.empty()) return QString();
      const std::filesystem::path file = files_.front();
      files_.pop_front();
      return QString::fromStdString(file.string());
    };
    prompts_.printer = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(printTo_.string()));
      return true;
    };
  }

  ~PlanWindowDriver() { delete window_.data(); }

  PlanWindowDriver(const PlanWindowDriver&) = delete;
  PlanWindowDriver& operator=(const PlanWindowDriver&) = delete;

  // A window of a new plan, on screen and active, in English texts and the
  // numbers of the language of the code, which keeps plans in folder_.
  bool Open(const char* languageCode = "") {
    LanguageTexts language = BuiltInLanguageTexts();
    language.code = languageCode;
    window_ = new plan_window::PlanWindow({language, folder_.path(), &prompts_}, nullptr);
    if (!pointer::ShowActive(window_)) {
      ADD_FAILURE() << "the plan window did not come on screen";
      return false;
    }
    return true;
  }

  plan_window::PlanWindow* window() { return window_.data(); }
  bool Closed() {
    const QWidget* window = window_.get();
    return window != nullptr && !window->isVisible();
  }

  template <class Widget = QWidget>
  Widget* Find(const char* name) {
    auto* widget = window_ ? window_->findChild<Widget*>(QLatin1String(name)) : nullptr;
    if (!widget) ADD_FAILURE() << "no " << name << " of the expected kind";
    return widget;
  }

  // Keys go to the window, and from it to the widget with the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
  }
  // A character beyond ASCII comes as an input method sends it: a key
  // event that carries the text.
  void Type(const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 0x80)
        QTest::keyClick(window_->windowHandle(), c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    }
  }

  // Scrolled into view first, as a user scrolls to what the window is too
  // small to show (a small screen, large fonts).
  void ClickOn(QWidget* widget, QPoint point) {
    for (QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget())
      if (auto* scroll = qobject_cast<QScrollArea*>(holder)) {
        scroll->ensureWidgetVisible(widget);
        QCoreApplication::processEvents();
      }
    const QPoint where = pointer::InWindow(widget, point);
    pointer::MoveTo(window_, where);
    pointer::ClickAt(window_, where);
  }
  // A button in its middle, a check box on its box.
  void Click(const char* name) {
    if (QWidget* widget = Find(name)) {
      const bool check = widget->inherits("QCheckBox");
      ClickOn(widget, check ? QPoint(6, widget->height() / 2) : widget->rect().center());
    }
  }

  // Clicks into the field, selects what it holds and types over it.
  void Fill(const char* name, const QString& text) {
    QWidget* field = Find(name);
    if (!field) return;
    ClickOn(field, QPoint(8, field->height() / 2));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(text);
  }

  // Drops the list down with a click, moves to the item and takes it.
  void Choose(const char* name, const QString& item) {
    auto* list = Find<QComboBox>(name);
    if (!list) return;
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << "no item " << item.toStdString() << " in " << name;
    ClickOn(list, list->rect().center());
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window())) << name << " did not drop down";
    view->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
  }

  // Clicks the cell of the group table, then types into it and ends with
  // Enter: the first key opens the cell's editor.
  void TypeInCell(int row, int column, const QString& text) {
    ClickCell(row, column);
    Type(text);
    Key(Qt::Key_Return);
  }

  // Opens the list of a cell with F2 and steps down through its items.
  void StepInCell(int row, int column, int steps) {
    ClickCell(row, column);
    Key(Qt::Key_F2);
    for (int i = 0; i < steps; ++i) Key(Qt::Key_Down);
    Key(Qt::Key_Return);
  }

  void ClickCell(int row, int column) {
    auto* table = Find<QTableView>("groupTable");
    if (!table) return;
    // Scrolled to, where the window is too narrow for every column.
    table->scrollTo(table->model()->index(row, column));
    const QRect cell = table->visualRect(table->model()->index(row, column));
    ASSERT_TRUE(cell.isValid()) << "no cell " << row << ", " << column;
    ClickOn(table->viewport(), cell.center());
  }

  QString CellText(int row, int column) {
    auto* table = Find<QTableView>("groupTable");
    return table ? table->model()->index(row, column).data().toString() : QString();
  }

  // The answers table's rows, without the headings, and last the row of
  // the totals at its foot.
  std::vector<QStringList> Answers() {
    std::vector<QStringList> rows;
    for (const char* name : {"answersTable", "answersTotals"}) {
      auto* table = Find<QTableView>(name);
      if (!table) return rows;
      const QAbstractItemModel& answers = *table->model();
      for (int r = 0; r < answers.rowCount(); ++r) {
        QStringList& row = rows.emplace_back();
        for (int c = 0; c < answers.columnCount(); ++c)
          row << answers.index(r, c).data().toString();
      }
    }
    return rows;
  }

  // The line of the wrong recorders, which is there only while there are
  // some.
  QString Message() {
    auto* line = window_->findChild<QLabel*>(QStringLiteral("planMessage"));
    return line && line->isVisible() ? line->text() : QString();
  }

  // Opens the File menu with its Alt key and clicks the item.
  void MenuItem(const char* item) {
    Key(Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu && QTest::qWaitForWindowExposed(menu)) << "the File menu did not open";
    QAction* action = window_->findChild<QAction*>(QLatin1String(item));
    ASSERT_TRUE(action) << "no menu item " << item;
    const QPoint centre = menu->actionGeometry(action).center();
    QTest::mouseMove(menu->windowHandle(), centre);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, centre);
  }

  // The recorder of the plan in the README, Hall A, typed in from a new
  // plan: RX-D, 30 target days, four drives of 4 TB in RAID 5, and two
  // groups.
  void TypeHallA() {
    Fill("planName", QStringLiteral("Warehouse"));
    Fill("recorderName", QStringLiteral("Hall A"));
    Choose("recorderModel", QStringLiteral("RX-D"));
    Click("hasTarget");
    Fill("targetDays", QStringLiteral("30"));
    Click("hasDrives");
    Fill("driveCount", QStringLiteral("4"));
    Fill("driveSize", QStringLiteral("4"));
    Choose("raid", QStringLiteral("5"));
    // 8 cameras all day of 30 KB pictures at 40 % motion.
    TypeInCell(0, 0, QStringLiteral("8"));
    StepInCell(0, 2, 3);
    TypeInCell(0, 4, QStringLiteral("40"));
    // 4 cameras 12 hours of full pictures at 20 events of 3 minutes.
    Click("addGroup");
    TypeInCell(1, 0, QStringLiteral("4"));
    TypeInCell(1, 1, QStringLiteral("12"));
    TypeInCell(1, 5, QStringLiteral("20"));
    TypeInCell(1, 6, QStringLiteral("3"));
  }

  // And Gate: RX-B, 365 target days, two drives of 2 TB mirrored, six
  // cameras measured at 4096 kbit/s.
  void TypeGate() {
    Click("addRecorder");
    Fill("recorderName", QStringLiteral("Gate"));
    Choose("recorderModel", QStringLiteral("RX-B"));
    Click("hasTarget");
    Fill("targetDays", QStringLiteral("365"));
    Click("hasDrives");
    Fill("driveCount", QStringLiteral("2"));
    Fill("driveSize", QStringLiteral("2"));
    Choose("raid", QStringLiteral("1"));
    TypeInCell(0, 0, QStringLiteral("6"));
    StepInCell(0, 2, 6);
    TypeInCell(0, 3, QStringLiteral("4096"));
  }

  TempDir folder_;
  // Where the print box's seam points the printer.
  std::filesystem::path printTo_ = folder_ / "printed.pdf";
  // What the file boxes answer, in turn; empty: the user cancels.
  std::deque<std::filesystem::path> files_;
  std::vector<ui::FileDialogCall> fileCalls_;
  // What the questions before changes are lost answer, in turn.
  std::deque<ui::SaveAnswer> answers_;
  int questions_ = 0;
  // What the questions of changes kept by an earlier run answer, in turn.
  std::deque<ui::KeptAnswer> keptAnswers_;
  std::vector<ui::QuestionCall> keptQuestions_;
  std::vector<ui::MessageBoxCall> boxes_;
  // What the window asks goes here, and from here to the lists above.
  TestPrompts prompts_;

private:
  SavedTextTable savedTexts_;
  QPointer<plan_window::PlanWindow> window_;
};

template <class Base = testing::Test>
class PlanWindowFixture : public Base, public PlanWindowDriver {};

using PlanWindowTest = PlanWindowFixture<>;
