// The site plan window on the screen it opens on: within the screen's free
// area, whatever its size and scale, and smaller than the smallest common
// laptop's 1366 x 768 at its smallest; where it is smaller than its parts
// need, they scroll rather than shrink. ctest runs these on the default
// screen and again on a laptop's, plain and scaled by 2
// (support/laptop_screen.json).
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include "plan_window/plan_window_fixture.h"

namespace {

class ScreenSizeTest : public PlanWindowTest {
protected:
  static QRect Free(const QWidget& window) { return window.screen()->availableGeometry(); }
};

TEST_F(ScreenSizeTest, OpensWithinTheScreensFreeArea) {
  ASSERT_TRUE(Open());
  const QWidget* shown = window();
  ASSERT_NE(shown, nullptr);
  const QRect frame = shown->frameGeometry();
  const QRect free = Free(*shown);
  EXPECT_TRUE(free.contains(frame))
      << frame.width() << "x" << frame.height() << " on " << free.width() << "x" << free.height();
  // No larger at its least than a laptop at 1x leaves room for.
  const QSize least = shown->minimumSizeHint().expandedTo(shown->minimumSize());
  const double ratio = shown->devicePixelRatioF();
  EXPECT_LE(least.width(), 1366 / ratio);
  EXPECT_LE(least.height(), 768 / ratio);
}

// Made as small as it goes, the window's parts keep the sizes they need and
// scroll, the chart and the answers' totals among them.
TEST_F(ScreenSizeTest, ScrollsRatherThanShrinksItsParts) {
  ASSERT_TRUE(Open());
  TypeHallA();
  auto* scroll = Find<QScrollArea>("planScroll");
  QWidget* shown = window();
  ASSERT_TRUE(scroll != nullptr && scroll->widget() != nullptr && shown != nullptr);
  const QSize needed = scroll->widget()->minimumSizeHint();
  shown->resize(shown->minimumSizeHint());
  QCoreApplication::processEvents();

  EXPECT_GE(scroll->widget()->width(), needed.width());
  EXPECT_GE(scroll->widget()->height(), needed.height());
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
  // The totals' row whole.
  auto* totals = Find<QTableView>("answersTotals");
  ASSERT_NE(totals, nullptr);
  EXPECT_GE(totals->viewport()->height(), totals->rowHeight(0));
  // Scrolled to the end, the chart is in view.
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  QWidget* chart = Find("daysChart");
  const QRect inView(chart->mapTo(scroll->viewport(), QPoint(0, 0)), chart->size());
  EXPECT_TRUE(scroll->viewport()->rect().intersects(inView));
}

}  // namespace
