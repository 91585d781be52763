// The small Qt stand-ins the dialog is built on: dialog units, the reading
// of 8-bit table texts, the drop-down list operations, the shell's "open"
// for web addresses, the images of the resources and the object attached
// to a static.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "resource.h"
#include "support/named_rows.h"
#include "support/pixels.h"
#include "support/qt_printers.h"
#include "support/url_recorder.h"
#include "ui/bitmaps.h"
#include "ui/combo_box.h"
#include "ui/dialog_units.h"
#include "ui/shell_open.h"
#include "ui/static_control.h"
#include "ui/static_text.h"
#include "ui/table_text.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// ---------------------------------------------------------------------------
// MulDiv: a * b / c, rounded half away from zero.

struct MulDivRow {
  const char* name;
  int a;
  int b;
  int c;
  int expected;
};

const MulDivRow kMulDivRows[] = {
    {.name = "Exact", .a = 8, .b = 6, .c = 4, .expected = 12},
    {.name = "BelowHalfRoundsDown", .a = 7, .b = 13, .c = 8, .expected = 11},  // 11.375
    {.name = "HalfRoundsUp", .a = 7, .b = 6, .c = 4, .expected = 11},          // 10.5
    {.name = "AboveHalfRoundsUp", .a = 1, .b = 13, .c = 8, .expected = 2},     // 1.625
    {.name = "NegativeHalfRoundsAwayFromZero", .a = -7, .b = 6, .c = 4, .expected = -11},
    {.name = "NegativeBelowHalfRoundsTowardZero", .a = -7, .b = 13, .c = 8, .expected = -11},
    {.name = "NegativeDivisor", .a = 7, .b = 6, .c = -4, .expected = -11},
    {.name = "BothNegative", .a = -7, .b = 6, .c = -4, .expected = 11},
    {.name = "Zero", .a = 0, .b = 13, .c = 8, .expected = 0},
    // The product does not fit an int; the result does.
    {.name = "WideProduct", .a = 100000, .b = 300000, .c = 200000, .expected = 150000},
};

class MulDiv : public testing::TestWithParam<MulDivRow> {};

TEST_P(MulDiv, RoundsHalfAwayFromZero) {
  const MulDivRow& row = GetParam();
  EXPECT_EQ(ui::MulDiv(row.a, row.b, row.c), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, MulDiv, testing::ValuesIn(kMulDivRows), RowName<MulDivRow>);

// ---------------------------------------------------------------------------
// Dialog units to pixels: 6 / 4 pixels across, 13 / 8 down.

struct DluRow {
  const char* name;
  int dlu;
  int across;
  int down;
};

const DluRow kDluRows[] = {
    {.name = "Zero", .dlu = 0, .across = 0, .down = 0},
    {.name = "One", .dlu = 1, .across = 2, .down = 2},                 // 1.5 and 1.625
    {.name = "Two", .dlu = 2, .across = 3, .down = 3},                 // 3 and 3.25
    {.name = "Four", .dlu = 4, .across = 6, .down = 7},                // 6 and 6.5
    {.name = "Seven", .dlu = 7, .across = 11, .down = 11},             // 10.5 and 11.375
    {.name = "DialogHeight", .dlu = 298, .across = 447, .down = 484},  // 484.25 down
    {.name = "DialogWidth", .dlu = 416, .across = 624, .down = 676},
};

class DluToPixelsHelper : public testing::TestWithParam<DluRow> {};

TEST_P(DluToPixelsHelper, AcrossAndDown) {
  const DluRow& row = GetParam();
  EXPECT_EQ(ui::DluToPixelsX(row.dlu), row.across);
  EXPECT_EQ(ui::DluToPixelsY(row.dlu), row.down);
}

INSTANTIATE_TEST_SUITE_P(Values, DluToPixelsHelper, testing::ValuesIn(kDluRows), RowName<DluRow>);

// A rectangle converts its position and its size, each on its own, so that
// two controls of the same size are the same size on the screen.
struct DluRectRow {
  const char* name;
  QRect dlu;
  QRect pixels;
};

const DluRectRow kDluRectRows[] = {
    {.name = "WholeDialog", .dlu = QRect(0, 0, 416, 298), .pixels = QRect(0, 0, 624, 484)},
    {.name = "SizeNotEdges",  // converting the far edges would give 13 x 13
     .dlu = QRect(7, 7, 1, 1),
     .pixels = QRect(11, 11, 2, 2)},
    {.name = "Control", .dlu = QRect(7, 21, 50, 14), .pixels = QRect(11, 34, 75, 23)},
};

class DluRectHelper : public testing::TestWithParam<DluRectRow> {};

TEST_P(DluRectHelper, PositionAndSize) {
  const DluRectRow& row = GetParam();
  const QRect pixels = ui::DluToPixels(row.dlu);
  EXPECT_EQ(pixels.x(), row.pixels.x());
  EXPECT_EQ(pixels.y(), row.pixels.y());
  EXPECT_EQ(pixels.width(), row.pixels.width());
  EXPECT_EQ(pixels.height(), row.pixels.height());
}

INSTANTIATE_TEST_SUITE_P(Values, DluRectHelper, testing::ValuesIn(kDluRectRows),
                         RowName<DluRectRow>);

// ---------------------------------------------------------------------------
// Table texts: valid UTF-8 as UTF-8, anything else as Windows-1252.

struct TableTextRow {
  const char* name;
  std::string_view bytes;
  std::u16string_view text;
};

const TableTextRow kTableTextRows[] = {
    {.name = "Empty", .bytes = "", .text = u""},
    {.name = "AsciiUnchanged", .bytes = "Cam 4 / 25 fps", .text = u"Cam 4 / 25 fps"},
    {.name = "Utf8",
     .bytes = "Gr\xC3\xB6\xC3\x9F"
              "e",
     .text = u"Gr\u00F6\u00DFe"},
    {.name = "Utf8ThreeBytes", .bytes = "\xE2\x82\xAC 5", .text = u"\u20AC 5"},
    {.name = "Windows1252Letters",
     .bytes = "Gr\xF6\xDF"
              "e",
     .text = u"Gr\u00F6\u00DFe"},
    {.name = "Windows1252Euro", .bytes = "\x80", .text = u"\u20AC"},
    {.name = "Windows1252YWithDiaeresis", .bytes = "\x9F", .text = u"\u0178"},
    {.name = "Windows1252Range", .bytes = "\x8A\x96\x99\x9A", .text = u"\u0160\u2013\u2122\u0161"},
    // The five bytes Windows-1252 leaves undefined keep their C1 code points.
    {.name = "Windows1252Undefined",
     .bytes = "\x81\x8D\x8F\x90\x9D",
     .text = u"\x0081\x008D\x008F\x0090\x009D"},
    {.name = "Latin1Upper", .bytes = "\xA0\xC4\xFF", .text = u"\u00A0\u00C4\u00FF"},
    // Not UTF-8, though parts look like it: the whole text is Windows-1252.
    {.name = "Utf8FollowedByOtherByte", .bytes = "\xC3\xB6\xFC", .text = u"\u00C3\u00B6\u00FC"},
    {.name = "CutUtf8Sequence", .bytes = "Gr\xC3", .text = u"Gr\u00C3"},
    {.name = "OverlongUtf8", .bytes = "\xC0\xAF", .text = u"\u00C0\u00AF"},
    {.name = "EncodedSurrogate", .bytes = "\xED\xA0\x80", .text = u"\u00ED\u00A0\u20AC"},
};

class FromTableText : public testing::TestWithParam<TableTextRow> {};

TEST_P(FromTableText, Decodes) {
  const TableTextRow& row = GetParam();
  EXPECT_EQ(ui::FromTableText(row.bytes).toStdU16String(), std::u16string(row.text));
}

INSTANTIATE_TEST_SUITE_P(Texts, FromTableText, testing::ValuesIn(kTableTextRows),
                         RowName<TableTextRow>);

// ---------------------------------------------------------------------------
// Drop-down lists: the item search and the bytes each item keeps.

std::vector<std::string> Items(std::initializer_list<const char*> items) {
  return {items.begin(), items.end()};
}

void Fill(QComboBox& list, const std::vector<std::string>& items) {
  for (const std::string& item : items) ui::AddString(&list, item);
}

struct SelectRow {
  const char* name;
  std::vector<std::string> items;
  int selectedBefore;
  std::string_view prefix;
  int expected;  // the result, and the selection afterwards unless -1
};

const SelectRow kSelectRows[] = {
    // The search starts at the second item, whatever is selected.
    {.name = "SecondItemBeforeLaterOnes",
     .items = Items({"Ab", "Ac", "Ad"}),
     .selectedBefore = 2,
     .prefix = "A",
     .expected = 1},
    {.name = "FirstItemSearchedLast",
     .items = Items({"Apple", "Banana", "Apricot"}),
     .selectedBefore = 1,
     .prefix = "Ap",
     .expected = 2},
    {.name = "FirstItemWhenOnlyItMatches",
     .items = Items({"Apple", "Banana", "Cherry"}),
     .selectedBefore = 2,
     .prefix = "App",
     .expected = 0},
    {.name = "CaseIgnored",
     .items = Items({"500 GB", "2 TB", "4 TB"}),
     .selectedBefore = 0,
     .prefix = "2 tb",
     .expected = 1},
    {.name = "PrefixNotSubstring",  // "Small" holds "all" but does not begin with it
     .items = Items({"Tall", "Small", "All"}),
     .selectedBefore = 0,
     .prefix = "all",
     .expected = 2},
    {.name = "WholeTextMatches",
     .items = Items({"8", "16", "1"}),
     .selectedBefore = 0,
     .prefix = "16",
     .expected = 1},
    {.name = "CaseIgnoredBeyondAscii",  // Windows-1252 "größe" and "GRÖ"
     .items = Items({"Klein",
                     "gr\xF6\xDF"
                     "e"}),
     .selectedBefore = 0,
     .prefix = "GR\xD6",
     .expected = 1},
    {.name = "OneItem",
     .items = Items({"Only"}),
     .selectedBefore = 0,
     .prefix = "on",
     .expected = 0},
    {.name = "NoMatchKeepsSelection",
     .items = Items({"A", "B", "C"}),
     .selectedBefore = 2,
     .prefix = "D",
     .expected = -1},
    {.name = "LongerThanItemNoMatch",
     .items = Items({"Cam", "Camera 1"}),
     .selectedBefore = 1,
     .prefix = "Camera 12",
     .expected = -1},
    {.name = "OneItemNoMatch",
     .items = Items({"Only"}),
     .selectedBefore = 0,
     .prefix = "x",
     .expected = -1},
    {.name = "EmptyList", .items = {}, .selectedBefore = -1, .prefix = "a", .expected = -1},
};

class SelectString : public testing::TestWithParam<SelectRow> {};

TEST_P(SelectString, SelectsTheFirstMatchFromTheSecondItem) {
  const SelectRow& row = GetParam();
  QComboBox list;
  Fill(list, row.items);
  list.setCurrentIndex(row.selectedBefore);

  EXPECT_EQ(ui::SelectString(&list, row.prefix), row.expected);
  EXPECT_EQ(list.currentIndex(), row.expected == -1 ? row.selectedBefore : row.expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, SelectString, testing::ValuesIn(kSelectRows), RowName<SelectRow>);

// An item shows its text decoded and gives back the very bytes it was added
// with.
struct ItemRow {
  const char* name;
  std::string_view bytes;
  std::u16string_view shown;
};

const ItemRow kItemRows[] = {
    {.name = "Ascii", .bytes = "Cam 4", .shown = u"Cam 4"},
    {.name = "Utf8",
     .bytes = "Gr\xC3\xB6\xC3\x9F"
              "e",
     .shown = u"Gr\u00F6\u00DFe"},
    {.name = "Windows1252",
     .bytes = "Gr\xF6\xDF"
              "e \x80",
     .shown = u"Gr\u00F6\u00DFe \u20AC"},
    {.name = "Windows1252Undefined", .bytes = "\x81", .shown = u"\x0081"},
    {.name = "Empty", .bytes = "", .shown = u""},
};

class ComboBoxItemHelper : public testing::TestWithParam<ItemRow> {};

TEST_P(ComboBoxItemHelper, KeepsTheBytesAdded) {
  const ItemRow& row = GetParam();
  QComboBox list;
  ui::AddString(&list, "first");
  ui::AddString(&list, row.bytes);

  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.itemText(1).toStdU16String(), std::u16string(row.shown));
  EXPECT_EQ(ui::ItemBytes(&list, 1), std::string(row.bytes));
  EXPECT_EQ(ui::ItemBytes(&list, 0), "first");
}

INSTANTIATE_TEST_SUITE_P(Items, ComboBoxItemHelper, testing::ValuesIn(kItemRows), RowName<ItemRow>);

struct NoItemRow {
  const char* name;
  int itemCount;
  int index;
};

const NoItemRow kNoItemRows[] = {
    {.name = "NoSelection", .itemCount = 2, .index = -1},
    {.name = "JustPastTheEnd", .itemCount = 2, .index = 2},
    {.name = "FarPastTheEnd", .itemCount = 2, .index = 1000},
    {.name = "BelowMinusOne", .itemCount = 2, .index = -2},
    {.name = "EmptyList", .itemCount = 0, .index = 0},
};

class ComboBoxNoItemHelper : public testing::TestWithParam<NoItemRow> {};

TEST_P(ComboBoxNoItemHelper, GivesNoBytes) {
  const NoItemRow& row = GetParam();
  QComboBox list;
  for (int i = 0; i < row.itemCount; ++i) ui::AddString(&list, "item");

  EXPECT_EQ(ui::ItemBytes(&list, row.index), "");
}

INSTANTIATE_TEST_SUITE_P(Indexes, ComboBoxNoItemHelper, testing::ValuesIn(kNoItemRows),
                         RowName<NoItemRow>);

// ---------------------------------------------------------------------------
// ShellOpen: a bare host name opens as https, a full URL as it is.

struct OpenRow {
  const char* name;
  const char* address;
  const char* opened;  // null: nothing is opened and the call fails
};

const OpenRow kOpenRows[] = {
    {.name = "BareHostBecomesHttps",
     .address = "www.example.com",
     .opened = "https://www.example.com"},
    {.name = "FullUrlStaysAsItIs",
     .address = "http://intranet.example/vardex",
     .opened = "http://intranet.example/vardex"},
    {.name = "EmptyOpensNothing", .address = "", .opened = nullptr},
    {.name = "NotAUrlOpensNothing", .address = "https://exa mple.com", .opened = nullptr},
};

class ShellOpenHelper : public testing::TestWithParam<OpenRow> {};

TEST_P(ShellOpenHelper, HandsAFullUrlToTheOpener) {
  const OpenRow& row = GetParam();
  UrlRecorder urls;
  EXPECT_EQ(ui::ShellOpen(row.address), row.opened != nullptr);
  EXPECT_EQ(urls.opened, row.opened ? QStringList{QString::fromLatin1(row.opened)} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Addresses, ShellOpenHelper, testing::ValuesIn(kOpenRows),
                         RowName<OpenRow>);

// ---------------------------------------------------------------------------
// LoadBitmap and LoadIcon: the images of the resources by identifier, each
// at its own size; nothing for an identifier the resources lack. A screen
// that scales gets the bitmap drawn finer, and it lays out at its own size
// all the same.

struct BitmapRow {
  const char* name;
  int id;
  const char* artwork;  // its file in res/, without ".png"; null: no such bitmap
  QSize size;
};

const BitmapRow kBitmapRows[] = {
    {.name = "Banner", .id = IDB_BANNER, .artwork = "banner", .size = {600, 85}},
    {.name = "EnglishFlag", .id = IDB_FLAG_EN, .artwork = "flag_en", .size = {31, 22}},
    {.name = "GermanFlag", .id = IDB_FLAG_DE, .artwork = "flag_de", .size = {31, 22}},
    {.name = "SpanishFlag", .id = IDB_FLAG_ES, .artwork = "flag_es", .size = {31, 22}},
    {.name = "AboutBanner", .id = IDB_ABOUT_BANNER, .artwork = "about_banner", .size = {376, 48}},
    {.name = "MissingIsNull", .id = 999, .artwork = nullptr, .size = {}},
};

class LoadBitmapHelper : public testing::TestWithParam<BitmapRow> {};

TEST_P(LoadBitmapHelper, GivesTheImageAtItsOwnSize) {
  const BitmapRow& row = GetParam();
  const QPixmap bitmap = ui::LoadBitmap(row.id, 1);
  EXPECT_EQ(bitmap.isNull(), row.size.isEmpty());
  if (!row.size.isEmpty()) {
    EXPECT_EQ(bitmap.size(), row.size);
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, LoadBitmapHelper, testing::ValuesIn(kBitmapRows),
                         RowName<BitmapRow>);

struct RatioRow {
  const char* name;
  qreal devicePixelRatio;
  const char* drawnAt;  // the suffix of the artwork's file drawn for that screen
  int scale;
};

const RatioRow kRatioRows[] = {
    {.name = "BelowOne", .devicePixelRatio = 0.75, .drawnAt = "", .scale = 1},
    {.name = "One", .devicePixelRatio = 1, .drawnAt = "", .scale = 1},
    {.name = "OneAndAQuarter", .devicePixelRatio = 1.25, .drawnAt = "@2x", .scale = 2},
    {.name = "OneAndAHalf", .devicePixelRatio = 1.5, .drawnAt = "@2x", .scale = 2},
    {.name = "Two", .devicePixelRatio = 2, .drawnAt = "@2x", .scale = 2},
    {.name = "TwoAndAHalf", .devicePixelRatio = 2.5, .drawnAt = "@3x", .scale = 3},
    {.name = "Three", .devicePixelRatio = 3, .drawnAt = "@3x", .scale = 3},
    {.name = "BeyondThree", .devicePixelRatio = 4, .drawnAt = "@3x", .scale = 3},
};

class LoadBitmapForScreen : public testing::TestWithParam<RatioRow> {};

TEST_P(LoadBitmapForScreen, GivesTheArtworkForTheScreenLaidOutAtItsOwnSize) {
  const RatioRow& row = GetParam();
  for (const BitmapRow& bitmap : kBitmapRows) {
    SCOPED_TRACE(bitmap.name);
    const QPixmap image = ui::LoadBitmap(bitmap.id, row.devicePixelRatio);
    if (!bitmap.artwork) {
      EXPECT_TRUE(image.isNull());
      continue;
    }
    EXPECT_EQ(image.devicePixelRatio(), row.scale);
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(bitmap.size));
    EXPECT_TRUE(SamePixels(
        image.toImage(), ArtworkImage(QString::fromLatin1(bitmap.artwork) +
                                      QString::fromLatin1(row.drawnAt) + QStringLiteral(".png"))));
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, LoadBitmapForScreen, testing::ValuesIn(kRatioRows),
                         RowName<RatioRow>);

TEST(LoadIconHelper, GivesTheProgramIconInAllItsSizes) {
  const QIcon icon = ui::LoadIcon(IDR_MAINFRAME);
  QList<int> sides;
  for (const QSize& size : icon.availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    EXPECT_EQ(icon.pixmap(size).size(), size);
    EXPECT_TRUE(SamePixels(icon.pixmap(size).toImage(),
                           ArtworkImage(QStringLiteral("icon_%1.png").arg(size.width()))))
        << size.width();
    sides << size.width();
  }
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST(LoadIconHelper, MissingIsNull) { EXPECT_TRUE(ui::LoadIcon(999).isNull()); }

// CStatic: a dialog destroys its controls before the objects attached to
// them, so a static may die under its object, still sending events on its
// way out.

TEST(StaticControlObject, LetsGoOfAStaticDestroyedUnderIt) {
  ui::CStatic object;
  auto* control = new ui::StaticText(nullptr, {}, {});
  ASSERT_TRUE(object.SubclassWindow(control));
  delete control;
  EXPECT_EQ(object.GetSafeHwnd(), nullptr);
}

}  // namespace
