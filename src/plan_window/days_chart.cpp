/*
 * Turns the plan's answers into chart bars and shows them in a widget that scrolls by whole rows.
 * SetBars takes the list in, measures its names, fits the scroll bar and writes the accessible
 * text; painting then hands the kept bars, texts and widest name to PaintDaysChart. The scroll
 * bar's value is the index of the first bar painted, so its range has to follow the number of
 * bars, the height and the font.
 */
#include "plan_window/days_chart.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "plan_window/plan_text.h"
#include "plan_window/target_status.h"

namespace plan_window {

ChartTexts ChartTextsOf(const PlanTexts& texts, const ReportTexts& reportTexts) {
  return {.title = PlanText(texts, PLAN_CHART),
          .days = QString::fromStdString(reportTexts[REPORT_DAYS]),
          .target = PlanText(texts, PLAN_CHART_TARGET),
          .shortOfTarget = PlanText(texts, PLAN_CHART_SHORT),
          .noDrives = PlanText(texts, PLAN_CHART_NO_DRIVES)};
}

void AddChartBar(std::vector<ChartBar>& bars, const plan::Recorder& recorder,
                 const plan::RecorderAnswers& answers, const QColor& colour,
                 const ReportTexts& texts, const WindowNumbers& numbers) {
  // A recorder without days adds no bar, so a bar's index need not be its recorder's index in the
  // plan.
  if (!answers.days) return;
  bars.push_back(
      {.name = QString::fromStdString(recorder.name),
       .days = *answers.days,
       .targetDays = recorder.targetDays,
       .colour = colour,
       .shortBy = ShortOfTarget(answers) ? TargetStatusText(answers, texts, numbers) : QString()});
}

DaysChart::DaysChart(const PlanTexts& texts, const ReportTexts& reportTexts,
                     const WindowNumbers& numbers, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      reportTexts_(reportTexts),
      numbers_(numbers),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
  connect(scroll_, &QScrollBar::valueChanged, this, [this] { update(); });
  TextsChanged();
}

void DaysChart::SetBars(std::vector<ChartBar> bars) {
  // After the swap the parameter holds the former bars, which nameWidths_ still matches by index
  // until MeasureNames replaces it.
  std::swap(bars_, bars);
  MeasureNames(bars);
  FitScrollBar();
  Describe();
  update();
}

void DaysChart::TextsChanged() {
  // A bar's shortBy is finished text from AddChartBar, so a new language reaches it only through
  // SetBars.
  chartTexts_ = ChartTextsOf(texts_, reportTexts_);
  Describe();
  update();
}

// A name measured before is not measured again: an edit at a thousand
// recorders measures the one that changed.
void DaysChart::MeasureNames(const std::vector<ChartBar>& before) {
  const QFontMetricsF names(ChartNameFont(font()));
  std::vector<double> widths(bars_.size());
  // Widths are matched by position: with A, B, C turned into A, X, C only X is measured, while
  // taking A away measures both B and C again.
  for (std::size_t i = 0; i < bars_.size(); ++i)
    widths[i] = i < before.size() && i < nameWidths_.size() && before[i].name == bars_[i].name
                    ? nameWidths_[i]
                    : names.horizontalAdvance(bars_[i].name);
  nameWidths_ = std::move(widths);
  widestName_ = nameWidths_.empty() ? 0 : *std::max_element(nameWidths_.begin(), nameWidths_.end());
}

// Inside a margin of half a line, beside the scroll bar.
QRectF DaysChart::ChartArea() const {
  const double margin = fontMetrics().height() / 2.0;
  // The width is the one FitScrollBar gave the bar; a hidden bar takes no room.
  const double bar = scroll_->isVisible() ? scroll_->width() : 0;
  return QRectF(rect()).adjusted(margin, margin, -margin - bar, -margin);
}

void DaysChart::FitScrollBar() {
  const double rows = ChartRowsArea(ChartArea(), font()).height() / ChartRowHeight(font());
  // Only whole rows count, and at least one: an area 4.2 rows high shows 4, so 10 bars leave 6
  // hidden and the values 0 to 6, where 6 shows the last four.
  const int shown = std::max(static_cast<int>(std::floor(rows)), 1);
  const int hidden = std::max(static_cast<int>(bars_.size()) - shown, 0);
  // Setting the range also pulls the value back into it, so a shorter list cannot leave the first
  // row past its end.
  scroll_->setRange(0, hidden);
  scroll_->setPageStep(shown);
  scroll_->setVisible(hidden > 0);
  // No layout places the bar, so it is set along the right edge by hand at each fit.
  const int width = scroll_->sizeHint().width();
  scroll_->setGeometry(this->width() - width, 0, width, height());
}

// The title names the chart; the description says how many recorders it
// shows and which of them are short of their target.
void DaysChart::Describe() {
  setAccessibleName(chartTexts_.title);
  QStringList shortOfTarget;
  for (const ChartBar& bar : bars_)
    if (bar.ShortOfTarget()) shortOfTarget << bar.name;
  QString description =
      PlanText(texts_, PLAN_CHART_SUMMARY).arg(bars_.size()).arg(shortOfTarget.size());
  if (!shortOfTarget.isEmpty())
    description += QLatin1Char('\n') + chartTexts_.shortOfTarget + QStringLiteral(": ") +
                   shortOfTarget.join(QStringLiteral(", "));
  setAccessibleDescription(description);
}

void DaysChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setFont(font());
  const ChartContent content{bars_, chartTexts_, numbers_, palette(), widestName_};
  PaintDaysChart(painter, ChartArea(), content, static_cast<std::size_t>(scroll_->value()),
                 ChartRowHeight(font()));
}

void DaysChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitScrollBar();
}

void DaysChart::wheelEvent(QWheelEvent* event) {
  if (scroll_->isVisible()) QApplication::sendEvent(scroll_, event);
}

// Another font measures the names anew.
void DaysChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  nameWidths_.clear();
  // With no former bars to match, each name is measured in the new font.
  MeasureNames({});
  FitScrollBar();
}

}  // namespace plan_window
