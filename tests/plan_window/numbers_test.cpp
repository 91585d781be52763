// Numbers typed into the window and shown by it, in the window's language
// ("." in English, "," in German and Spanish) whatever the locale the
// program runs in: every number field and cell typed with the keys, the
// plan saved and read back. A text with the separator the language does not
// use is refused, and the field keeps the value it had: it is never read as
// a number a power of ten away, nor cut at the separator.
#include <QAbstractSpinBox>
#include <QLineEdit>

#include "plan/plan_reader.h"
#include "plan_window/plan_window_fixture.h"
#include "support/process_locale.h"

namespace fs = std::filesystem;

namespace {

struct NumbersRow {
  const char* locale;    // the process's, as LC_ALL gives it
  const char* language;  // the window's
  QChar mark;            // the language's decimal mark
};

// The other mark.
QChar Other(QChar mark) { return mark == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'); }

class WindowNumbers : public PlanWindowFixture<testing::TestWithParam<NumbersRow>> {
protected:
  QString Number(const char* whole, const char* fraction, QChar mark) {
    return QLatin1String(whole) + mark + QLatin1String(fraction);
  }
  QString Shown(const char* name) { return Find<QAbstractSpinBox>(name)->text(); }

  // Types the value into every number field and cell of a recorder of two
  // groups, one of pictures and events, one measured.
  void TypeEveryNumber(QChar mark) {
    Click("hasTarget");
    Fill("targetDays", QStringLiteral("30"));
    Click("hasDrives");
    Fill("driveCount", QStringLiteral("4"));
    Fill("driveSize", Number("1", "5", mark));
    Fill("spares", QStringLiteral("1"));
    Key(Qt::Key_Tab);
    TypeInCell(0, 0, QStringLiteral("3"));
    TypeInCell(0, 1, QStringLiteral("12"));
    TypeInCell(0, 5, QStringLiteral("20"));
    TypeInCell(0, 6, QStringLiteral("3"));
    Click("addGroup");
    StepInCell(1, 2, 6);
    TypeInCell(1, 3, Number("2", "5", mark));
  }

  plan::Plan Saved() {
    const platform::Result<plan::Plan, plan::PlanError> read =
        plan::OpenPlan(folder_ / "site.json");
    if (read) return *read;
    ADD_FAILURE() << "the saved plan does not read: " << plan::Describe(read.error());
    return {};
  }
};

TEST_P(WindowNumbers, AreTypedAndShownInTheWindowsLanguage) {
  const ProcessLocale locale(GetParam().locale);
  if (!locale.set()) GTEST_SKIP() << "no locale " << GetParam().locale;
  const QChar mark = GetParam().mark;
  ASSERT_TRUE(Open(GetParam().language));
  TypeEveryNumber(mark);
  files_ = {folder_ / "site.json"};
  Key(Qt::Key_S, Qt::ControlModifier);

  ASSERT_TRUE(boxes_.empty());
  const plan::Plan saved = Saved();
  ASSERT_EQ(saved.recorders.size(), 1u);
  const plan::Recorder& recorder = saved.recorders[0];
  EXPECT_EQ(recorder.targetDays, 30);
  ASSERT_TRUE(recorder.drives);
  EXPECT_EQ(recorder.drives->count, 4);
  EXPECT_EQ(recorder.drives->sizeTb, 1.5);
  EXPECT_EQ(recorder.drives->spares, 1);
  ASSERT_EQ(recorder.groups.size(), 2u);
  EXPECT_EQ(recorder.groups[0].cameras, 3);
  EXPECT_EQ(recorder.groups[0].hours, 12);
  const auto& pictures = std::get<plan::PictureRecording>(recorder.groups[0].recording);
  ASSERT_TRUE(pictures.events);
  EXPECT_EQ(pictures.events->count, 20);
  EXPECT_EQ(pictures.events->minutes, 3);
  EXPECT_EQ(std::get<plan::MeasuredRecording>(recorder.groups[1].recording).kbps, 2.5);

  // Shown with the language's mark, the answers too, and theirs with the
  // other mark between the thousands; what is typed has none.
  EXPECT_EQ(Shown("driveSize"), Number("1", "500", mark));
  EXPECT_EQ(CellText(1, 3), Number("2", "5", mark));
  const QStringList answers = Answers().front();
  // Three drives of 1.5 TB hold 4.5 * 10^12 / 2^30 GB.
  EXPECT_EQ(answers[2], QStringLiteral("4") + Other(mark) + Number("190", "95", mark));
  for (const QString& answer : {answers[1], answers[3], answers[7], answers[8]})
    EXPECT_EQ(answer.at(answer.size() - 3), mark) << answer.toStdString();
}

// The other mark keeps the value the field had before the typing, in every
// field that takes a fraction and every one of whole numbers.
TEST_P(WindowNumbers, OtherMarkIsRefused) {
  const ProcessLocale locale(GetParam().locale);
  if (!locale.set()) GTEST_SKIP() << "no locale " << GetParam().locale;
  const QChar other = Other(GetParam().mark);
  ASSERT_TRUE(Open(GetParam().language));
  TypeEveryNumber(GetParam().mark);

  Fill("driveSize", Number("2", "5", other));
  Key(Qt::Key_Tab);
  Fill("targetDays", Number("36", "500", other));
  Key(Qt::Key_Tab);
  TypeInCell(1, 3, Number("4", "096", other));
  TypeInCell(0, 5, Number("1", "000", other));
  Key(Qt::Key_Escape);
  files_ = {folder_ / "site.json"};
  Key(Qt::Key_S, Qt::ControlModifier);

  EXPECT_EQ(Shown("driveSize"), Number("1", "500", GetParam().mark));
  EXPECT_EQ(Shown("targetDays"), QStringLiteral("30"));
  EXPECT_EQ(CellText(1, 3), Number("2", "5", GetParam().mark));
  EXPECT_EQ(CellText(0, 5), QStringLiteral("20"));
  const plan::Plan saved = Saved();
  ASSERT_EQ(saved.recorders.size(), 1u);
  EXPECT_EQ(saved.recorders[0].drives->sizeTb, 1.5);
  EXPECT_EQ(saved.recorders[0].targetDays, 30);
  EXPECT_EQ(std::get<plan::MeasuredRecording>(saved.recorders[0].groups[1].recording).kbps, 2.5);
  EXPECT_EQ(std::get<plan::PictureRecording>(saved.recorders[0].groups[0].recording).events->count,
            20);
}

// Fractions of the file finer than a field shows stay whole until that very
// value is edited: editing the drives' count, or opening the kbit/s cell
// and leaving it, changes neither the size nor the bit rate.
TEST_F(PlanWindowTest, FinerFractionsOfTheFileAreKept) {
  WriteBytes(folder_ / "site.json", R"({"format": "vardex-plan", "version": 1, "name": "Fine",
    "recorders": [{"name": "Gate", "model": "RX-B",
      "groups": [{"cameras": 6, "hours": 24, "measured_kbps": 2048.12345}],
      "drives": {"count": 3, "size_tb": 1.23456, "raid": "0"}}]})");
  ASSERT_TRUE(Open());
  files_ = {folder_ / "site.json"};
  Key(Qt::Key_O, Qt::ControlModifier);
  Fill("driveCount", QStringLiteral("4"));
  ClickCell(0, 3);
  Key(Qt::Key_F2);
  Key(Qt::Key_Return);
  Key(Qt::Key_S, Qt::ControlModifier);

  const plan::Recorder recorder = (*plan::OpenPlan(folder_ / "site.json")).recorders[0];
  EXPECT_EQ(recorder.drives->count, 4);
  EXPECT_EQ(recorder.drives->sizeTb, 1.23456);
  EXPECT_EQ(std::get<plan::MeasuredRecording>(recorder.groups[0].recording).kbps, 2048.12345);
  EXPECT_TRUE(boxes_.empty());
}

const NumbersRow kNumbersRows[] = {
    {"C", "EN", '.'},           {"C", "DE", ','},           {"C", "ES", ','},
    {"de_DE.UTF-8", "EN", '.'}, {"de_DE.UTF-8", "DE", ','}, {"de_DE.UTF-8", "ES", ','},
    {"es_ES.UTF-8", "EN", '.'}, {"es_ES.UTF-8", "DE", ','}, {"es_ES.UTF-8", "ES", ','},
};

std::string RowName(const testing::TestParamInfo<NumbersRow>& info) {
  std::string name = std::string(info.param.locale).substr(0, 5) + info.param.language;
  std::erase(name, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Locales, WindowNumbers, testing::ValuesIn(kNumbersRows), RowName);

}  // namespace
