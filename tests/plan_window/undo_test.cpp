// Every edit of the plan undone and done again by the keys a user presses,
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, from whichever field has the focus, and
// by the Edit menu: the keys typed into a field are one edit until the
// focus leaves it; a recorder removed comes back with its place, its
// fields and its colour; the title's mark follows what is saved.
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSpinBox>
#include <functional>

#include "plan/plan_reader.h"
#include "plan_window/plan_window_fixture.h"
#include "plan_window/recorder_colours.h"
#include "support/named_rows.h"
#include "support/pixels.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

class UndoTest : public PlanWindowTest {
protected:
  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

  QString Text(const char* name) {
    QWidget* widget = Find(name);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) return spin->text();
    auto* field = qobject_cast<QLineEdit*>(widget);
    return field ? field->text() : QString();
  }

  QStringList Names() {
    QStringList names;
    const QAbstractItemModel& list = *Find<QListView>("recorderList")->model();
    for (int row = 0; row < list.rowCount(); ++row) names << list.index(row, 0).data().toString();
    return names;
  }

  void ChooseInList(int row) {
    auto* list = Find<QListView>("recorderList");
    ClickOn(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
  }
};

// Typed in one stretch, "Warehouse" is one edit; undone, the field and the
// title show the name before it, and done again, the name typed. The keys
// typed after the focus came back to a field are an edit of their own.
TEST_F(UndoTest, KeysTypedIntoAFieldAreOneEdit) {
  ASSERT_TRUE(Open());
  Fill("planName", QStringLiteral("Warehouse"));
  Fill("recorderName", QStringLiteral("Gate"));
  Key(Qt::Key_Tab);
  Fill("recorderName", QStringLiteral("Gate 2"));

  Undo();
  EXPECT_EQ(Text("recorderName"), QStringLiteral("Gate"));
  Undo();
  EXPECT_EQ(Text("recorderName"), QStringLiteral("Recorder 1"));
  EXPECT_EQ(Names(), QStringList{"Recorder 1"});
  Undo();
  EXPECT_EQ(Text("planName"), QStringLiteral("New site"));
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("Untitled[*] - New site - Site plan"));
  EXPECT_FALSE(window()->isWindowModified());

  Redo();
  EXPECT_EQ(Text("planName"), QStringLiteral("Warehouse"));
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text("recorderName"), QStringLiteral("Gate"));
  EXPECT_EQ(Names(), QStringList{"Gate"});
  EXPECT_TRUE(window()->isWindowModified());
}

// The focus in a cell's editor, a spin box or a list: the window's undo
// still takes the key.
TEST_F(UndoTest, CellsAndTheirAnswersComeBack) {
  ASSERT_TRUE(Open());
  TypeHallA();
  const std::vector<QStringList> hallA = Answers();
  Click("addGroup");
  TypeInCell(2, 0, QStringLiteral("2"));
  ASSERT_EQ(Find<QTableView>("groupTable")->model()->rowCount(), 3);

  Undo();
  EXPECT_EQ(CellText(2, 0), QStringLiteral("1"));
  Undo();
  EXPECT_EQ(Find<QTableView>("groupTable")->model()->rowCount(), 2);
  EXPECT_EQ(Answers(), hallA);
  // The minutes typed last into the second group.
  Undo();
  EXPECT_EQ(CellText(1, 6), QStringLiteral("0"));
  Redo();
  EXPECT_EQ(CellText(1, 6), QStringLiteral("3"));
  EXPECT_EQ(Answers(), hallA);
}

// Warehouse Hall A's removal, which lost it for good before.
TEST_F(UndoTest, RemovedRecorderComesBackInItsPlaceWithItsColour) {
  ASSERT_TRUE(Open());
  TypeHallA();
  TypeGate();
  Click("addRecorder");
  Click("hasDrives");
  const std::vector<QStringList> three = Answers();
  ChooseInList(0);
  Click("removeRecorder");
  EXPECT_EQ(Names(), (QStringList{"Gate", "Recorder 3"}));
  // The colour it had goes to no other while it is away...
  Click("addRecorder");
  Undo();

  Undo();
  EXPECT_EQ(Names(), (QStringList{"Hall A", "Gate", "Recorder 3"}));
  EXPECT_EQ(Answers(), three);
  EXPECT_EQ(Find<QListView>("recorderList")->currentIndex().row(), 0);
  EXPECT_EQ(Text("recorderName"), QStringLiteral("Hall A"));
  EXPECT_EQ(Text("driveCount"), QStringLiteral("4"));
  // ...and it has it again.
  EXPECT_GT(PixelsNear(Find("daysChart")->grab().toImage(),
                       QColor::fromRgb(plan_window::kRecorderColours[0])),
            100);
  Redo();
  EXPECT_EQ(Names(), (QStringList{"Gate", "Recorder 3"}));
}

// Saved, the stack is clean: undoing past the save marks the title, doing
// it again takes the mark away.
TEST_F(UndoTest, TheTitlesMarkFollowsWhatIsSaved) {
  ASSERT_TRUE(Open());
  Fill("planName", QStringLiteral("Depot"));
  files_ = {folder_ / "depot.json"};
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(window()->isWindowModified());

  Undo();
  EXPECT_TRUE(window()->isWindowModified());
  Redo();
  EXPECT_FALSE(window()->isWindowModified());
  // Typing on in the same field after the save is an edit of its own.
  Type(QStringLiteral(" 2"));
  EXPECT_TRUE(window()->isWindowModified());
  Undo();
  EXPECT_FALSE(window()->isWindowModified());
  EXPECT_EQ(Text("planName"), QStringLiteral("Depot"));
  EXPECT_EQ((*plan::OpenPlan(folder_ / "depot.json")).name, "Depot");
}

struct ListEditRow {
  const char* name;
  std::function<void(PlanWindowDriver&)> act;
  QStringList after;
  int chosen;  // the row chosen afterwards
};

const ListEditRow kListEditRows[] = {
    {"Duplicate",
     [](PlanWindowDriver& user) {
       user.Fill("recorderName", QStringLiteral("Gate"));
       user.Click("duplicateRecorder");
     },
     {"Gate", "Gate (copy)"},
     1},
    {"MoveDown",
     [](PlanWindowDriver& user) {
       user.Click("addRecorder");
       auto* list = user.Find<QListView>("recorderList");
       user.ClickOn(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
       user.Click("moveRecorderDown");
     },
     {"Recorder 2", "Recorder 1"},
     1},
    // A button's key presses it, and lets it go a moment later.
    {"MoveUpByItsKeys",
     [](PlanWindowDriver& user) {
       user.Click("addRecorder");
       user.Key(Qt::Key_Up, Qt::AltModifier);
       const QDeadlineTimer deadline(5000);
       while (user.Find<QListView>("recorderList")->currentIndex().row() != 0 &&
              !deadline.hasExpired())
         QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
     },
     {"Recorder 2", "Recorder 1"},
     0},
};

class ListEdit : public PlanWindowFixture<testing::TestWithParam<ListEditRow>> {};

TEST_P(ListEdit, GoesOnTheListAndIsUndone) {
  ASSERT_TRUE(Open());
  GetParam().act(*this);
  auto* list = Find<QListView>("recorderList");
  QStringList names;
  for (int row = 0; row < list->model()->rowCount(); ++row)
    names << list->model()->index(row, 0).data().toString();
  EXPECT_EQ(names, GetParam().after);
  EXPECT_EQ(list->currentIndex().row(), GetParam().chosen);
  EXPECT_EQ(Find<QLineEdit>("recorderName")->text(), GetParam().after[GetParam().chosen]);
  // The answers' rows follow the list's.
  for (qsizetype row = 0; row < names.size(); ++row)
    EXPECT_EQ(Answers()[static_cast<std::size_t>(row)].front(), names[row]);

  Key(Qt::Key_Z, Qt::ControlModifier);
  names.clear();
  for (int row = 0; row < list->model()->rowCount(); ++row)
    names << list->model()->index(row, 0).data().toString();
  EXPECT_NE(names, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Recorders, ListEdit, testing::ValuesIn(kListEditRows),
                         RowName<ListEditRow>);

// A new recorder shows nothing of the one chosen before it: its target and
// drives, ticked, are the plain ones.
TEST_F(UndoTest, NewRecorderStartsFromPlainValues) {
  ASSERT_TRUE(Open());
  Click("hasTarget");
  Fill("targetDays", QStringLiteral("31"));
  Click("hasDrives");
  Fill("driveCount", QStringLiteral("6"));
  Fill("driveSize", QStringLiteral("12"));
  Choose("raid", QStringLiteral("6"));
  Fill("spares", QStringLiteral("1"));

  Click("addRecorder");
  EXPECT_EQ(Text("targetDays"), QStringLiteral("30"));
  EXPECT_EQ(Text("driveCount"), QStringLiteral("1"));
  EXPECT_EQ(Text("driveSize"), QStringLiteral("4.000"));
  EXPECT_EQ(Find<QComboBox>("raid")->currentText(), QStringLiteral("none"));
  EXPECT_EQ(Text("spares"), QStringLiteral("0"));
  Click("hasDrives");
  // One drive of 4 TB: what a camera of RX-A writes in 3,725.29 GB.
  EXPECT_EQ(Answers()[1][2], QStringLiteral("3,725.29"));
}

// The Edit menu, opened with its letter, does what the keys do.
TEST_F(UndoTest, EditMenuUndoesAndRedoes) {
  ASSERT_TRUE(Open());
  Fill("planName", QStringLiteral("Depot"));
  Key(Qt::Key_E, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(menu && QTest::qWaitForWindowExposed(menu)) << "the Edit menu did not open";
  QAction* undo = window()->findChild<QAction*>(QStringLiteral("undo"));
  QAction* redo = window()->findChild<QAction*>(QStringLiteral("redo"));
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  const QPoint centre = menu->actionGeometry(undo).center();
  QTest::mouseMove(menu->windowHandle(), centre);
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, centre);

  EXPECT_EQ(Text("planName"), QStringLiteral("New site"));
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
}

// The members of a plan of version 2 that the window edits: the share of
// the drives kept free and the seconds kept around each event, undone as
// every edit, and saved as a plan of version 2.
TEST_F(UndoTest, KeptFreeAndEventSecondsAreEditedUndoneAndSaved) {
  ASSERT_TRUE(Open());
  TypeHallA();
  const std::vector<QStringList> hallA = Answers();
  Fill("reservePercent", QStringLiteral("10"));
  // 90 % of the 11,175.87 GB of four drives of 4 TB in RAID 5.
  EXPECT_EQ(Answers()[0][2], QStringLiteral("10,058.28"));
  // The events of the second group, 3 minutes, with half a minute before.
  TypeInCell(1, 7, QStringLiteral("30"));
  EXPECT_EQ(CellText(1, 7), QStringLiteral("30"));
  const std::vector<QStringList> edited = Answers();
  EXPECT_NE(edited[0][1], hallA[0][1]);

  Undo();
  EXPECT_EQ(CellText(1, 7), QStringLiteral("0"));
  Undo();
  EXPECT_EQ(Text("reservePercent"), QStringLiteral("0.0"));
  EXPECT_EQ(Answers(), hallA);
  Redo();
  Redo();
  EXPECT_EQ(Answers(), edited);

  files_ = {folder_ / "hall.json"};
  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = plan::OpenPlan(folder_ / "hall.json");
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved->version, 2);
  const plan::Recorder& hall = saved->recorders[0];
  EXPECT_EQ(hall.drives->reservePercent, 10);
  const auto& events = std::get<plan::PictureRecording>(hall.groups[1].recording).events;
  EXPECT_EQ(events->preSeconds, 30);
  EXPECT_EQ(events->postSeconds, std::nullopt);
}

// Seconds around an event are for a group with events: without, the cell
// takes no edit, and clearing the events clears them.
TEST_F(UndoTest, EventSecondsGoWithTheEvents) {
  ASSERT_TRUE(Open());
  TypeInCell(0, 5, QStringLiteral("4"));
  TypeInCell(0, 6, QStringLiteral("2"));
  TypeInCell(0, 8, QStringLiteral("15"));
  EXPECT_EQ(CellText(0, 8), QStringLiteral("15"));
  ClickCell(0, 5);
  Key(Qt::Key_F2);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Return);
  EXPECT_EQ(CellText(0, 5), QStringLiteral("-"));
  EXPECT_EQ(CellText(0, 8), QString());
  TypeInCell(0, 8, QStringLiteral("15"));
  EXPECT_EQ(CellText(0, 8), QString());
}

}  // namespace
