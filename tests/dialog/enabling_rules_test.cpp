// Only the inputs that the current choices use are enabled, and any change
// of an input empties a shown result.
#include <functional>

#include "dialog_fixture.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// One thing the user does.
struct Action {
  // Shown as a trace with a failure in EnablingRuleTest, to tell which step of a row went wrong.
  const char* what;
  // Takes the driver as an argument because the actions are built before a window exists; the test
  // passes itself in.
  std::function<void(DialogDriver&)> run;
};

Action ClickOn(const char* what, int id) {
  return {what, [id](DialogDriver& user) { user.Click(id); }};
}
// The lambda keeps the pointer, not a copy of the characters, so the text must outlive the action.
// String literals do.
Action TypeInto(const char* what, int id, const char* text) {
  return {what, [id, text](DialogDriver& user) { user.Type(id, QLatin1String(text)); }};
}
// Reads the length when the action runs, not when the table is built, so it deletes whatever the
// field holds by then: three characters for "500". An empty field gets no Backspace.
Action EraseIn(const char* what, int id) {
  return {what, [id](DialogDriver& user) {
            user.Backspace(id, static_cast<int>(user.FieldText(id).size()));
          }};
}
Action BackspaceIn(const char* what, int id) {
  return {what, [id](DialogDriver& user) { user.Backspace(id); }};
}
// The item must match a list entry exactly, case included. Otherwise Choose raises a fatal
// failure, which is why the tests run actions inside ASSERT_NO_FATAL_FAILURE.
Action ChooseIn(const char* what, int id, const char* item) {
  return {what, [id, item](DialogDriver& user) { user.Choose(id, QLatin1String(item)); }};
}

// The tables below copy these objects during start-up, and objects in one source file are
// initialised from top to bottom, so the actions must stay above the tables.
const Action kDisk = ClickOn("disk mode", IDC_MODE_DISK);
const Action kTime = ClickOn("time mode", IDC_MODE_TIME);
const Action kSmart = ClickOn("smart recording", IDC_SMART);
const Action kTypeCount = TypeInto("event count", IDC_EVENTCOUNT, "5");
const Action kTypeEventDuration = TypeInto("event duration", IDC_EVENTDURATION, "7");
const Action kEraseCount = EraseIn("erase event count", IDC_EVENTCOUNT);
const Action kEraseEventDuration = EraseIn("erase event duration", IDC_EVENTDURATION);

// A field and its label must be enabled and disabled together, so each pair shares one expected
// value.
const int kDurationPair[] = {IDC_DURATION_LABEL, IDC_DURATION};
const int kDiskSizePair[] = {IDC_DISKSIZE_LABEL, IDC_DISKSIZE};
// The smart-recording controls other than the motion list.
const int kSmartControls[] = {IDC_EVENTDURATION_LABEL, IDC_EVENTDURATION, IDC_EVENTCOUNT_LABEL,
                              IDC_EVENTCOUNT,          IDC_MOTION_LABEL,  IDC_EVENT_GROUP};
// Controls that no rule ever disables.
const int kAlwaysEnabled[] = {IDC_MODE_TIME,     IDC_MODE_DISK,   IDC_SMART,     IDC_MODE_GROUP,
                              IDC_OPTIONS_GROUP, IDC_SMART_GROUP, IDC_PRODUCT,   IDC_CAMERAS,
                              IDC_HOURS,         IDC_PICSIZE,     IDC_CALCULATE, ui::IDOK,
                              IDC_LANG_EN,       IDC_LANG_DE,     IDC_LANG_ES};

struct RuleRow {
  const char* name;
  // Run in this order on a newly opened window; an empty list checks the opening state.
  std::vector<Action> actions;
  bool duration;  // the duration pair
  bool diskSize;  // the disk-size pair
  bool smart;     // the smart-recording controls but the motion list
  // Kept apart from smart because the list can be disabled while the other smart-recording
  // controls are enabled: text typed in either event field disables it.
  bool motion;    // the motion list
};

// Text in an event field counts, not its value, so "0" disables the motion list just as "5" does.
// Emptying one field is not enough while the other still holds "7". Switching smart recording off
// and on again enables the list even though "5" is still in the field, so the same text can go
// with either state, depending on what was done last.
const RuleRow kRuleRows[] = {
    {"AsOpened", {}, false, true, false, false},
    {"DiskMode", {kDisk}, true, false, false, false},
    {"BackToTimeMode", {kDisk, kTime}, false, true, false, false},
    {"TimeModeClickedAgain", {kTime}, false, true, false, false},
    {"DiskModeClickedAgain", {kDisk, kDisk}, true, false, false, false},
    {"SmartRecordingOn", {kSmart}, false, true, true, true},
    {"SmartRecordingOnInDiskMode", {kDisk, kSmart}, true, false, true, true},
    {"FirstEventCountCharacter", {kSmart, kTypeCount}, false, true, true, false},
    {"EventCountZeroCountsAsInput",
     {kSmart, TypeInto("zero", IDC_EVENTCOUNT, "0")},
     false,
     true,
     true,
     false},
    {"FirstEventDurationCharacter", {kSmart, kTypeEventDuration}, false, true, true, false},
    {"OneOfTwoCharactersDeleted",
     {kSmart, TypeInto("two digits", IDC_EVENTCOUNT, "25"),
      BackspaceIn("one character", IDC_EVENTCOUNT)},
     false,
     true,
     true,
     false},
    {"LastEventCountCharacterDeleted", {kSmart, kTypeCount, kEraseCount}, false, true, true, true},
    {"OneOfTwoEventFieldsEmptied",
     {kSmart, kTypeCount, kTypeEventDuration, kEraseCount},
     false,
     true,
     true,
     false},
    {"BothEventFieldsEmptied",
     {kSmart, kTypeCount, kTypeEventDuration, kEraseCount, kEraseEventDuration},
     false,
     true,
     true,
     true},
    {"SmartRecordingOffWithEventText", {kSmart, kTypeCount, kSmart}, false, true, false, false},
    {"SmartRecordingOnAgainWithEventText",
     {kSmart, kTypeCount, kSmart, kSmart},
     false,
     true,
     true,
     true},
    {"ModeChangeLeavesSmartRecordingAlone", {kSmart, kTypeCount, kDisk}, true, false, true, false},
};

class EnablingRuleTest : public DialogFixture<testing::TestWithParam<RuleRow>> {};

TEST_P(EnablingRuleTest, EnablesOnlyTheInputsInUse) {
  ASSERT_TRUE(Open());
  for (const Action& action : GetParam().actions) {
    SCOPED_TRACE(action.what);
    // A fatal failure inside an action leaves just that helper, so without this wrapper the later
    // steps would run on a window in the wrong state.
    ASSERT_NO_FATAL_FAILURE(action.run(*this));
  }
  for (const int id : kDurationPair) EXPECT_EQ(Enabled(id), GetParam().duration) << id;
  for (const int id : kDiskSizePair) EXPECT_EQ(Enabled(id), GetParam().diskSize) << id;
  for (const int id : kSmartControls) EXPECT_EQ(Enabled(id), GetParam().smart) << id;
  EXPECT_EQ(Enabled(IDC_MOTION), GetParam().motion);
  // Enabled() is also false, with a failure of its own, for a control that does not exist.
  for (const int id : kAlwaysEnabled) EXPECT_TRUE(Enabled(id)) << id;
}

INSTANTIATE_TEST_SUITE_P(Situations, EnablingRuleTest, testing::ValuesIn(kRuleRows),
                         RowName<RuleRow>);

TEST_F(DialogTest, DisabledFieldKeepsWhatWasTypedAndTakesNoTyping) {
  ASSERT_TRUE(Open());
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  Click(IDC_MODE_DISK);
  // Possible here because disk mode has enabled the duration field.
  Type(IDC_DURATION, QStringLiteral("30"));
  EXPECT_EQ(FieldText(IDC_DISKSIZE), QStringLiteral("500"));
  // Had the disabled field taken the key, its text would now be "5007".
  Type(IDC_DISKSIZE, QStringLiteral("7"));
  EXPECT_EQ(FieldText(IDC_DISKSIZE), QStringLiteral("500"));

  Click(IDC_MODE_TIME);
  EXPECT_TRUE(Enabled(IDC_DISKSIZE));
  EXPECT_EQ(FieldText(IDC_DISKSIZE), QStringLiteral("500"));
  EXPECT_EQ(FieldText(IDC_DURATION), QStringLiteral("30"));
}

TEST_F(DialogTest, SmartRecordingOffKeepsTheEventTextsAndTheMotion) {
  ASSERT_TRUE(Open());
  Click(IDC_SMART);
  // The motion has to be chosen before the event texts are typed: the first character disables the
  // list, and Choose requires an enabled one.
  Choose(IDC_MOTION, QStringLiteral("60%"));
  Type(IDC_EVENTCOUNT, QStringLiteral("4"));
  Type(IDC_EVENTDURATION, QStringLiteral("25"));
  Click(IDC_SMART);
  ASSERT_FALSE(Checked(IDC_SMART));

  EXPECT_EQ(FieldText(IDC_EVENTCOUNT), QStringLiteral("4"));
  EXPECT_EQ(FieldText(IDC_EVENTDURATION), QStringLiteral("25"));
  EXPECT_EQ(Selected(IDC_MOTION), QStringLiteral("60%"));
  // Switching back on must bring back the chosen motion and enable its list, although both event
  // fields still hold text.
  Click(IDC_SMART);
  EXPECT_EQ(Selected(IDC_MOTION), QStringLiteral("60%"));
  EXPECT_TRUE(Enabled(IDC_MOTION));
}

// A result is on show; one change of an input empties it.
struct ChangeRow {
  const char* name;
  // Also decides which field is enabled for the change, so a row that types a duration needs true
  // and one that edits the disk size needs false.
  bool diskMode;  // the result was worked out in disk mode
  Action change;
};

// Clicking the mode already chosen empties the result too, though no input takes a new value. The
// typed rows add to what is there: "0" turns the disk size 500 into 5000, and "1" turns the
// duration 30 into 301.
const ChangeRow kChangeRows[] = {
    {"EventCountTyped", false, kTypeCount},
    {"EventDurationTyped", false, kTypeEventDuration},
    {"ProductChosen", false, ChooseIn("product", IDC_PRODUCT, "RX-B")},
    {"CamerasChosen", false, ChooseIn("cameras", IDC_CAMERAS, "2")},
    {"HoursChosen", false, ChooseIn("hours", IDC_HOURS, "12")},
    {"PictureSizeChosen", false, ChooseIn("picture size", IDC_PICSIZE, "30 KB")},
    {"MotionChosen", false, ChooseIn("motion", IDC_MOTION, "50%")},
    {"DiskSizeTyped", false, TypeInto("disk size", IDC_DISKSIZE, "0")},
    {"DiskSizeErased", false, EraseIn("disk size", IDC_DISKSIZE)},
    {"DurationTyped", true, TypeInto("duration", IDC_DURATION, "1")},
    {"TimeModeClickedAgain", false, kTime},
    {"DiskModeClickedAgain", true, kDisk},
    {"DiskModeClicked", false, kDisk},
    {"TimeModeClicked", true, kTime},
    {"SmartRecordingClicked", false, kSmart},
};

class ResultClearingTest : public DialogFixture<testing::TestWithParam<ChangeRow>> {};

TEST_P(ResultClearingTest, ChangeOfAnInputEmptiesTheResult) {
  ASSERT_TRUE(Open());
  // Smart recording is on for every row so that the event fields and the motion list can be used;
  // in the SmartRecordingClicked row the change then switches it off.
  Click(IDC_SMART);
  // Comes before the change of mode, because disk mode disables this field.
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  if (GetParam().diskMode) {
    Click(IDC_MODE_DISK);
    Type(IDC_DURATION, QStringLiteral("30"));
  }
  Click(IDC_CALCULATE);
  // There must be a result to lose, or the final check would pass on a field that was empty from
  // the start.
  ASSERT_NE(ResultText(), "");

  ASSERT_NO_FATAL_FAILURE(GetParam().change.run(*this));
  EXPECT_EQ(ResultText(), "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, ResultClearingTest, testing::ValuesIn(kChangeRows),
                         RowName<ChangeRow>);

}  // namespace
