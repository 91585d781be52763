// The plan's files as the window reads and writes them: a plan saved opens
// again as it was, with the members of other tools kept; the question
// before unsaved changes go; a bad file's one box; the CSV and PDF exports
// and the printout.
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "plan/plan_builders.h"
#include "plan/plan_reader.h"
#include "plan/plan_writer.h"
#include "plan_window/plan_window_fixture.h"
#include "plan_window/recorder_colours.h"
#include "support/named_rows.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

const std::vector<QStringList> kReadmeAnswers{
    {"Hall A", "63.52", "11,175.87", "175.95", "met", "1,905.53", "3", "16.71", "6.31"},
    {"Gate", "247.19", "1,862.65", "7.54", "short by 357.46 days", "90,225.22", "no count holds it",
     "24.58", "24.58"},
    {"Total", "310.71", "13,038.52", "", "", "92,130.75", "", "41.29", "30.89"}};

// windowTitle() gives the title as it was set, with Qt's "[*]" placeholder still in it; Qt
// replaces that only when it draws the title. Expected titles therefore carry the mark whether or
// not the plan is modified.
QString Title(PlanWindowDriver& user) { return user.window()->windowTitle(); }

TEST_F(PlanWindowTest, SavedPlanOpensAgainAsItWas) {
  ASSERT_TRUE(Open());
  TypeHallA();
  TypeGate();
  files_ = {folder_ / "site.json"};
  Key(Qt::Key_S, Qt::ControlModifier);

  ASSERT_EQ(fileCalls_.size(), 1u);
  EXPECT_EQ(fileCalls_[0].use, ui::FileUse::kWrite);
  EXPECT_FALSE(window()->isWindowModified());
  EXPECT_EQ(Title(*this), QStringLiteral("site.json[*] - Warehouse - Site plan"));
  ASSERT_TRUE(plan::OpenPlan(folder_ / "site.json").ok());

  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Answers().front().front(), QStringLiteral("Recorder 1"));
  files_ = {folder_ / "site.json"};
  Key(Qt::Key_O, Qt::ControlModifier);

  EXPECT_EQ(questions_, 0);
  EXPECT_EQ(Answers(), kReadmeAnswers);
  EXPECT_EQ(Find<QLineEdit>("planName")->text(), QStringLiteral("Warehouse"));
  EXPECT_EQ(Title(*this), QStringLiteral("site.json[*] - Warehouse - Site plan"));
  // Hall A's four drives take up to three spares.
  EXPECT_EQ(Find<QSpinBox>("spares")->maximum(), 3);
  EXPECT_TRUE(boxes_.empty());
}

// Another tool's members, at the top and inside the drives that the window
// edits, stay where they were.
TEST_F(PlanWindowTest, EditingKeepsTheMembersOfOtherTools) {
  // "site_id" lies at the top and "vendor" inside the drives, ahead of "count", so both the
  // keeping of a member and its place can be checked.
  WriteBytes(folder_ / "site.json",
             R"({"format": "vardex-plan", "version": 1, "name": "Depot", "site_id": 7,
                 "recorders": [{"name": "Dock", "model": "RX-C",
                   "groups": [{"cameras": 2, "hours": 24, "picture": "20"}],
                   "drives": {"vendor": "Acme", "count": 2, "size_tb": 8, "raid": "1"}}]})");
  ASSERT_TRUE(Open());
  files_ = {folder_ / "site.json"};
  Key(Qt::Key_O, Qt::ControlModifier);
  // The edit falls in the same object as "vendor", where rewriting the drives from the known
  // fields alone would lose it.
  Choose("raid", QStringLiteral("0"));
  Key(Qt::Key_S, Qt::ControlModifier);

  const std::string saved = ReadBytes(folder_ / "site.json");
  EXPECT_NE(saved.find("\"site_id\": 7"), std::string::npos) << saved;
  // The text spans two lines on purpose: it matches only if "vendor" still comes right before
  // "count", at the eight spaces of the fourth level.
  EXPECT_NE(saved.find("\"vendor\": \"Acme\",\n        \"count\": 2"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"raid\": \"0\""), std::string::npos) << saved;
  // Saved to its own file, without a box.
  EXPECT_EQ(fileCalls_.size(), 1u);
}

// A plan of version 2, every member of which the window does not edit yet:
// opened, renamed with the keys and saved, it keeps them all where they
// stood, and its version; its answers are the command line's, a group of
// periods shows them but takes no edit of its hours or pictures.
TEST_F(PlanWindowTest, Version2PlanSavedAgainKeepsEveryMember) {
  const fs::path fixture =
      fs::path(VARDEX_FIXTURES_DIR) / "plans" / "every-member-of-version-2.json";
  fs::copy_file(fixture, folder_ / "site.json");
  ASSERT_TRUE(Open());
  files_ = {folder_ / "site.json"};
  Key(Qt::Key_O, Qt::ControlModifier);

  const std::vector<QStringList> answers = Answers();
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0], (QStringList{"Hall A", "63.55", "10,058.28", "158.27", "met", "1,906.60",
                                     "3", "16.71", "6.32"}));
  EXPECT_EQ(answers[1], (QStringList{"Gate", "44.70", "1,862.65", "41.67", "short by 48.33 days",
                                     "4,023.06", "no count holds it", "6.14", "4.44"}));
  // What each recorder's own screen showed, and what it says, as
  // vardex-calc's notes say it.
  EXPECT_EQ(Find<QLabel>("observedLine")->text(),
            QStringLiteral("Its own screen shows 3000 GB in use and 10 days of recordings; it "
                           "writes 372 % more than planned: holds 33.5 days, enough for 30."));
  auto* list = Find<QListView>("recorderList");
  ClickOn(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
  EXPECT_EQ(Find<QLabel>("observedLine")->text(),
            QStringLiteral("Its own screen shows 1500 GB in use and 20 days of recordings; it "
                           "writes 68 % more than planned: holds 24.8 days, not 90."));
  // The hours of each period, which the cell shows but does not edit.
  EXPECT_EQ(CellText(0, 1), QStringLiteral("14 / 10"));
  TypeInCell(0, 1, QStringLiteral("5"));
  EXPECT_EQ(CellText(0, 1), QStringLiteral("14 / 10"));
  EXPECT_FALSE(window()->isWindowModified());

  Fill("planName", QStringLiteral("Depot S\u00FCd"));
  Key(Qt::Key_S, Qt::ControlModifier);

  ASSERT_TRUE(boxes_.empty()) << boxes_.front().text.toStdString();
  nlohmann::ordered_json expected = nlohmann::ordered_json::parse(ReadBytes(fixture));
  expected["name"] = "Depot S\u00FCd";
  // As every save writes them: a whole number without its fraction, the
  // spares not given as none.
  expected["recorders"][0]["groups"][1]["post_event_seconds"] = 60;
  expected["recorders"][1]["drives"]["spares"] = 0;
  EXPECT_EQ(nlohmann::ordered_json::parse(ReadBytes(folder_ / "site.json")), expected);
}

// A title that Qt would read as its mark shows as it stands.
TEST_F(PlanWindowTest, NamesThatLookLikeTheModifiedMarkStandInTheTitle) {
  ASSERT_TRUE(Open());
  Fill("planName", QStringLiteral("Yard [*]"));
  files_ = {folder_ / "a[*].json"};
  Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

  EXPECT_TRUE(fs::exists(folder_ / "a[*].json"));
  // Qt shows a doubled "[*][*]" as a plain "[*]". So "a[*].json" becomes "a[*][*].json", and the
  // single mark after it remains the real placeholder for unsaved changes.
  EXPECT_EQ(Title(*this), QStringLiteral("a[*][*].json[*] - Yard [*][*] - Site plan"));
}

// ---------------------------------------------------------------------------
// A plan whose name is not UTF-8, as a file from an older system: the Open
// box lists it, it opens, and Save writes it back under the same bytes.

const std::string kLatin1Name = "caf\xE9.json";
const QString kShownLatin1Name = QStringLiteral("caf\uFFFD.json");

class OpenBoxTest : public PlanWindowTest {
protected:
  // The real box, not the test's answers.
  void SetUp() override { prompts_.fileName = nullptr; }

  // What the box's list shows, line by line.
  static QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
  }

  // Opens the box with Ctrl+O and, once it shows, plays the user's steps on
  // it; the steps end it, or the box is cancelled. A key's handler may
  // process events before the box is there: a timer looks until it is.
  void UseOpenBox(const std::function<void(QDialog&)>& steps) {
    bool played = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      look.stop();
      played = box->objectName() == QLatin1String("OpenBox") && QTest::qWaitForWindowActive(box);
      if (played) steps(*box);
      if (box->isVisible()) box->reject();
    });
    look.start();
    Key(Qt::Key_O, Qt::ControlModifier);
    look.stop();
    EXPECT_TRUE(played) << "the Open box did not come up";
    // Without a window manager nothing gives the window back its focus; a
    // user would click it.
    window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
  }

  static void KeyOn(QDialog& box, Qt::Key key) { QTest::keyClick(box.windowHandle(), key); }
  static void TypeOn(QDialog& box, const std::string& text) {
    for (const char c : text) QTest::keyClick(box.windowHandle(), c);
  }
};

TEST_F(OpenBoxTest, ListsANameThatIsNotUtf8AndSavesItBackUnderItsBytes) {
  WriteBytes(folder_ / kLatin1Name, R"({"format": "vardex-plan", "version": 1, "name": "Caf",
    "recorders": [{"name": "Door", "model": "RX-F",
                   "groups": [{"cameras": 1, "hours": 24, "picture": "full"}]}]})");
  WriteBytes(folder_ / "notes.txt", "not a plan");
  fs::create_directory(folder_ / "older");
  ASSERT_TRUE(Open());

  QStringList listed;
  UseOpenBox([&](QDialog& box) {
    // The folder typed into its field, as a user types it.
    auto* field = box.findChild<QLineEdit*>(QStringLiteral("openBoxFolder"));
    field->setFocus();
    field->selectAll();
    TypeOn(box, folder_.path().string());
    KeyOn(box, Qt::Key_Return);
    listed = Lines(box.findChild<QListWidget*>(QStringLiteral("openBoxEntries")));
    KeyOn(box, Qt::Key_End);
    KeyOn(box, Qt::Key_Return);
  });

  EXPECT_EQ(listed, (QStringList{"..", "older/", kShownLatin1Name}));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Title(*this), kShownLatin1Name + QStringLiteral("[*] - Caf - Site plan"));
  EXPECT_EQ(Answers().front().front(), QStringLiteral("Door"));

  Fill("planName", QStringLiteral("Edited"));
  Key(Qt::Key_S, Qt::ControlModifier);

  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ((*plan::OpenPlan(folder_ / kLatin1Name)).name, "Edited");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{kLatin1Name, "notes.txt", "older"}));
}

// Enter on a folder goes into it, on ".." back up; Escape takes nothing.
TEST_F(OpenBoxTest, GoesIntoFoldersAndBackAndCancels) {
  fs::create_directories(folder_ / "site" / "inner");
  WriteBytes(folder_ / "site" / "b.JSON", "{}");
  WriteBytes(folder_ / "site" / "a.json", "{}");
  WriteBytes(folder_ / "site" / ".hidden.json", "{}");
  ASSERT_TRUE(Open());

  std::vector<QStringList> seen;
  UseOpenBox([&](QDialog& box) {
    auto* field = box.findChild<QLineEdit*>(QStringLiteral("openBoxFolder"));
    auto* list = box.findChild<QListWidget*>(QStringLiteral("openBoxEntries"));
    field->setFocus();
    field->selectAll();
    TypeOn(box, (folder_ / "site").string());
    KeyOn(box, Qt::Key_Return);
    seen.push_back(Lines(list));
    KeyOn(box, Qt::Key_Down);  // inner/
    KeyOn(box, Qt::Key_Return);
    seen.push_back(Lines(list));
    KeyOn(box, Qt::Key_Return);  // ..
    seen.push_back(QStringList{field->text()});
    KeyOn(box, Qt::Key_Escape);
  });

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (QStringList{"..", "inner/", "a.json", "b.JSON"}));
  EXPECT_EQ(seen[1], (QStringList{".."}));
  EXPECT_EQ(seen[2], (QStringList{QString::fromStdString((folder_ / "site").string())}));
  EXPECT_EQ(Title(*this), QStringLiteral("Untitled[*] - New site - Site plan"));
  EXPECT_TRUE(boxes_.empty());
}

// One shortcut pressed on an edited plan, the answer given to the question, and what must be left
// afterwards. planName is compared only where windowStays is true.
struct QuestionRow {
  const char* name;
  Qt::Key key;  // with Ctrl: W closes, N makes a new plan, O opens
  ui::SaveAnswer answer;
  bool windowStays;
  QString planName;  // afterwards, while the window stays
  bool saved;
};

// In OpenSaving both files are used: the edited plan goes to edited.json, then other.json is
// opened, so the window ends with "Other". A cancelled row takes no file and keeps "Edited".
const QuestionRow kQuestionRows[] = {
    {"CloseCancelled", Qt::Key_W, ui::SaveAnswer::kCancel, true, "Edited", false},
    {"CloseDiscarding", Qt::Key_W, ui::SaveAnswer::kDiscard, false, "", false},
    {"CloseSaving", Qt::Key_W, ui::SaveAnswer::kSave, false, "", true},
    {"NewCancelled", Qt::Key_N, ui::SaveAnswer::kCancel, true, "Edited", false},
    {"NewDiscarding", Qt::Key_N, ui::SaveAnswer::kDiscard, true, "New site", false},
    {"OpenSaving", Qt::Key_O, ui::SaveAnswer::kSave, true, "Other", true},
};

// The fixture takes the parameterized test class as its base, which gives the test both GetParam()
// and the driver's keys and lists.
class UnsavedChanges : public PlanWindowFixture<testing::TestWithParam<QuestionRow>> {};

TEST_P(UnsavedChanges, AskBeforeTheyGo) {
  WriteBytes(folder_ / "other.json",
             R"({"format": "vardex-plan", "version": 1, "name": "Other", "recorders": [
                 {"name": "R", "model": "RX-A", "groups": [{"cameras": 1, "hours": 1,
                  "picture": "full"}]}]})");
  ASSERT_TRUE(Open());
  Fill("planName", QStringLiteral("Edited"));
  answers_ = {GetParam().answer};
  // Save asks for a file first, Open then for the one to open.
  files_ = {folder_ / "edited.json", folder_ / "other.json"};
  Key(GetParam().key, Qt::ControlModifier);
  QCoreApplication::processEvents();

  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(!Closed(), GetParam().windowStays);
  if (GetParam().windowStays) {
    EXPECT_EQ(Find<QLineEdit>("planName")->text(), GetParam().planName);
  }
  EXPECT_EQ(fs::exists(folder_ / "edited.json"), GetParam().saved);
  if (GetParam().saved) {
    EXPECT_EQ((*plan::OpenPlan(folder_ / "edited.json")).name, "Edited");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedChanges, testing::ValuesIn(kQuestionRows),
                         RowName<QuestionRow>);

// Changes kept when an earlier run ended without a question, in the folder
// of the settings, which here is the program's: offered as the window
// opens; opened, they are the window's changes not saved, even with a
// recorder still to mend; dealt with, their file goes.
struct KeptRow {
  const char* name;
  ui::KeptAnswer answer;
  bool opened;
  bool fileStays;  // once the window has dealt with what it opened
};

const KeptRow kKeptRows[] = {
    {"Open", ui::KeptAnswer::kOpen, true, false},
    {"Discard", ui::KeptAnswer::kDiscard, false, false},
    {"Later", ui::KeptAnswer::kLater, false, true},
};

class KeptChanges : public PlanWindowFixture<testing::TestWithParam<KeptRow>> {};

TEST_P(KeptChanges, AreOfferedAsTheWindowOpens) {
  const fs::path kept = folder_ / "Vardex-unsaved-plan-00000001-00000001.json";
  // Six cameras where RX-A takes four.
  WriteBytes(kept, R"({"format": "vardex-plan", "version": 1, "name": "Kept", "recorders": [
                 {"name": "Dock", "model": "RX-A", "groups": [{"cameras": 3, "hours": 24,
                  "picture": "full"}, {"cameras": 3, "hours": 24, "picture": "full"}]}]})");
  ASSERT_TRUE(Open());
  keptAnswers_ = {GetParam().answer};

  window()->OfferKeptChanges();

  ASSERT_EQ(keptQuestions_.size(), 1u);
  EXPECT_EQ(keptQuestions_[0].owner, window());
  EXPECT_EQ(fs::exists(kept), GetParam().answer != ui::KeptAnswer::kDiscard);
  EXPECT_EQ(window()->isWindowModified(), GetParam().opened);
  if (!GetParam().opened) {
    EXPECT_EQ(Find<QLineEdit>("planName")->text(), QStringLiteral("New site"));
    return;
  }
  EXPECT_EQ(Title(*this), QStringLiteral("Untitled[*] - Kept - Site plan"));
  EXPECT_EQ(Message(),
            QStringLiteral("Dock: its groups hold 6 cameras, more than the 4 that RX-A takes"));
  // Mended and saved, the changes are dealt with.
  TypeInCell(0, 0, QStringLiteral("1"));
  files_ = {folder_ / "kept.json"};
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ((*plan::OpenPlan(folder_ / "kept.json")).name, "Kept");
  EXPECT_EQ(fs::exists(kept), GetParam().fileStays);
}

INSTANTIATE_TEST_SUITE_P(Answers, KeptChanges, testing::ValuesIn(kKeptRows), RowName<KeptRow>);

// The list of answers is empty here, so a question would fail the test in the hook too, not only
// in the count.
TEST_F(PlanWindowTest, ClosingWithoutChangesAsksNothing) {
  ASSERT_TRUE(Open());
  Key(Qt::Key_W, Qt::ControlModifier);
  QCoreApplication::processEvents();

  EXPECT_TRUE(Closed());
  EXPECT_EQ(questions_, 0);
}

struct BadFileRow {
  const char* name;
  std::string bytes;
  QString where;  // what the box names
};

// Left open inside the groups list: a row that uses it must close the groups, the recorder, the
// recorders and the plan. It has to stand above kBadFileRows, whose strings are joined from it at
// start-up in the order of definition.
const std::string kPlanStart = R"({"format": "vardex-plan", "version": 1, "name": "Bad",
  "recorders": [{"name": "Hall", "model": "RX-D", "groups": [)";

const BadFileRow kBadFileRows[] = {
    {"NotJson", "{\"format\": \n  \"vardex-plan\",, }", "bad.json:2:"},
    {"TooManyCamerasInAGroup", kPlanStart + R"({"cameras": 13, "hours": 24, "picture": "30"}]}]})",
     "recorders[0].groups[0].cameras: must be a whole number from 1 to 12 for RX-D"},
    {"MirrorOfThreeDrives", kPlanStart + R"({"cameras": 1, "hours": 24, "picture": "30"}],
       "drives": {"count": 3, "size_tb": 4, "raid": "1"}}]})",
     "recorders[0].drives: \"Hall\" has 3 drives besides its spares"},
    {"NewerVersion", R"({"format": "vardex-plan", "version": 3})", "version"},
    {"DirectionControlInAName", kPlanStart + R"({"cameras": 1, "hours": 24, "picture": "30"}]},
       {"name": "\u202Ed", "model": "RX-A"}]})",
     "recorders[1].name: holds U+202E, a control of the text's direction"},
};

class BadFile : public PlanWindowFixture<testing::TestWithParam<BadFileRow>> {};

TEST_P(BadFile, GetsOneBoxAndChangesNothing) {
  WriteBytes(folder_ / "bad.json", GetParam().bytes);
  ASSERT_TRUE(Open());
  // Title and answers are taken before the bad file is opened, to show afterwards that nothing of
  // it got into the window.
  const QString title = Title(*this);
  const std::vector<QStringList> answers = Answers();
  files_ = {folder_ / "bad.json"};
  Key(Qt::Key_O, Qt::ControlModifier);

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].owner, window());
  EXPECT_TRUE(boxes_[0].text.contains(QString::fromStdString((folder_ / "bad.json").string())))
      << boxes_[0].text.toStdString();
  EXPECT_TRUE(boxes_[0].text.contains(GetParam().where)) << boxes_[0].text.toStdString();
  EXPECT_EQ(Title(*this), title);
  EXPECT_EQ(Answers(), answers);
  EXPECT_FALSE(window()->isWindowModified());
}

INSTANTIATE_TEST_SUITE_P(Files, BadFile, testing::ValuesIn(kBadFileRows), RowName<BadFileRow>);

TEST_F(PlanWindowTest, CsvExportIsTheCommandLinesCsv) {
  ASSERT_TRUE(Open());
  TypeHallA();
  TypeGate();
  files_ = {folder_ / "site.csv"};
  MenuItem("exportCsv");

  // Numbers stand unrounded, lines end in CR LF, and what the window shows as "none" is an empty
  // field. Gate's figures can be followed by hand: 6 cameras at 4096 kbit/s make 24.576 Mbit/s,
  // which is 3000 KB a second and 259200000 KB a day.
  EXPECT_EQ(ReadBytes(folder_ / "site.csv"),
            "name,kb_per_day,usable_gb,days,needed_gb,drives_needed,peak_mbps,average_mbps\r\n"
            "Hall A,66603000,11175.870895385742,175.94928156389352,1905.527114868164,3,16.71168,"
            "6.314951111111111\r\n"
            "Gate,259200000,1862.645149230957,7.535204475308642,90225.2197265625,,24.576,24.576\r\n"
            ",325803000,13038.5160446167,,92130.74684143066,,41.28768,30.89095111111111\r\n");
  ASSERT_EQ(fileCalls_.size(), 1u);
  EXPECT_EQ(fileCalls_[0].suffix, QStringLiteral("csv"));
}

// A name typed in that a spreadsheet would run as a formula is marked as a
// text in the CSV, as vardex-calc marks it.
TEST_F(PlanWindowTest, CsvExportMarksNamesThatStartAFormula) {
  ASSERT_TRUE(Open());
  Fill("recorderName", QStringLiteral("=1+2"));
  Click("addRecorder");
  Fill("recorderName", QStringLiteral("-Gate"));
  files_ = {folder_ / "site.csv"};
  MenuItem("exportCsv");

  const std::string csv = ReadBytes(folder_ / "site.csv");
  EXPECT_NE(csv.find("\r\n'=1+2,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\n'-Gate,"), std::string::npos) << csv;
}

// The text of the PDF's pages, by poppler's pdftotext, a page after the
// other, each ended by a form feed.
QStringList PdfPages(const fs::path& pdf) {
  const CliResult text = RunCli("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"});
  EXPECT_EQ(text.status, 0) << text.err;
  QStringList pages = QString::fromStdString(text.out).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// The first page as a picture, by poppler's pdftoppm.
QImage PdfPage(const fs::path& pdf, const fs::path& png) {
  // pdftoppm adds ".png" itself, and -singlefile keeps it from adding a page number, so it is
  // given the path without its extension. At 50 dpi an A4 page comes out at about 413 by 585
  // pixels.
  const CliResult picture =
      RunCli("/usr/bin/pdftoppm", {"-png", "-r", "50", "-f", "1", "-singlefile", pdf.string(),
                                   (png.parent_path() / png.stem()).string()});
  EXPECT_EQ(picture.status, 0) << picture.err;
  return QImage(QString::fromStdString(png.string()));
}

// The share of a band of the page, from top to bottom in parts of its
// height, that is not white.
double InkIn(const QImage& page, double top, double bottom) {
  // A pixel counts as ink when its grey is below 200 of 255, so faint tints are left out. On a
  // page 585 pixels high the band from 0.0 to 0.06 covers rows 0 to 34. A band without pixels
  // gives 0 instead of a division by zero.
  int ink = 0;
  int all = 0;
  for (int y = static_cast<int>(top * page.height()); y < static_cast<int>(bottom * page.height());
       ++y)
    for (int x = 0; x < page.width(); ++x, ++all)
      if (qGray(page.pixel(x, y)) < 200) ++ink;
  return all > 0 ? static_cast<double>(ink) / all : 0;
}

// The share of the same band in about that colour.
double ColourIn(const QImage& page, double top, double bottom, QColor colour) {
  constexpr int kNear = 40;
  int near = 0;
  int all = 0;
  for (int y = static_cast<int>(top * page.height()); y < static_cast<int>(bottom * page.height());
       ++y)
    for (int x = 0; x < page.width(); ++x, ++all) {
      const QColor pixel = page.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) <
          kNear)
        ++near;
    }
  return all > 0 ? static_cast<double>(near) / all : 0;
}

// One way to get a report out of the window, and the name of the PDF it leaves in the test's
// folder.
struct ReportRow {
  const char* name;
  std::function<void(PlanWindowDriver&)> make;
  const char* file;
};

// The pages the print preview paints, printed into a PDF file of the
// test's, and then Print from the preview, which goes on as Print does.
void PrintPreview(PlanWindowDriver& user) {
  bool previewed = false;
  user.prompts_.preview = [&](QPrinter& printer, const ui::PagePainter& paint) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((user.folder_ / "preview.pdf").string()));
    paint(printer);
    previewed = true;
    return false;
  };
  user.MenuItem("printPreview");
  EXPECT_TRUE(previewed);
}

const ReportRow kReportRows[] = {
    {"ExportedPdf",
     [](PlanWindowDriver& user) {
       user.files_ = {user.folder_ / "site.pdf"};
       user.MenuItem("exportPdf");
     },
     "site.pdf"},
    // The print box's seam points the printer at a PDF file.
    {"Printed", [](PlanWindowDriver& user) { user.Key(Qt::Key_P, Qt::ControlModifier); },
     "printed.pdf"},
    {"Previewed", PrintPreview, "preview.pdf"},
};

class Report : public PlanWindowFixture<testing::TestWithParam<ReportRow>> {};

TEST_P(Report, HasTheSummaryEachStatusTheAnswersTheChartAndTheInputs) {
  ASSERT_TRUE(Open());
  TypeHallA();
  TypeGate();
  GetParam().make(*this);

  const fs::path pdf = folder_ / GetParam().file;
  ASSERT_TRUE(fs::exists(pdf));
  const QString text = PdfPages(pdf).join(QLatin1Char('\n'));
  for (const char* shown :
       {"Warehouse", "Date:", "1 of 2 recorders meet their target days.", "Hall A", "RX-D",
        "short by 357.46 days", "no count holds it", "Target days: 30", "RAID: 5",
        "Measured kbit/s", "4096", "310.71", "13,038.52", "92,130.75", "GB are 2^30 bytes",
        "Days the drives hold", "175.95", "Short of the target", "Page 1 of 1"})
    EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << " not in:\n" << text.toStdString();
  // Gate's line of answers says how short it is.
  const QStringList lines = text.split(QLatin1Char('\n'));
  const auto gate = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
    return line.trimmed().startsWith(QLatin1String("Gate ")) &&
           line.contains(QLatin1String("7.54"));
  });
  ASSERT_NE(gate, lines.end()) << text.toStdString();
  EXPECT_TRUE(gate->contains(QLatin1String("short by 357.46 days"))) << gate->toStdString();
  const QImage page = PdfPage(pdf, folder_ / "page.png");
  ASSERT_FALSE(page.isNull());
  // A4 upright.
  EXPECT_NEAR(static_cast<double>(page.width()) / page.height(), 210.0 / 297.0, 0.01);
  // The name at the top; below the answers the chart, Hall A's bar in the
  // colour the window's chart gives the first recorder.
  EXPECT_GT(InkIn(page, 0.0, 0.06), 0.005);
  EXPECT_GT(ColourIn(page, 0.15, 0.6, QColor::fromRgb(plan_window::kRecorderColours[0])), 0.002);
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, Report, testing::ValuesIn(kReportRows), RowName<ReportRow>);

// A plan of version 2 prints what the window shows of it: the share kept
// free with the drives, the seconds around events in the groups' tables,
// and what each recorder's own screen showed; the summary counts the
// recorders with both drives and a target, as vardex-calc's totals do.
TEST_F(PlanWindowTest, Version2PlanPrintsItsMembersAndWhatTheScreensShowed) {
  fs::copy_file(fs::path(VARDEX_FIXTURES_DIR) / "plans" / "every-member-of-version-2.json",
                folder_ / "site.json");
  ASSERT_TRUE(Open());
  files_ = {folder_ / "site.json", folder_ / "site.pdf"};
  MenuItem("openPlan");
  MenuItem("exportPdf");

  const QString text = PdfPages(folder_ / "site.pdf").join(QLatin1Char('\n'));
  for (const char* shown :
       {"1 of 2 recorders meet their target days.", "Kept free %: 10", "Seconds before",
        "Seconds after", "Its own screen shows 3000 GB in use and 10 days of recordings",
        "holds 24.8 days, not 90", "Target: short by 48.33 days"})
    EXPECT_TRUE(text.simplified().contains(QLatin1String(shown))) << shown << " not in:\n"
                                                                  << text.toStdString();
  EXPECT_TRUE(boxes_.empty());
}

// A plan of 200 recorders prints whole: every recorder in the answers, the
// chart and its own section, the answers' headings again on each page they
// go on to, and each page numbered.
TEST_F(PlanWindowTest, LargePlanPrintsOnAsManyPagesAsItNeeds) {
  WriteBytes(folder_ / "site.json", plan::WritePlan(plan_builders::SitePlan(200)));
  ASSERT_TRUE(Open());
  files_ = {folder_ / "site.json", folder_ / "site.pdf"};
  MenuItem("openPlan");
  MenuItem("exportPdf");

  const QStringList pages = PdfPages(folder_ / "site.pdf");
  ASSERT_GT(pages.size(), 5);
  const QString count = QString::number(pages.size());
  for (qsizetype i = 0; i < pages.size(); ++i)
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(count)))
        << "page " << i + 1;
  const QString all = pages.join(QLatin1Char('\n'));
  // The answers of the last recorder, its bar and its section.
  EXPECT_GE(all.count(QLatin1String("Recorder 200")), 3);
  EXPECT_GE(all.count(QLatin1String("Average Mbit/s")), 2) << "the headings repeated";
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
