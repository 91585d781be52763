// The texts of the window and the contents of its lists: as the window
// opens and when a recorder model is chosen.

#include "dialog_fixture.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// Every entry gets a text that names its key, so that a caption shows
// which entry it came from.
void NameEveryText() {
  // The id is also the index into g_textTable, so the loop reaches each entry up to TEXT_COUNT. It
  // has to run before the window opens, since the controls take their texts then.
  for (int id = 0; id < TEXT_COUNT; ++id)
    SetText(static_cast<TextId>(id), std::string("~") + g_textTable[id].key);
}

// The text that NameEveryText() gives an entry; the "~" must be the same in both.
QString Named(TextId id) { return QStringLiteral("~") + QLatin1String(g_textTable[id].key); }

struct CaptionRow {
  const char* name;
  int id;
  TextId text;
};

// Pairs each captioned control with its entry. A control wired to a neighbouring entry shows up at
// once, because no two keys give the same text.
const CaptionRow kCaptionRows[] = {
    {"LanguageGroup", IDC_LANGUAGE_GROUP, GROUP_LANGUAGE},
    {"TimeMode", IDC_MODE_TIME, OPTION_CALCULATE_TIME},
    {"DiskMode", IDC_MODE_DISK, OPTION_CALCULATE_DISK_SPACE},
    {"OptionsGroup", IDC_OPTIONS_GROUP, GROUP_OPTIONS_FIELD},
    {"ProductLabel", IDC_PRODUCT_LABEL, COMBO_PRODUCT},
    {"HoursLabel", IDC_HOURS_LABEL, COMBO_HOURS_PER_DAY},
    {"CamerasLabel", IDC_CAMERAS_LABEL, COMBO_CAM_COUNT},
    {"DurationLabel", IDC_DURATION_LABEL, EDIT_FIELD_DURATION},
    {"DiskSizeLabel", IDC_DISKSIZE_LABEL, EDIT_FIELD_HD},
    {"PictureSizeLabel", IDC_PICSIZE_LABEL, COMBO_MODE},
    {"SmartGroup", IDC_SMART_GROUP, GROUP_SMART_RECORDING},
    {"SmartCheckBox", IDC_SMART, CHECKBOX_SMART_RECORDING},
    {"MotionLabel", IDC_MOTION_LABEL, COMBO_AVERAGE_MOTION},
    {"EventCountLabel", IDC_EVENTCOUNT_LABEL, EDIT_FIELD_EVENTCOUNT},
    {"EventDurationLabel", IDC_EVENTDURATION_LABEL, EDIT_FIELD_EVENTDURATION},
    {"OkButton", ui::IDOK, BUTTON_OK},
    {"CalculateButton", IDC_CALCULATE, BUTTON_CALCULATE},
};

class CaptionTest : public DialogFixture<testing::TestWithParam<CaptionRow>> {};

TEST_P(CaptionTest, ShowsTheTextOfItsEntry) {
  NameEveryText();
  ASSERT_TRUE(Open());
  QWidget* control = Control(GetParam().id);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(Caption(control), Named(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Controls, CaptionTest, testing::ValuesIn(kCaptionRows),
                         RowName<CaptionRow>);

TEST_F(DialogTest, TitleComesFromTheTableAndUnnamedFramesStayEmpty) {
  NameEveryText();
  ASSERT_TRUE(Open());
  EXPECT_EQ(dlg().windowTitle(), Named(MAIN_WINDOWTITLE));
  // These frames have no entry in the table and must not pick up one of the named texts.
  for (const int frame : {IDC_MODE_GROUP, IDC_EVENT_GROUP, IDC_RESULT_GROUP})
    EXPECT_EQ(Caption(Control(frame)), QString()) << "frame " << frame;
  for (const int flag : {IDC_LANG_EN, IDC_LANG_DE, IDC_LANG_ES})
    EXPECT_EQ(Caption(Control(flag)), QString()) << "flag " << flag;
  EXPECT_EQ(ResultText(), "");
}

TEST_F(DialogTest, TitleAndCaptionsShowTheTableTextsAsTheyAre) {
  SetText(MAIN_WINDOWTITLE, "Planer f\xC3\xBCr Ger\xC3\xA4te");  // UTF-8
  // The byte E4 would open a three-byte letter in UTF-8, but a "t" follows. The text is therefore
  // not valid UTF-8 and is read as Windows-1252, where E4 is "ä".
  SetText(COMBO_PRODUCT, "Ger\xE4t:");                           // Windows-1252
  ASSERT_TRUE(Open());
  EXPECT_EQ(dlg().windowTitle(), QString::fromUtf8("Planer für Geräte"));
  EXPECT_EQ(Caption(Control(IDC_PRODUCT_LABEL)), QString::fromUtf8("Gerät:"));
}

// A language file's text of 300 "ä" is cut to 511 bytes, inside the last
// "ä": the label shows the 255 whole ones.
TEST_F(DialogTest, TextCutInsideALetterShowsItsWholeLetters) {
  // Each letter takes two bytes, 600 in all. 511 bytes hold 255 pairs and a single C3, which must
  // neither show as a letter of its own nor make the whole text count as Windows-1252.
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += "\xC3\xA4";
  SetText(COMBO_PRODUCT, umlauts);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Caption(Control(IDC_PRODUCT_LABEL)), QString(255, QChar(0xE4)));
}

struct ListRow {
  const char* name;
  int id;
  QStringList items;
  // The choice the window opens with, which is not always the first item: cameras and hours start
  // at their last.
  QString selected;
};

// The cameras are those of RX-A, the model selected at the start, so the two rows belong together.
const ListRow kListRows[] = {
    {"Products", IDC_PRODUCT, {"RX-A", "RX-B", "RX-C", "RX-D", "RX-E", "RX-F"}, "RX-A"},
    {"Cameras", IDC_CAMERAS, {"1", "2", "3", "4"}, "4"},
    {"Hours", IDC_HOURS, Numbers(24, true), "24"},
    {"PictureSizes",
     IDC_PICSIZE,
     {"Full Size (25KB)", "15 KB", "20 KB", "30 KB", "35 KB"},
     "Full Size (25KB)"},
    {"Motion", IDC_MOTION, {"10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"}, "10%"},
};

class OpenedListTest : public DialogFixture<testing::TestWithParam<ListRow>> {};

TEST_P(OpenedListTest, HoldsItsItemsWithTheFirstChoiceSelected) {
  ASSERT_TRUE(Open());
  auto* list = Control<QComboBox>(GetParam().id);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Items(list), GetParam().items);
  EXPECT_EQ(list->currentText(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Lists, OpenedListTest, testing::ValuesIn(kListRows), RowName<ListRow>);

TEST_F(DialogTest, PictureSizesAreTheFiveTableTextsWithoutHugeSize) {
  NameEveryText();
  ASSERT_TRUE(Open());
  auto* sizes = Control<QComboBox>(IDC_PICSIZE);
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(Items(sizes), (QStringList{Named(COMBO_MODE_FULLSIZE), Named(COMBO_MODE_SMALL),
                                       Named(COMBO_MODE_MIDDLE), Named(COMBO_MODE_BIG),
                                       Named(COMBO_MODE_LARGE)}));
  // The huge size has an entry in the table, but the list does not offer it.
  EXPECT_EQ(sizes->findText(Named(COMBO_MODE_HUGESIZE)), -1);
  EXPECT_EQ(sizes->currentIndex(), 0);
}

// The full-size item is found by its text, trying the second to the last
// item before the first, letter case ignored, and only the beginning of the
// text has to match.
struct SizeSelectionRow {
  const char* name;
  const char* fullSize;
  const char* small;
  const char* large;
  // Index in the list, where 0 is the full size, 1 the small and 4 the large one.
  int selected;
};

// In the second row both item 0 and item 1 begin with "Full", and item 1 wins because it is tried
// first. In the third, items 1 to 3 do not match and "full HD" at 4 does. In the last, "Full" is
// shorter than "Full Size" and cannot begin with it, so the search comes round to 0.
const SizeSelectionRow kSizeSelectionRows[] = {
    {"DistinctTexts", "Full Size (25KB)", "15 KB", "35 KB", 0},
    {"SmallBeginsWithFullSizeOtherCase", "Full", "FULL frame, 15 KB", "35 KB", 1},
    {"OnlyLargeBeginsWithFullSize", "Full", "15 KB", "full HD", 4},
    {"SmallEqualsFullSize", "Full Size", "Full Size", "35 KB", 1},
    {"FullSizeBeginsWithSmallOnly", "Full Size", "Full", "35 KB", 0},
};

class SizeSelectionTest : public DialogFixture<testing::TestWithParam<SizeSelectionRow>> {};

TEST_P(SizeSelectionTest, SelectsTheFirstMatchFromTheSecondItemOn) {
  // The middle and big sizes keep their own texts, "20 KB" and "30 KB", which match none of the
  // rows.
  SetText(COMBO_MODE_FULLSIZE, GetParam().fullSize);
  SetText(COMBO_MODE_SMALL, GetParam().small);
  SetText(COMBO_MODE_LARGE, GetParam().large);
  ASSERT_TRUE(Open());
  auto* sizes = Control<QComboBox>(IDC_PICSIZE);
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->currentIndex(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Texts, SizeSelectionTest, testing::ValuesIn(kSizeSelectionRows),
                         RowName<SizeSelectionRow>);

// Choosing a model refills the camera list with its count and selects the
// whole count, whatever model and count were chosen before.
struct ModelRow {
  const char* name;
  const char* before;
  const char* model;
  QStringList cameras;
};

// Each row starts from the model the row above ended with, and the last returns to RX-A, so all
// six models are chosen once and the list both grows and shrinks.
const ModelRow kModelRows[] = {
    {"RXDAfterRXA", "RX-A", "RX-D", Numbers(12, true)},
    {"RXCAfterRXD", "RX-D", "RX-C", Numbers(8, false)},
    {"RXFAfterRXC", "RX-C", "RX-F", Numbers(4, false)},
    {"RXEAfterRXF", "RX-F", "RX-E", Numbers(16, true)},
    {"RXBAfterRXE", "RX-E", "RX-B", Numbers(6, false)},
    {"RXAAfterRXB", "RX-B", "RX-A", Numbers(4, false)},
};

class ModelChoiceTest : public DialogFixture<testing::TestWithParam<ModelRow>> {};

TEST_P(ModelChoiceTest, RefillsTheCameraListWithTheModelsCount) {
  ASSERT_TRUE(Open());
  Choose(IDC_PRODUCT, QLatin1String(GetParam().before));
  // Moves the selection to the second entry, which every model has, so that the whole count
  // selected later is not left over from the first choice.
  ChooseIndex(IDC_CAMERAS, 1);
  Choose(IDC_PRODUCT, QLatin1String(GetParam().model));
  auto* cameras = Control<QComboBox>(IDC_CAMERAS);
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(Items(cameras), GetParam().cameras);
  // The last item is the model's full count, 12 for RX-D.
  EXPECT_EQ(cameras->currentText(), GetParam().cameras.back());
}

INSTANTIATE_TEST_SUITE_P(Models, ModelChoiceTest, testing::ValuesIn(kModelRows), RowName<ModelRow>);

TEST_F(DialogTest, ComboTextIsEmptyWithoutASelectionOrWithoutAList) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(dlg().GetComboText(IDC_HOURS), "24");
  EXPECT_EQ(dlg().GetComboText(IDC_CAMERAS), "4");
  // An index of -1 takes the selection away and leaves the items in the list.
  Control<QComboBox>(IDC_HOURS)->setCurrentIndex(-1);
  EXPECT_EQ(dlg().GetComboText(IDC_HOURS), "");
  // This control exists but is an edit field; the next number belongs to no control. Both give an
  // empty text instead of failing.
  EXPECT_EQ(dlg().GetComboText(IDC_DISKSIZE), "");
  EXPECT_EQ(dlg().GetComboText(4711), "");
}

TEST_F(DialogTest, ChoosingAModelWithTheSameCountClearsTheResult) {
  ASSERT_TRUE(Open());
  Choose(IDC_CAMERAS, QStringLiteral("2"));
  // The result comes after the camera choice, so only the change of model can be what clears it.
  ShowAResult();
  ASSERT_NE(ResultText(), "");

  // RX-F has four cameras like RX-A, so the items stay the same; the result must go and the count
  // return from 2 to 4 all the same.
  Choose(IDC_PRODUCT, QStringLiteral("RX-F"));
  EXPECT_EQ(ResultText(), "");
  EXPECT_EQ(Selected(IDC_CAMERAS), QStringLiteral("4"));
}

TEST_F(DialogTest, ResultFieldFillsTheInsideOfItsFrame) {
  ASSERT_TRUE(Open());
  QWidget* frame = Control(IDC_RESULT_GROUP);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(Result(), nullptr);
  // The frame at 30, 401, 491 x 60: 2 in from the left, 8 down from the
  // top, 3 in from the right and from the bottom.
  EXPECT_EQ(Result()->geometry(), QRect(32, 409, 486, 49));
  // 491 - 2 - 3 gives the width 486 and 60 - 8 - 3 the height 49. adjusted() adds to each edge, so
  // the negative values pull the right and bottom edges inwards.
  EXPECT_EQ(Result()->geometry(), frame->geometry().adjusted(2, 8, -3, -3));
}

}  // namespace
