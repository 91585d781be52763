// The window's chart of the days each recorder's drives hold
// (days_chart_paint.h), which scrolls when its rows do not all fit: a
// thousand recorders keep rows high enough to read, and the scale, the
// title and the legend stay in view. It follows the window's palette and
// tells a screen reader what it shows.
#pragma once

#include <QWidget>
#include <vector>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "plan_window/days_chart_paint.h"
#include "plan_window/window_numbers.h"
#include "texts/plan_texts.h"
#include "texts/report_texts.h"

class QScrollBar;

namespace plan_window {

ChartTexts ChartTextsOf(const PlanTexts& texts, const ReportTexts& reportTexts);

// The bar of a recorder that passes its checks, if it has drives, and how
// short of its target it is in the window's words.
void AddChartBar(std::vector<ChartBar>& bars, const plan::Recorder& recorder,
                 const plan::RecorderAnswers& answers, const QColor& colour,
                 const ReportTexts& texts, const WindowNumbers& numbers);

class DaysChart : public QWidget {
  Q_OBJECT

public:
  DaysChart(const PlanTexts& texts, const ReportTexts& reportTexts, const WindowNumbers& numbers,
            QWidget* parent);

  // The bars to show, in the plan's order; the rows stay scrolled where they
  // were.
  void SetBars(std::vector<ChartBar> bars);
  const std::vector<ChartBar>& Bars() const { return bars_; }
  // The texts and numbers followed the window's language.
  void TextsChanged();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  QRectF ChartArea() const;
  void MeasureNames(const std::vector<ChartBar>& before);
  void FitScrollBar();
  void Describe();

  const PlanTexts& texts_;
  const ReportTexts& reportTexts_;
  const WindowNumbers& numbers_;
  ChartTexts chartTexts_;
  QScrollBar* scroll_;
  std::vector<ChartBar> bars_;
  std::vector<double> nameWidths_;  // of each bar's name, in ChartNameFont
  double widestName_ = 0;
};

}  // namespace plan_window
