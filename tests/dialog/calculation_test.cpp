// The Calculate button, worked through the window's own controls, and the
// look of the result field.
#include <QFontInfo>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <clocale>

#include "dialog_fixture.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// The result line as the window composes it from the current texts.
std::string TimeLine(const char* number) {
  // Texts are read when the helper runs, so the expectation follows any SetText or language switch
  // made before it. The line break that starts the English result belongs to the text itself; a
  // replaced text such as "Aufnahmezeit:" gives a line without one.
  return std::string(Text(TXT_TIME_RESULT)) + " " + number + " " + Text(UNIT_CALC_TIME);
}
std::string DiskLine(const char* number) {
  // The unit is fixed here, while the days unit above comes from a text.
  return std::string(Text(TXT_HD_SIZE_RESULT)) + " " + number + " GB";
}

// The choices of one calculation; null leaves a list as it opened and a
// field empty.
struct CalcRow {
  // Becomes the last part of the test's name, so googletest needs it unique within the table and
  // made of letters, digits and underscores.
  const char* name;
  // Enter hands product, cameras, hours, pictureSize and field on without a null check, so a row
  // has to fill them in. Only motion and the two event fields may be null.
  const char* product;
  const char* cameras;
  const char* hours;
  const char* pictureSize;
  bool smart;
  const char* motion;
  const char* eventCount;
  const char* eventDuration;
  bool diskMode;
  const char* field;   // disk size in GB or duration in days
  const char* number;  // as the result line shows it
};

const char kFull[] = "Full Size (25KB)";

// The first two rows check each other: 741.58 GB for 30 days is 24.72 GB a day, and 500 / 24.72 is
// 20.23 days. Motion at 30% lifts 4.74 days to 12.23, not to 4.74 / 0.3 = 15.80, so the time
// without motion still takes space. In EventTimeAboveTheHoursIsNotClamped, 100 events of 30
// minutes make 50 hours against the 1 hour chosen. One-digit hours are written with a leading
// blank, as in " 8", to match the list's text.
const CalcRow kCalcRows[] = {
    {"StartUpChoicesTimeMode", "RX-A", "4", "24", kFull, false, nullptr, nullptr, nullptr, false,
     "500", "20.23"},
    {"StartUpChoicesDiskMode", "RX-A", "4", "24", kFull, false, nullptr, nullptr, nullptr, true,
     "30", "741.58"},
    {"MotionThirtyPercent", "RX-C", "8", "24", "20 KB", true, "30%", nullptr, nullptr, false, "500",
     "12.23"},
    {"EventsTakePrecedenceOverMotion", "RX-C", "8", "24", "20 KB", true, "30%", "10", "6", false,
     "500", "37.47"},
    {"EventCountWithoutDurationIsFullRate", "RX-C", "8", "24", "20 KB", true, "30%", "10", nullptr,
     false, "500", "4.74"},
    {"EventDurationWithoutCountIsFullRate", "RX-C", "8", "24", "20 KB", true, "30%", nullptr, "6",
     false, "500", "4.74"},
    {"ZeroEventCountIsFullRate", "RX-C", "8", "24", "20 KB", true, "30%", "0", "6", false, "500",
     "4.74"},
    {"WithoutSmartRecordingIsFullRate", "RX-C", "8", "24", "20 KB", false, nullptr, nullptr,
     nullptr, false, "500", "4.74"},
    {"RXFEightHoursDiskMode", "RX-F", "4", " 8", "35 KB", false, nullptr, nullptr, nullptr, true,
     "7", "672.91"},
    {"RXDMotionFiftyPercentDiskMode", "RX-D", "12", "12", "30 KB", true, "50%", nullptr, nullptr,
     true, "14", "726.75"},
    {"RXDWithoutSmartRecordingDiskMode", "RX-D", "12", "12", "30 KB", false, nullptr, nullptr,
     nullptr, true, "14", "1245.85"},
    {"EventTimeAboveTheHoursIsNotClamped", "RX-A", "4", " 1", kFull, true, nullptr, "100", "30",
     false, "500", "281.88"},
    {"DiskSizeZero", "RX-A", "4", "24", kFull, false, nullptr, nullptr, nullptr, false, "0",
     "0.00"},
    {"DurationZero", "RX-A", "4", "24", kFull, false, nullptr, nullptr, nullptr, true, "0", "0.00"},
};

class CalculationTest : public DialogFixture<testing::TestWithParam<CalcRow>> {
protected:
  // Sets the choices of the row in the order a user would.
  void Enter(const CalcRow& row) {
    // Product comes first because a change of product can refill the camera list and lose a choice
    // made there earlier. The macro is needed on each call: a fatal failure inside Choose only
    // leaves Choose, and the rest would go on with the wrong selection.
    ASSERT_NO_FATAL_FAILURE(Choose(IDC_PRODUCT, QLatin1String(row.product)));
    ASSERT_NO_FATAL_FAILURE(Choose(IDC_CAMERAS, QLatin1String(row.cameras)));
    ASSERT_NO_FATAL_FAILURE(Choose(IDC_HOURS, QLatin1String(row.hours)));
    ASSERT_NO_FATAL_FAILURE(Choose(IDC_PICSIZE, QLatin1String(row.pictureSize)));
    // Comes before the motion list and the event fields, which belong to smart recording.
    if (row.smart) Click(IDC_SMART);
    if (row.motion) {
      ASSERT_NO_FATAL_FAILURE(Choose(IDC_MOTION, QLatin1String(row.motion)));
    }
    if (row.eventCount) Type(IDC_EVENTCOUNT, QLatin1String(row.eventCount));
    if (row.eventDuration) Type(IDC_EVENTDURATION, QLatin1String(row.eventDuration));
    // The window opens in time mode, so only disk rows click. The switch has to precede the
    // typing, as each mode has its own field.
    if (row.diskMode) Click(IDC_MODE_DISK);
    Type(row.diskMode ? IDC_DURATION : IDC_DISKSIZE, QLatin1String(row.field));
  }
};

TEST_P(CalculationTest, ShowsTheAnswerInTheResultLine) {
  const CalcRow& row = GetParam();
  ASSERT_TRUE(Open());
  // Stops the test when a choice in Enter failed; otherwise the Calculate below would report a
  // misleading wrong number as well.
  ASSERT_NO_FATAL_FAILURE(Enter(row));
  Click(IDC_CALCULATE);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(ResultText(), row.diskMode ? DiskLine(row.number) : TimeLine(row.number));
}

INSTANTIATE_TEST_SUITE_P(Examples, CalculationTest, testing::ValuesIn(kCalcRows), RowName<CalcRow>);

// Spells out the whole English line. The table tests build their expectation from the same texts
// as the window, so a changed wording would pass there and fails only in tests like this one.
TEST_F(DialogTest, TimeModeLineInFull) {
  ASSERT_TRUE(Open());
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  Click(IDC_CALCULATE);
  EXPECT_EQ(ResultText(), "\nRecording time capacity in days: 20.23 Days");
}

TEST_F(DialogTest, DiskModeLineInFull) {
  ASSERT_TRUE(Open());
  Click(IDC_MODE_DISK);
  Type(IDC_DURATION, QStringLiteral("30"));
  Click(IDC_CALCULATE);
  EXPECT_EQ(ResultText(), "\nMinimal needed hard disk size: 741.58 GB");
}

TEST_F(DialogTest, LineTakesTheTextsCurrentAtCalculationAndGBInEveryLanguage) {
  ASSERT_TRUE(Open());
  SetText(TXT_TIME_RESULT, "Aufnahmezeit:");
  SetText(UNIT_CALC_TIME, "Tage");
  // The literal is split because a hex escape takes in every hex digit after it: written in one
  // piece, \x9F and the "e" would be read as a single escape. The four bytes are the UTF-8 forms
  // of "ö" and "ß".
  SetText(TXT_HD_SIZE_RESULT,
          "Plattengr\xC3\xB6\xC3\x9F"
          "e:");
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  Click(IDC_CALCULATE);
  EXPECT_EQ(ResultText(), "Aufnahmezeit: 20.23 Tage");

  Click(IDC_MODE_DISK);
  Type(IDC_DURATION, QStringLiteral("30"));
  Click(IDC_CALCULATE);
  EXPECT_EQ(ResultText(),
            "Plattengr\xC3\xB6\xC3\x9F"
            "e: 741.58 GB");
}

// The text's leading line break makes the split give an empty first part, so the answer is
// lines[1].
TEST_F(DialogTest, SecondLineOfTheResultHoldsTheAnswer) {
  ASSERT_TRUE(Open());
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  Click(IDC_CALCULATE);
  const QStringList lines = Result()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QString());
  EXPECT_TRUE(lines[1].contains(QStringLiteral("20.23"))) << lines[1].toStdString();
}

TEST_F(DialogTest, SameTextForTwoSizesGivesTheEarlierSize) {
  // Set before Open, so that the list is filled with two items that both read "15 KB".
  SetText(COMBO_MODE_MIDDLE, "15 KB");
  ASSERT_TRUE(Open());
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  // Items 1 and 2 normally stand for 15 and 20 KB. With equal texts both must give the 15 KB
  // answer: 24.72 GB a day at 25 KB becomes 14.83 at 15 KB, and 500 / 14.83 is 33.71.
  for (const int item : {1, 2}) {
    ChooseIndex(IDC_PICSIZE, item);
    Click(IDC_CALCULATE);
    // 15 KB a picture: 33.71 days; 20 KB would give 25.28.
    EXPECT_EQ(ResultText(), TimeLine("33.71")) << "item " << item;
  }
}

TEST_F(DialogTest, SizeTextsFromAnOldEditorStillFindTheirSize) {
  // Windows-1252, not UTF-8: the list must hand back the very bytes.
  SetText(COMBO_MODE_FULLSIZE,
          "Volle Gr\xF6\xDF"
          "e");
  ASSERT_TRUE(Open());
  ASSERT_EQ(Selected(IDC_PICSIZE), QString::fromUtf8("Volle Größe"));
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  Click(IDC_CALCULATE);
  // 20.23 is the answer for 25 KB, so the size was found although its text is not valid UTF-8.
  EXPECT_EQ(ResultText(), TimeLine("20.23"));
}

TEST_F(DialogTest, SizeBelongsToTheListPositionAfterALanguageSwitch) {
  ProgramFolder folder;
  // The Spanish file has to exist before the button is clicked. Each of its texts is the prefix
  // followed by the text's own name, which shows at a glance where a string came from.
  folder.WriteLanguage("ES", "es:");
  ASSERT_TRUE(Open());
  Click(IDC_LANG_ES);
  ASSERT_EQ(Selected(IDC_PICSIZE), QStringLiteral("es:COMBO_MODE_FULLSIZE"));
  // Item 3 is 30 KB: 24.72 * 30 / 25 is 29.66 GB a day, and 500 / 29.66 is 16.86 days.
  ChooseIndex(IDC_PICSIZE, 3);
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  Click(IDC_CALCULATE);
  // 30 KB a picture, whatever the wording.
  EXPECT_EQ(ResultText(), "es:TXT_TIME_RESULT 16.86 es:UNIT_CALC_TIME");
}

// Enter in a field presses the default button, Calculate, and the window
// stays open.
struct EnterRow {
  const char* name;
  int field;
  bool diskMode;
  bool events;  // smart recording with 10 events of 6 minutes
  const char* number;
};

// The EventDuration row expects 60.47 rather than 20.23, so it also proves that the typed events
// reached the calculation.
const EnterRow kEnterRows[] = {
    {"DiskSize", IDC_DISKSIZE, false, false, "20.23"},
    {"Duration", IDC_DURATION, true, false, "741.58"},
    {"EventDuration", IDC_EVENTDURATION, false, true, "60.47"},
};

class EnterKeyTest : public DialogFixture<testing::TestWithParam<EnterRow>> {};

TEST_P(EnterKeyTest, EnterInTheFieldCalculates) {
  const EnterRow& row = GetParam();
  ASSERT_TRUE(Open());
  if (row.events) {
    Click(IDC_SMART);
    Type(IDC_EVENTCOUNT, QStringLiteral("10"));
    Type(IDC_EVENTDURATION, QStringLiteral("6"));
  }
  // Typed in every row while the window is still in time mode. In the Duration row it stays behind
  // in the other mode's field and must not affect the answer.
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  if (row.diskMode) {
    Click(IDC_MODE_DISK);
    Type(IDC_DURATION, QStringLiteral("30"));
  }
  auto* field = Control<QLineEdit>(row.field);
  ASSERT_NE(field, nullptr);
  field->setFocus();
  // An empty result here means that the answer checked below can only come from the key press.
  ASSERT_EQ(ResultText(), "");
  QTest::keyClick(field, Qt::Key_Return);

  EXPECT_TRUE(dlg().isVisible());
  // The controls must still exist: Enter must not act as the OK button, which ends the dialog.
  EXPECT_NE(dlg().GetDlgItem(IDC_PRODUCT), nullptr);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(ResultText(), row.diskMode ? DiskLine(row.number) : TimeLine(row.number));
}

INSTANTIATE_TEST_SUITE_P(Fields, EnterKeyTest, testing::ValuesIn(kEnterRows), RowName<EnterRow>);

// Without the mode's own field the calculation stops at one box and leaves
// the result field as it was; the other mode's field does not stand in.
struct EmptyFieldRow {
  const char* name;
  bool diskMode;
  int otherField;
  const char* otherText;
  TextId message;
};

// Each row fills the field of the mode that is not calculated, so a calculation that fell back on
// it would show a number instead of the box.
const EmptyFieldRow kEmptyFieldRows[] = {
    {"NoDiskSizeInTimeMode", false, IDC_DURATION, "30", ERROR_NO_HARDDISK_SIZE},
    {"NoDurationInDiskMode", true, IDC_DISKSIZE, "500", ERROR_NO_RECORDING_DURATION},
};

class EmptyFieldTest : public DialogFixture<testing::TestWithParam<EmptyFieldRow>> {};

TEST_P(EmptyFieldTest, ShowsOneBoxAndLeavesTheResult) {
  const EmptyFieldRow& row = GetParam();
  ASSERT_TRUE(Open());
  // The other field, typed while it is enabled.
  if (!row.diskMode) Click(IDC_MODE_DISK);
  Type(row.otherField, QLatin1String(row.otherText));
  // Returns to the mode under test. For NoDiskSizeInTimeMode the path is disk mode, "30" as
  // duration, then time mode with the disk size still empty.
  Click(row.diskMode ? IDC_MODE_DISK : IDC_MODE_TIME);
  // The texts current when Calculate is pressed are the ones shown.
  SetText(MAIN_WINDOWTITLE, "Planner, now");
  SetText(row.message, "Type a number first.");
  // Written straight into the label after the mode clicks, so that nothing but Calculate can
  // change it before the check.
  Result()->setText(QStringLiteral("an earlier answer"));

  Click(IDC_CALCULATE);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("Type a number first."));
  EXPECT_EQ(boxes_[0].caption, QStringLiteral("Planner, now"));
  EXPECT_EQ(boxes_[0].owner, &dlg());
  EXPECT_EQ(ResultText(), "an earlier answer");
}

INSTANTIATE_TEST_SUITE_P(Modes, EmptyFieldTest, testing::ValuesIn(kEmptyFieldRows),
                         RowName<EmptyFieldRow>);

TEST_F(DialogTest, EmptyFieldMessagesHaveTheirEnglishTexts) {
  ASSERT_TRUE(Open());
  Click(IDC_CALCULATE);
  Click(IDC_MODE_DISK);
  Click(IDC_CALCULATE);
  // boxes_ collects across clicks: the first entry belongs to time mode, the second to disk mode.
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("Please enter a hard disk size."));
  EXPECT_EQ(boxes_[1].text, QStringLiteral("Please enter a recording duration."));
  EXPECT_EQ(boxes_[1].caption, QStringLiteral("Telvara Vardex"));
}

TEST_F(DialogTest, NumericFieldsTakeOnlyDigits) {
  ASSERT_TRUE(Open());
  Click(IDC_SMART);
  // IDC_DURATION stands last because the loop switches to disk mode for it, and the disk size
  // field has to be filled before that.
  const int fields[] = {IDC_DISKSIZE, IDC_EVENTCOUNT, IDC_EVENTDURATION, IDC_DURATION};
  for (const int field : fields) {
    if (field == IDC_DURATION) Click(IDC_MODE_DISK);
    // Typed keys are filtered one by one, so digits after a rejected character still count and 1,
    // 2, 3 and 4 remain. A paste differs: it stops at the first other character.
    Type(field, QStringLiteral("1a2-b 3.,+4%"));
    EXPECT_EQ(FieldText(field), QStringLiteral("1234")) << "field " << field;
  }
}

// Every field holds up to 15 digits, far beyond 32 bits: the number it
// holds converts exactly, and the answer is the one for that number.
TEST_F(DialogTest, NumericFieldsHoldFifteenDigits) {
  ASSERT_TRUE(Open());
  Click(IDC_SMART);
  const int fields[] = {IDC_DISKSIZE, IDC_EVENTCOUNT, IDC_EVENTDURATION, IDC_DURATION};
  for (const int field : fields) {
    if (field == IDC_DURATION) Click(IDC_MODE_DISK);
    // Twenty digits are typed; the first fifteen stay and the rest are dropped.
    Type(field, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(FieldText(field), QStringLiteral("123456789012345")) << "field " << field;
  }
}

struct WideNumberRow {
  const char* name;
  bool diskMode;
  const char* typed;       // into the mode's field
  // This field alone decides whether smart recording is clicked, so a row that sets it must set
  // eventMinutes too.
  const char* eventCount;  // smart recording with events, when not null
  const char* eventMinutes;
  const char* number;
};

// The sixteen-digit row expects the fifteen-digit answer, since the last digit is refused.
// LargestDuration ends in 976.00 because doubles of that size are 4 apart; the exact product ends
// in 975.28. The two rows with eleven-digit events swap count and minutes and must agree.
// 2147483648 is 2^31, one more than a signed 32-bit integer holds, and its square is 2^62.
const WideNumberRow kWideNumberRows[] = {
    {"DiskSizeOfElevenDigits", false, "99999999999", nullptr, nullptr, "4045432098.72"},
    {"LargestDiskSize", false, "999999999999999", nullptr, nullptr, "40454320987654.28"},
    {"SixteenthDigitIsNotTaken", false, "9999999999999999", nullptr, nullptr, "40454320987654.28"},
    {"LargestDuration", true, "999999999999999", nullptr, nullptr, "24719238281249976.00"},
    {"EventCountOfElevenDigits", true, "1", "99999999999", "1", "47683724.06"},
    {"EventMinutesOfElevenDigits", true, "1", "1", "99999999999", "47683724.06"},
    {"EventsBeyond32Bits", true, "1", "2147483648", "2147483648", "2199023255552008.00"},
};

class WideNumberTest : public DialogFixture<testing::TestWithParam<WideNumberRow>> {};

TEST_P(WideNumberTest, AnswerIsForTheNumberTyped) {
  const WideNumberRow& row = GetParam();
  ASSERT_TRUE(Open());
  if (row.eventCount) {
    Click(IDC_SMART);
    Type(IDC_EVENTCOUNT, QLatin1String(row.eventCount));
    Type(IDC_EVENTDURATION, QLatin1String(row.eventMinutes));
  }
  if (row.diskMode) Click(IDC_MODE_DISK);
  Type(row.diskMode ? IDC_DURATION : IDC_DISKSIZE, QLatin1String(row.typed));
  Click(IDC_CALCULATE);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(ResultText(), row.diskMode ? DiskLine(row.number) : TimeLine(row.number));
}

INSTANTIATE_TEST_SUITE_P(Numbers, WideNumberTest, testing::ValuesIn(kWideNumberRows),
                         RowName<WideNumberRow>);

// The C library and Qt both told to use German, whose decimal point is a
// comma; both put back when the test ends.
class GermanLocaleTest : public DialogTest {
protected:
  void SetUp() override {
    // setlocale returns null when the system lacks the locale. The skip then comes before Qt's
    // default is touched.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  // googletest runs this even when SetUp skipped, so both calls must do no harm when nothing was
  // changed. They set the plain C locale rather than a saved earlier one.
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
  }
};

TEST_F(GermanLocaleTest, AnswerStillHasADecimalPoint) {
  ASSERT_TRUE(Open());
  Click(IDC_MODE_DISK);
  Type(IDC_DURATION, QStringLiteral("30"));
  Click(IDC_CALCULATE);
  EXPECT_EQ(ResultText(), "\nMinimal needed hard disk size: 741.58 GB");
  // No digit grouping either.
  Type(IDC_DURATION, QStringLiteral("00"));
  // Type adds to what the field holds, so "30" followed by "00" is 3000 days: 3000 * 24.71924 is
  // 74157.71. A German format would group it as 74.157,71.
  Click(IDC_CALCULATE);
  EXPECT_EQ(ResultText(), DiskLine("74157.71"));
}

TEST_F(DialogTest, ResultFontAndBrushAreMadeAtTheFirstPaintAndKept) {
  // Make and Show are called apart here to look at the dialog before anything has been painted.
  ASSERT_TRUE(Make());
  EXPECT_EQ(dlg().resultFont(), nullptr);
  EXPECT_EQ(dlg().resultBrush(), nullptr);

  ASSERT_TRUE(Show());
  ASSERT_NE(Result(), nullptr);
  // repaint() paints before it returns, whereas update() would only queue the paint and the
  // pointers could still be null below.
  Result()->repaint();
  const QFont* font = dlg().resultFont();
  const QBrush* brush = dlg().resultBrush();
  ASSERT_NE(font, nullptr);
  ASSERT_NE(brush, nullptr);
  EXPECT_TRUE(font->bold());
  EXPECT_EQ(font->pixelSize(), 12);
  EXPECT_FALSE(font->italic() || font->underline() || font->strikeOut());
  // QFontInfo reports the font really in use, not the one asked for. Liberation Sans is accepted
  // because it commonly replaces Arial on Linux.
  const QString family = QFontInfo(*font).family();
  EXPECT_TRUE(family == QStringLiteral("Arial") || family == QStringLiteral("Liberation Sans"))
      << family.toStdString();
  EXPECT_EQ(brush->color(), QColor(192, 192, 192));
  EXPECT_EQ(brush->style(), Qt::SolidPattern);

  for (int i = 0; i < 3; ++i) Result()->repaint();
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  Click(IDC_CALCULATE);
  Result()->repaint();
  // Equal addresses show that later paints and a new answer reuse the same objects instead of
  // making new ones.
  EXPECT_EQ(dlg().resultFont(), font);
  EXPECT_EQ(dlg().resultBrush(), brush);

  // OK ends the dialog and it gives up both objects, so the pointers saved above must not be
  // followed after this click.
  Click(ui::IDOK);
  EXPECT_EQ(dlg().resultFont(), nullptr);
  EXPECT_EQ(dlg().resultBrush(), nullptr);
}

TEST_F(DialogTest, ResultFieldIsGreyAndItsTextBold) {
  ASSERT_TRUE(Open());
  Type(IDC_DISKSIZE, QStringLiteral("500"));
  Click(IDC_CALCULATE);
  ASSERT_NE(Result(), nullptr);
  const QImage image = Result()->grab().toImage();
  ASSERT_FALSE(image.isNull());
  // Two opposite corners, one pixel in from the edge, where no text is expected to reach.
  EXPECT_EQ(image.pixelColor(1, 1), QColor(192, 192, 192));
  EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(192, 192, 192));

  // The text is drawn in the bold font: darker pixels than the same text
  // in a plain one would give.
  auto inked = [](const QImage& picture) {
    // Counts pixels darker than 96, half of the field's grey level of 192, so the background is
    // left out and faint edge smoothing does not count as ink.
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (qGray(picture.pixel(x, y)) < 96) ++count;
    return count;
  };
  QLabel plain;
  plain.setText(Result()->text());
  // Alignment, wrapping and size are copied so that both labels lay the text out alike and the
  // weight of the font makes the difference in ink.
  plain.setAlignment(Result()->alignment());
  plain.setWordWrap(true);
  plain.resize(Result()->size());
  // A copy, so clearing bold leaves the dialog's own font as it is.
  QFont regular = *dlg().resultFont();
  regular.setBold(false);
  plain.setFont(regular);
  EXPECT_GT(inked(image), inked(plain.grab().toImage()));
}

}  // namespace
