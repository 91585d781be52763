// A plan of a thousand recorders opened and edited as a user does it: every
// row of the answers and the totals stay those that the engine works out
// afresh from the saved file, as for vardex-calc, the columns fit their widest text as it grows
// and shrinks, and the list and the chart reach every recorder.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include "plan/plan_builders.h"
#include "plan/plan_calc.h"
#include "plan/plan_reader.h"
#include "plan/plan_writer.h"
#include "plan_window/answer_cells.h"
#include "plan_window/plan_window_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRecorders = 1000;

class LargePlanTest : public PlanWindowTest {
protected:
  // The site of plan_builders, opened from the File menu.
  bool OpenSite() {
    if (!Open()) return false;
    WriteBytes(site_, plan::WritePlan(plan_builders::SitePlan(kRecorders)));
    files_ = {site_};
    MenuItem("openPlan");
    return Answers().size() == kRecorders + 1;
  }

  void ChooseInList(int row) {
    auto* list = Find<QListView>("recorderList");
    list->scrollTo(list->model()->index(row, 0));
    ClickOn(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
  }

  // The rows of the file's answers worked out afresh, as CalculatePlan
  // gives them to vardex-calc, in the window's words.
  static std::vector<QStringList> FreshRows(const fs::path& file) {
    const platform::Result<plan::Plan, plan::PlanError> plan = plan::OpenPlan(file);
    EXPECT_TRUE(plan.ok());
    if (!plan.ok()) return {};
    const plan::PlanAnswers answers = plan::CalculatePlan(*plan);
    const PlanTexts texts = EnglishPlanTexts();
    const ReportTexts reportTexts = EnglishReportTexts();
    const plan_window::WindowNumbers numbers = plan_window::WindowNumbers::OfLanguage("EN");
    const plan_window::AnswerTexts words{texts, reportTexts, numbers};
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < plan->recorders.size(); ++i)
      rows.push_back(plan_window::AnswerCells(plan->recorders[i], answers.recorders[i], words));
    rows.push_back(plan_window::TotalCells(answers.totals, words));
    return rows;
  }

  // Whether every cell's text fits its column, and each column is as wide
  // as its widest cell, of the rows or the totals, or its heading.
  ::testing::AssertionResult ColumnsFit() {
    auto* table = Find<QTableView>("answersTable");
    const QAbstractItemModel& answers = *table->model();
    for (int c = 0; c < answers.columnCount(); ++c) {
      int widest = table->horizontalHeader()->sectionSizeHint(c);
      for (int r = 0; r < answers.rowCount(); ++r)
        widest = std::max(widest, table->sizeHintForIndex(answers.index(r, c)).width() + 1);
      auto* totals = Find<QTableView>("answersTotals");
      widest = std::max(widest, totals->sizeHintForIndex(totals->model()->index(0, c)).width() + 1);
      if (totals->columnWidth(c) != table->columnWidth(c))
        return ::testing::AssertionFailure() << "the totals' column " << c << " stands apart";
      if (table->columnWidth(c) != widest)
        return ::testing::AssertionFailure()
               << "column " << c << " is " << table->columnWidth(c) << " wide for " << widest;
    }
    return ::testing::AssertionSuccess();
  }

  // Saved, the file gives vardex-calc the window's rows.
  void ExpectTheRowsOfTheSavedFile() {
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(boxes_.empty());
    EXPECT_EQ(Answers(), FreshRows(site_));
  }

  const fs::path site_ = folder_ / "site.json";
};

TEST_F(LargePlanTest, EveryAnswerAndTheTotalsStayThoseOfTheSavedFile) {
  ASSERT_TRUE(OpenSite());
  // One group's cameras typed in.
  TypeInCell(0, 0, QStringLiteral("6"));
  // Recorder 4, short of its target, given drives that hold it.
  ChooseInList(3);
  Fill("driveSize", QStringLiteral("16"));
  ExpectTheRowsOfTheSavedFile();
  // Recorder 7 given more cameras than its RX-D takes, then mended: it goes
  // from the answers and comes back in its place.
  ChooseInList(6);
  TypeInCell(0, 0, QStringLiteral("12"));
  ASSERT_EQ(Answers().size(), static_cast<std::size_t>(kRecorders));
  EXPECT_TRUE(Message().startsWith(QStringLiteral("Recorder 7:"))) << Message().toStdString();
  // Another cell first: a click on the chosen cell edits it only after a
  // double click's time.
  ClickCell(0, 1);
  TypeInCell(0, 0, QStringLiteral("4"));
  EXPECT_EQ(Message(), QString());
  // Recorder 2 removed, and a recorder added at the end.
  ChooseInList(1);
  Click("removeRecorder");
  Click("addRecorder");
  ASSERT_EQ(Answers().size(), static_cast<std::size_t>(kRecorders + 1));
  ExpectTheRowsOfTheSavedFile();
}

TEST_F(LargePlanTest, ColumnsFitTheirWidestTextAsItGrowsAndShrinks) {
  ASSERT_TRUE(OpenSite());
  EXPECT_TRUE(ColumnsFit());
  auto* table = Find<QTableView>("answersTable");
  const int usable = table->columnWidth(2);

  // A thousand drives of a thousand TB: the widest usable GB of all.
  Fill("driveCount", QStringLiteral("1000"));
  Fill("driveSize", QStringLiteral("1000"));
  EXPECT_GT(table->columnWidth(2), usable);
  EXPECT_TRUE(ColumnsFit());

  Fill("driveCount", QStringLiteral("4"));
  Fill("driveSize", QStringLiteral("8"));
  EXPECT_EQ(table->columnWidth(2), usable);
  EXPECT_TRUE(ColumnsFit());
}

TEST_F(LargePlanTest, ListAndChartReachEveryRecorder) {
  ASSERT_TRUE(OpenSite());
  auto* list = Find<QListView>("recorderList");
  ClickOn(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
  Key(Qt::Key_End);
  EXPECT_EQ(Find<QLineEdit>("recorderName")->text(), QStringLiteral("Recorder 1000"));
  // Renamed, it is renamed in the list.
  Fill("recorderName", QStringLiteral("Gate"));
  EXPECT_EQ(list->model()->index(kRecorders - 1, 0).data().toString(), QStringLiteral("Gate"));
  EXPECT_EQ(list->currentIndex().row(), kRecorders - 1);

  QWidget* chart = Find("daysChart");
  auto* scroll = chart->findChild<QScrollBar*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->isVisible());
  EXPECT_EQ(scroll->maximum() + scroll->pageStep(), kRecorders);
  // The wheel turned over the chart, as the window system sends it.
  const QPointF where = chart->mapTo(window(), chart->rect().center());
  QWheelEvent wheel(where, chart->mapToGlobal(chart->rect().center()), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(window()->windowHandle(), &wheel);
  EXPECT_GT(scroll->value(), 0);
}

}  // namespace
