// The site plan typed into the window as a user types it: the answers of
// each recorder and the totals follow every key, to the numbers of the plan
// worked in the README; the editors keep each value within its range; a
// recorder that breaks a rule is named on a line and left out.
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <functional>

#include "plan_window/plan_window_fixture.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

const QStringList kHallA{"Hall A",   "63.52", "11,175.87", "175.95", "met",
                         "1,905.53", "3",     "16.71",     "6.31"};
const QStringList kGate{
    "Gate",  "247.19", "1,862.65", "7.54", "short by 357.46 days", "90,225.22", "no count holds it",
    "24.58", "24.58"};
const QStringList kTotals{"Total",     "310.71", "13,038.52", "",     "",
                          "92,130.75", "",       "41.29",     "30.89"};

TEST_F(PlanWindowTest, AnswersAndTotalsFollowTheKeys) {
  ASSERT_TRUE(Open());
  TypeHallA();
  ASSERT_EQ(Answers().size(), 2u);
  EXPECT_EQ(Answers().front(), kHallA);
  EXPECT_EQ(Answers().back().mid(0, 2), (QStringList{"Total", "63.52"}));

  TypeGate();

  EXPECT_EQ(Answers(), (std::vector<QStringList>{kHallA, kGate, kTotals}));
  EXPECT_EQ(Message(), QString());
  EXPECT_TRUE(window()->isWindowModified());
  EXPECT_TRUE(boxes_.empty());
}

// What a user sees in the field or cell a row looks at.
using Reading = std::function<QString(PlanWindowDriver&)>;

Reading Cell(int row, int column) {
  return [=](PlanWindowDriver& user) { return user.CellText(row, column); };
}

Reading Field(const char* name) {
  return [=](PlanWindowDriver& user) {
    QWidget* widget = user.Find(name);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) return spin->text();
    auto* field = qobject_cast<QLineEdit*>(widget);
    return field ? field->text() : QString();
  };
}

struct LimitRow {
  const char* name;
  std::function<void(PlanWindowDriver&)> act;
  Reading read;
  QString shown;
};

const LimitRow kLimitRows[] = {
    {"HoursUpTo24", [](PlanWindowDriver& user) { user.TypeInCell(0, 1, QStringLiteral("99")); },
     Cell(0, 1), "9"},
    {"CamerasUpToTheModels",
     [](PlanWindowDriver& user) { user.TypeInCell(0, 0, QStringLiteral("7")); }, Cell(0, 0), "1"},
    {"FewerCamerasWithASmallerModel",
     [](PlanWindowDriver& user) {
       user.Choose("recorderModel", QStringLiteral("RX-E"));
       user.TypeInCell(0, 0, QStringLiteral("16"));
       user.Choose("recorderModel", QStringLiteral("RX-A"));
     },
     Cell(0, 0), "4"},
    {"EventsOf15Digits",
     [](PlanWindowDriver& user) { user.TypeInCell(0, 5, QStringLiteral("1234567890123456")); },
     Cell(0, 5), "123456789012345"},
    {"EventsBringMinutesOfNone",
     [](PlanWindowDriver& user) { user.TypeInCell(0, 5, QStringLiteral("20")); }, Cell(0, 6), "0"},
    {"ClearedEventsClearTheMinutes",
     [](PlanWindowDriver& user) {
       user.TypeInCell(0, 5, QStringLiteral("20"));
       user.TypeInCell(0, 6, QStringLiteral("3"));
       user.ClickCell(0, 5);
       user.Key(Qt::Key_F2);
       user.Key(Qt::Key_Backspace);
       user.Key(Qt::Key_Return);
     },
     Cell(0, 6), "-"},
    {"MeasuredGroupHasNoMotion",
     [](PlanWindowDriver& user) {
       user.TypeInCell(0, 4, QStringLiteral("20"));
       user.StepInCell(0, 2, 6);
       user.TypeInCell(0, 4, QStringLiteral("20"));
     },
     Cell(0, 4), ""},
    // The arrows step by ten; a motion between the steps is not taken.
    {"MotionStepsByTen",
     [](PlanWindowDriver& user) {
       user.ClickCell(0, 4);
       user.Key(Qt::Key_F2);
       user.Key(Qt::Key_Up);
       user.Key(Qt::Key_Up);
       user.Key(Qt::Key_Return);
     },
     Cell(0, 4), "20"},
    {"MotionBetweenTheStepsIsRefused",
     [](PlanWindowDriver& user) {
       user.TypeInCell(0, 4, QStringLiteral("30"));
       user.TypeInCell(0, 4, QStringLiteral("55"));
     },
     Cell(0, 4), "30"},
    {"MeasuredKbpsUpToAMillion",
     [](PlanWindowDriver& user) {
       user.StepInCell(0, 2, 6);
       user.TypeInCell(0, 3, QStringLiteral("12345678"));
     },
     Cell(0, 3), "123456"},
    {"TargetUpToACentury",
     [](PlanWindowDriver& user) {
       user.Click("hasTarget");
       user.Fill("targetDays", QStringLiteral("99999"));
     },
     Field("targetDays"), "9999"},
    {"DrivesUpToAThousand",
     [](PlanWindowDriver& user) {
       user.Click("hasDrives");
       user.Fill("driveCount", QStringLiteral("5000"));
     },
     Field("driveCount"), "500"},
    {"FewerSparesThanDrives",
     [](PlanWindowDriver& user) {
       user.Click("hasDrives");
       user.Fill("driveCount", QStringLiteral("3"));
       user.Fill("spares", QStringLiteral("2"));
       user.Fill("driveCount", QStringLiteral("1"));
     },
     Field("spares"), "0"},
    {"DriveSizeFromAGigabyte",
     [](PlanWindowDriver& user) {
       user.Click("hasDrives");
       user.Fill("driveSize", QStringLiteral("0.0001"));
     },
     Field("driveSize"), "0.000"},
    // A control of direction would show the name in another order than it
    // is written; the letters around it are taken.
    {"NameWithoutDirectionControls",
     [](PlanWindowDriver& user) {
       user.Fill("recorderName", QStringLiteral("Hall\u202E A\u2066"));
     },
     Field("recorderName"), "Hall A"},
    {"NameWithOtherCharactersBeyondAscii",
     [](PlanWindowDriver& user) {
       user.Fill("recorderName", QStringLiteral("Tor S\u00FCd\u202F1"));
     },
     Field("recorderName"), "Tor S\u00FCd\u202F1"},
    {"EmptyNameShowsTheNameAgain",
     [](PlanWindowDriver& user) {
       user.Fill("recorderName", QString());
       user.Key(Qt::Key_Backspace);
       user.Key(Qt::Key_Tab);
     },
     Field("recorderName"), "Recorder 1"},
};

class EditorLimits : public PlanWindowFixture<testing::TestWithParam<LimitRow>> {};

TEST_P(EditorLimits, KeepTheValueInItsRange) {
  ASSERT_TRUE(Open());
  GetParam().act(*this);

  EXPECT_EQ(GetParam().read(*this), GetParam().shown);
  // The answers take only values a plan file may hold.
  EXPECT_EQ(Message(), QString());
  EXPECT_EQ(Answers().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Fields, EditorLimits, testing::ValuesIn(kLimitRows), RowName<LimitRow>);

// Takes the first group's cameras and the drives away.
void MendCamerasAndDrives(PlanWindowDriver& user) {
  if (user.Find<QWidget>("hasDrives")->property("checked").toBool()) user.Click("hasDrives");
  user.TypeInCell(0, 0, QStringLiteral("1"));
}

struct WrongRow {
  const char* name;
  std::function<void(PlanWindowDriver&)> act;
  QString message;
  std::function<void(PlanWindowDriver&)> mend = MendCamerasAndDrives;
};

const WrongRow kWrongRows[] = {
    {"MoreCamerasThanTheModelTakes",
     [](PlanWindowDriver& user) {
       user.TypeInCell(0, 0, QStringLiteral("3"));
       user.Click("addGroup");
       user.TypeInCell(1, 0, QStringLiteral("3"));
     },
     "Recorder 1: its groups hold 6 cameras, more than the 4 that RX-A takes"},
    {"MirrorOfThreeDrives",
     [](PlanWindowDriver& user) {
       user.Click("hasDrives");
       user.Fill("driveCount", QStringLiteral("3"));
       user.Choose("raid", QStringLiteral("1"));
     },
     "Recorder 1: 3 drives besides the spares do not make RAID 1"},
    {"Raid6OfThreeBesidesTheSpare",
     [](PlanWindowDriver& user) {
       user.Click("hasDrives");
       user.Fill("driveCount", QStringLiteral("4"));
       user.Fill("spares", QStringLiteral("1"));
       user.Choose("raid", QStringLiteral("6"));
     },
     "Recorder 1: 3 drives besides the spares do not make RAID 6"},
    // 61 minutes of events in an hour of recording.
    {"EventsLongerThanTheHours",
     [](PlanWindowDriver& user) {
       user.TypeInCell(0, 1, QStringLiteral("1"));
       user.TypeInCell(0, 5, QStringLiteral("61"));
       user.TypeInCell(0, 6, QStringLiteral("1"));
     },
     "Recorder 1: the 61 events of 1 minutes of group 1 last longer than its 1 hours a day",
     [](PlanWindowDriver& user) { user.TypeInCell(0, 1, QStringLiteral("2")); }},
};

class WrongRecorder : public PlanWindowFixture<testing::TestWithParam<WrongRow>> {};

TEST_P(WrongRecorder, IsNamedOnALineAndLeftOutUntilMended) {
  ASSERT_TRUE(Open());
  Click("addRecorder");
  Click("addRecorder");
  auto* list = Find<QListView>("recorderList");
  ASSERT_EQ(list->currentIndex().row(), 2);
  // The first recorder chosen again, by a click and the keys of the list.
  ClickOn(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
  Key(Qt::Key_Up);
  ASSERT_EQ(list->currentIndex().row(), 0);
  GetParam().act(*this);

  EXPECT_EQ(Message(), GetParam().message);
  std::vector<QString> names;
  for (const QStringList& row : Answers()) names.push_back(row.front());
  EXPECT_EQ(names, (std::vector<QString>{"Recorder 2", "Recorder 3", "Total"}));
  // No box as the user types; one when the plan would be saved.
  EXPECT_TRUE(boxes_.empty());
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(boxes_[0].text.endsWith(GetParam().message)) << boxes_[0].text.toStdString();
  EXPECT_TRUE(fileCalls_.empty());

  GetParam().mend(*this);
  EXPECT_EQ(Message(), QString());
  EXPECT_EQ(Answers().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Rules, WrongRecorder, testing::ValuesIn(kWrongRows), RowName<WrongRow>);

// Every field, list and button by Tab, top to bottom and left to right,
// each named for a screen reader by its label; the labels' letters lead to
// their fields.
TEST_F(PlanWindowTest, TabGoesThroughEveryFieldEachNamed) {
  ASSERT_TRUE(Open());
  Click("addRecorder");
  Click("hasTarget");
  Click("hasDrives");
  Click("addGroup");
  Find<QWidget>("planName")->setFocus();

  QStringList order;
  for (int i = 0; i < 20; ++i) {
    QWidget* focus = QApplication::focusWidget();
    while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
    ASSERT_NE(focus, nullptr);
    order << focus->objectName();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focus);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << focus->objectName().toStdString();
    Key(Qt::Key_Tab);
  }

  // The last recorder is chosen: it moves up, not down.
  EXPECT_EQ(order,
            (QStringList{"planName",          "recorderList",   "moveRecorderUp", "addRecorder",
                         "duplicateRecorder", "removeRecorder", "recorderName",   "recorderModel",
                         "hasTarget",         "targetDays",     "hasDrives",      "driveCount",
                         "driveSize",         "raid",           "spares",         "reservePercent",
                         "groupTable",        "addGroup",       "removeGroup",    "answersTable"}));
  EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("planName"));
}

struct MnemonicRow {
  const char* name;
  Qt::Key key;
  const char* field;
};

// Every label of a field, in English; the check boxes' and buttons' own
// letters press them.
const MnemonicRow kMnemonicRows[] = {
    {"PlanName", Qt::Key_N, "planName"},
    {"Recorders", Qt::Key_R, "recorderList"},
    {"RecorderName", Qt::Key_C, "recorderName"},
    {"Model", Qt::Key_M, "recorderModel"},
    {"Drives", Qt::Key_I, "driveCount"},
    {"Size", Qt::Key_Z, "driveSize"},
    {"Raid", Qt::Key_D, "raid"},
    {"Spares", Qt::Key_P, "spares"},
    {"KeptFree", Qt::Key_K, "reservePercent"},
    {"Groups", Qt::Key_G, "groupTable"},
    {"Answers", Qt::Key_S, "answersTable"},
};

class Mnemonic : public PlanWindowFixture<testing::TestWithParam<MnemonicRow>> {};

TEST_P(Mnemonic, LeadsToTheField) {
  ASSERT_TRUE(Open());
  Click("hasDrives");
  Find<QWidget>("addRecorder")->setFocus();
  Key(GetParam().key, Qt::AltModifier);

  QWidget* focus = QApplication::focusWidget();
  while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->objectName(), QLatin1String(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(Labels, Mnemonic, testing::ValuesIn(kMnemonicRows), RowName<MnemonicRow>);

}  // namespace
