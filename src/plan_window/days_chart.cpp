#include "plan_window/days_chart.h"

#include <QChart>
#include <QFont>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace plan_window {
namespace {

// Room beyond the largest size and the highest point.
constexpr double kMargin = 1.25;
// The usable GB of a chart of recorders without drives or targets.
constexpr double kFewestGb = 1000;
constexpr double kPointSize = 12;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

double LargestGb(const plan::PlanAnswers& answers) {
  double largest = 0;
  for (const plan::RecorderAnswers& each : answers.recorders)
    largest = std::max({largest, each.usableGb.value_or(0), each.neededGb.value_or(0)});
  return largest > 0 ? largest * kMargin : kFewestGb;
}

// The highest own point or target; else the highest line's end.
double HighestDays(const plan::Plan& plan, const plan::PlanAnswers& answers, double gb) {
  double highest = 0;
  for (std::size_t i = 0; i < answers.recorders.size(); ++i)
    highest = std::max({highest, answers.recorders[i].days.value_or(0),
                        static_cast<double>(plan.recorders[i].targetDays.value_or(0))});
  if (highest > 0) return highest * kMargin;
  for (const plan::RecorderAnswers& each : answers.recorders)
    highest = std::max(highest, plan::DaysHeld(gb, each.kbPerDay));
  return highest > 0 ? highest : 1;
}

void SetAxisFont(QAbstractAxis& axis, const QFont& font) {
  axis.setLabelsFont(font);
  QFont title = font;
  title.setBold(true);
  axis.setTitleFont(title);
}

void Attach(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace

void SetDaysChartFont(QChart& chart, const QFont& font) {
  chart.setFont(font);
  chart.setTitleFont(font);
  chart.legend()->setFont(font);
  for (QAbstractAxis* axis : chart.axes()) SetAxisFont(*axis, font);
}

void FillDaysChart(QChart& chart, const plan::Plan& plan, const plan::PlanAnswers& answers,
                   const PlanTexts& texts, const ReportTexts& reportTexts) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setTitle(Utf8(texts[PLAN_CHART]));
  chart.legend()->setAlignment(Qt::AlignBottom);

  // Each line reaches the end of the axis, which nice numbers may move.
  auto* x = new QValueAxis(&chart);
  x->setRange(0, LargestGb(answers));
  x->applyNiceNumbers();
  const double gb = x->max();
  x->setTitleText(Utf8(reportTexts[REPORT_USABLE_GB]));
  x->setLabelFormat(QStringLiteral("%.0f"));
  auto* y = new QValueAxis(&chart);
  y->setTitleText(Utf8(reportTexts[REPORT_DAYS]));
  y->setRange(0, HighestDays(plan, answers, gb));
  y->setLabelFormat(QStringLiteral("%.0f"));
  y->applyNiceNumbers();
  SetAxisFont(*x, chart.font());
  SetAxisFont(*y, chart.font());
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);

  for (std::size_t i = 0; i < answers.recorders.size(); ++i) {
    const plan::RecorderAnswers& each = answers.recorders[i];
    auto* line = new QLineSeries(&chart);
    line->setName(Utf8(plan.recorders[i].name));
    line->append(0, 0);
    line->append(gb, plan::DaysHeld(gb, each.kbPerDay));
    Attach(chart, line, x, y);
    if (!each.usableGb) continue;
    auto* own = new QScatterSeries(&chart);
    own->setColor(line->color());
    own->setMarkerSize(kPointSize);
    own->append(*each.usableGb, *each.days);
    Attach(chart, own, x, y);
    // The point has the line's colour: one entry in the legend says both.
    for (QLegendMarker* marker : chart.legend()->markers(own)) marker->setVisible(false);
  }
}

}  // namespace plan_window
