// The chart of the days each recorder's drives hold, as the window paints
// it while a user types the plan: a bar in each recorder's colour, which the
// recorder keeps while others come and go; a recorder short of its target
// hatched and named to a screen reader; the desktop's palette followed.
#include <QAccessible>
#include <QImage>
#include <QPalette>

#include "plan_window/plan_window_fixture.h"
#include "plan_window/recorder_colours.h"
#include "support/contrast.h"
#include "support/dark_desktop.h"
#include "support/pixels.h"

namespace {

QColor Colour(std::size_t index) { return QColor::fromRgb(plan_window::kRecorderColours[index]); }

int PixelsOf(const QImage& chart, const QColor& colour) { return PixelsNear(chart, colour); }

class ChartTest : public PlanWindowTest {
protected:
  QImage Chart() { return Find("daysChart")->grab().toImage(); }

  QString Described(QAccessible::Text text) {
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Find("daysChart"));
    return chart ? chart->text(text) : QString();
  }

  // A recorder added with the drives the fields show, and no target.
  void AddRecorderWithDrives() {
    Click("addRecorder");
    Click("hasDrives");
  }

  void ChooseInList(int row) {
    auto* list = Find<QListView>("recorderList");
    ClickOn(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
  }
};

TEST_F(ChartTest, EachRecorderKeepsItsColourWhileOthersComeAndGo) {
  ASSERT_TRUE(Open());
  TypeHallA();
  TypeGate();
  AddRecorderWithDrives();
  const QImage three = Chart();
  EXPECT_GT(PixelsOf(three, Colour(0)), 100) << "Hall A";
  EXPECT_GT(PixelsOf(three, Colour(2)), 100) << "Recorder 3";

  ChooseInList(0);
  Click("removeRecorder");
  const QImage two = Chart();
  EXPECT_EQ(PixelsOf(two, Colour(0)), 0) << "Hall A's colour is left";
  EXPECT_GT(PixelsOf(two, Colour(1)), 0) << "Gate";
  EXPECT_GT(PixelsOf(two, Colour(2)), 100) << "Recorder 3 keeps its colour";

  // The colour that no recorder has now goes to the next.
  AddRecorderWithDrives();
  EXPECT_GT(PixelsOf(Chart(), Colour(0)), 100);
  EXPECT_TRUE(boxes_.empty());
}

// Gate's two mirrored drives of 2 TB hold 7.54 of its 365 days: hatched,
// where a bar that holds its target is filled.
TEST_F(ChartTest, RecorderShortOfItsTargetIsHatchedAndNamedToAScreenReader) {
  ASSERT_TRUE(Open());
  TypeHallA();
  TypeGate();
  EXPECT_EQ(Described(QAccessible::Name), QStringLiteral("Days the drives hold"));
  EXPECT_EQ(Described(QAccessible::Description),
            QStringLiteral("Recorders with drives: 2; short of their target days: 1.\n"
                           "Short of the target: Gate"));
  const int hatched = PixelsOf(Chart(), Colour(1));

  // 1000 TB each hold Gate's year.
  Fill("driveSize", QStringLiteral("1000"));
  EXPECT_EQ(Described(QAccessible::Description),
            QStringLiteral("Recorders with drives: 2; short of their target days: 0."));
  EXPECT_GT(PixelsOf(Chart(), Colour(1)), 4 * hatched);
}

TEST_F(ChartTest, SaysSoWhenNoRecorderHasDrives) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Described(QAccessible::Description),
            QStringLiteral("Recorders with drives: 0; short of their target days: 0."));
  Click("hasDrives");
  EXPECT_EQ(Described(QAccessible::Description),
            QStringLiteral("Recorders with drives: 1; short of their target days: 0."));
}

class DarkChartTest : public ChartTest {
private:
  const DarkDesktop dark_;
};

TEST_F(DarkChartTest, IsDarkWithTextThatReads) {
  ASSERT_TRUE(Open());
  TypeHallA();
  const QImage chart = Chart();
  const QColor ground = DarkPalette().color(QPalette::Base);
  EXPECT_EQ(chart.pixelColor(1, 1), ground);
  EXPECT_GE(contrast::OfInkOn(chart, ground), 4.5);
  EXPECT_GT(PixelsOf(chart, Colour(0)), 100);
}

}  // namespace
