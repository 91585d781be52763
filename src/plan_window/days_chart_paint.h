// The chart of the days each recorder's drives hold, painted alike in the
// window and on the report's page: a row for each recorder with drives, its
// name and a bar of its days along a scale of days, with its target marked
// across the row where it has one. A bar short of its target is hatched,
// dots lead from its days to the mark, and its name and days are bold, so
// that it stands out without its colour too. Below the rows the scale's
// numbers and a legend of the marks; above them the title. Only the
// hatching is antialiased: bars and lines lie along the pixels.
//
//   Days the drives hold
//   Hall A  [=====|===============]  111.17
//   Gate    [//]  12.73 short by 352.27 days ....|
//           0    50   100  150  200  250  300  350
//           Days                | Target days   /// Short of the target
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "plan_window/window_numbers.h"

class QPainter;

namespace plan_window {

struct ChartBar {
  QString name;
  double days;
  std::optional<int> targetDays;
  QColor colour;
  // How short of its target the recorder is ("short by 59.86 days"), which
  // the row says after its days; empty when it has none or holds it.
  QString shortBy = {};

  bool ShortOfTarget() const { return !shortBy.isEmpty(); }
};

// The texts of the chart, in the window's language.
struct ChartTexts {
  QString title;
  QString days;  // the scale's
  QString target;
  QString shortOfTarget;
  QString noDrives;
};

struct ChartContent {
  const std::vector<ChartBar>& bars;
  const ChartTexts& texts;
  const WindowNumbers& numbers;
  // Base, Text and Mid: the ground, the writing and the scale's lines.
  const QPalette& palette;
  // The widest name of the bars in the painter's font: the names' column.
  double widestName;
};

// A row's height in the font, where its name fits.
double ChartRowHeight(const QFont& font);

// The part of area that the rows take in the font: below the title, above
// the scale and the legend.
QRectF ChartRowsArea(const QRectF& area, const QFont& font);

// The font of the names in the painter's font: bold, as a recorder short
// of its target has its name.
QFont ChartNameFont(const QFont& font);

// The widest of the bars' names in the font.
double WidestName(const std::vector<ChartBar>& bars, const QFont& font);

// Paints the chart into area with the painter's font: the rows from the bar
// first on, as many as the rows' area holds at rowHeight. A row lower than
// the font's line shows its bar without its name and days.
void PaintDaysChart(QPainter& painter, const QRectF& area, const ChartContent& content,
                    std::size_t first, double rowHeight);

}  // namespace plan_window
