#include "plan_window/days_chart_paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace plan_window {
namespace {

// In lines of the font.
constexpr double kRowLines = 1.5;
constexpr double kTitleLines = 1.6;
constexpr double kBottomLines = 2.8;
constexpr double kBarShare = 0.6;  // of a row's height
constexpr double kGapLines = 0.5;
// The names take at most this share of the width.
constexpr double kMostNameShare = 0.3;
// The scale reaches a little beyond the longest bar or target.
constexpr double kHeadroom = 1.05;
constexpr int kMostTicks = 8;

double LineOf(const QFont& font) { return QFontMetricsF(font).height(); }

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

// The scale's end and the step of its numbers: 1, 2 or 5 times a power of
// ten, so that the scale holds most in at most ticks steps.
struct Scale {
  double end;
  double step;
};

Scale NiceScale(double most, int ticks) {
  most = std::max(most * kHeadroom, 1.0);
  const double rough = most / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10 * power;
  for (const double times : {1.0, 2.0, 5.0}) {
    if (times * power >= rough) {
      step = times * power;
      break;
    }
  }
  return {std::ceil(most / step) * step, step};
}

double Longest(const std::vector<ChartBar>& bars) {
  double longest = 0;
  for (const ChartBar& bar : bars)
    longest = std::max({longest, bar.days, static_cast<double>(bar.targetDays.value_or(0))});
  return longest;
}

// Lines from bottom left to top right across the rectangle, the hatching
// of a bar short of its target, drawn by hand so that a page's and a
// screen's look alike.
void Hatch(QPainter& painter, const QRectF& rect, const QColor& colour, double spacing,
           double width) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setPen(QPen(colour, width));
  for (double x = rect.left() - rect.height(); x < rect.right(); x += spacing)
    painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
  painter.restore();
}

// Lays out the chart in area and paints its parts.
class ChartPainter {
public:
  ChartPainter(QPainter& painter, const QRectF& area, const ChartContent& content)
      : painter_(painter),
        content_(content),
        font_(painter.font()),
        bold_(Bold(font_)),
        line_(LineOf(font_)),
        gap_(line_ * kGapLines),
        pen_(std::max(line_ / 16, 1.0)),
        area_(area),
        rows_(ChartRowsArea(area, font_)) {
    const double most = Longest(content.bars);
    const QFontMetricsF boldMetrics(bold_);
    valueWidth_ = boldMetrics.horizontalAdvance(content.numbers.ShowAnswer(most, 2));
    nameWidth_ = std::min(content.widestName, area.width() * kMostNameShare);
    left_ = area.left() + nameWidth_ + gap_;
    right_ = area.right() - gap_ - valueWidth_;
    // The scale ends below ten times the most.
    const double tickWidth =
        boldMetrics.horizontalAdvance(content.numbers.ShowAnswer(most * 10, 0));
    const int ticks =
        std::clamp(static_cast<int>((right_ - left_) / (tickWidth * 2)), 1, kMostTicks);
    scale_ = NiceScale(most, ticks);
  }

  void Paint(std::size_t first, double rowHeight) {
    painter_.save();
    painter_.fillRect(area_, content_.palette.color(QPalette::Base));
    Title();
    if (content_.bars.empty()) {
      painter_.setPen(content_.palette.color(QPalette::Text));
      painter_.drawText(rows_, Qt::AlignCenter | Qt::TextWordWrap, content_.texts.noDrives);
    } else {
      // The scale and the legend follow the last row, so that a few rows
      // read as one chart.
      // A rounding's less than a row is a row.
      constexpr double kWithinARow = 1e-6;
      const std::size_t shown =
          std::min(content_.bars.size() - first,
                   static_cast<std::size_t>(rows_.height() / rowHeight + kWithinARow));
      const double bottom = rows_.top() + static_cast<double>(shown) * rowHeight;
      ScaleLines(bottom);
      for (std::size_t row = 0; row < shown; ++row)
        Row(content_.bars[first + row], rows_.top() + static_cast<double>(row) * rowHeight,
            rowHeight);
      Legend(bottom + line_ * 1.2);
    }
    painter_.restore();
  }

private:
  double X(double days) const { return left_ + (right_ - left_) * days / scale_.end; }

  void Title() {
    painter_.setFont(bold_);
    painter_.setPen(content_.palette.color(QPalette::Text));
    painter_.drawText(QRectF(area_.left(), area_.top(), area_.width(), line_ * kTitleLines),
                      Qt::AlignLeft | Qt::AlignVCenter, content_.texts.title);
    painter_.setFont(font_);
  }

  // The scale's lines across the rows down to bottom, its numbers below.
  void ScaleLines(double bottom) {
    painter_.setFont(font_);
    for (double days = 0; days <= scale_.end + scale_.step / 2; days += scale_.step) {
      const double x = X(days);
      painter_.setPen(QPen(content_.palette.color(QPalette::Mid), pen_));
      painter_.drawLine(QPointF(x, rows_.top()), QPointF(x, bottom));
      painter_.setPen(content_.palette.color(QPalette::Text));
      painter_.drawText(QRectF(x - line_ * 4, bottom, line_ * 8, line_),
                        Qt::AlignHCenter | Qt::AlignTop, content_.numbers.ShowAnswer(days, 0));
    }
  }

  // The bar and its days after it; a bar short of its target is hatched and
  // dotted on to the target's mark, its name and days bold.
  void Row(const ChartBar& bar, double top, double height) {
    const QColor text = content_.palette.color(QPalette::Text);
    const bool shortOfTarget = bar.ShortOfTarget();
    const QRectF rect(left_, top + height * (1 - kBarShare) / 2, X(bar.days) - left_,
                      height * kBarShare);
    if (shortOfTarget)
      Hatch(painter_, rect, bar.colour, rect.height() / 2, pen_ * 2);
    else
      painter_.fillRect(rect, bar.colour);
    painter_.setPen(QPen(text, pen_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect);
    const double target = X(bar.targetDays.value_or(0));
    if (bar.targetDays) TargetMark(target, top + height * 0.05, top + height * 0.95);
    if (height < line_ * 0.9) return;
    painter_.setPen(text);
    painter_.setFont(shortOfTarget ? bold_ : font_);
    const QFontMetricsF metrics(painter_.font());
    painter_.drawText(QRectF(area_.left(), top, nameWidth_, height),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(bar.name, Qt::ElideRight, nameWidth_));
    // The days after the bar, or after the target's mark where they would
    // cross it; from the bar's end dots lead on to the mark.
    QString days = content_.numbers.ShowAnswer(bar.days, 2);
    if (shortOfTarget) days += QStringLiteral("  ") + bar.shortBy;
    const double width = metrics.horizontalAdvance(days);
    double start = rect.right() + gap_ / 2;
    if (shortOfTarget && target < start + width + gap_ / 2) {
      start = target + gap_ / 2;
    } else if (shortOfTarget) {
      painter_.setPen(QPen(text, pen_, Qt::DotLine));
      painter_.drawLine(QPointF(start + width + gap_ / 2, rect.center().y()),
                        QPointF(target, rect.center().y()));
      painter_.setPen(text);
    }
    painter_.drawText(QRectF(start, top, area_.right() - start, height),
                      Qt::AlignLeft | Qt::AlignVCenter, days);
    painter_.setFont(font_);
  }

  void TargetMark(double x, double top, double bottom) {
    painter_.setPen(
        QPen(content_.palette.color(QPalette::Text), pen_ * 3, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QPointF(x, top), QPointF(x, bottom));
  }

  // The scale's name at its start; the marks and what they mean at the end.
  void Legend(double top) {
    const QColor text = content_.palette.color(QPalette::Text);
    const QRectF band(area_.left(), top, area_.width(), line_ * 1.3);
    painter_.setFont(font_);
    painter_.setPen(text);
    painter_.drawText(QRectF(left_, band.top(), band.width(), band.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, content_.texts.days);
    const QFontMetricsF metrics(font_);
    const double sample = line_;
    double x = area_.right() - metrics.horizontalAdvance(content_.texts.shortOfTarget);
    painter_.drawText(QRectF(x, band.top(), area_.right() - x, band.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, content_.texts.shortOfTarget);
    x -= gap_ + sample;
    const QRectF box(x, band.center().y() - sample * kBarShare / 2, sample, sample * kBarShare);
    Hatch(painter_, box, text, box.height() / 2, pen_ * 2);
    painter_.setPen(QPen(text, pen_));
    painter_.drawRect(box);
    x -= line_ * 2 + metrics.horizontalAdvance(content_.texts.target);
    painter_.drawText(QRectF(x, band.top(), area_.right() - x, band.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, content_.texts.target);
    TargetMark(x - gap_, band.top() + band.height() * 0.15, band.bottom() - band.height() * 0.15);
  }

  QPainter& painter_;
  const ChartContent& content_;
  const QFont font_;
  const QFont bold_;
  const double line_;
  const double gap_;
  const double pen_;
  const QRectF area_;
  const QRectF rows_;
  double valueWidth_ = 0;
  double nameWidth_ = 0;
  double left_ = 0;
  double right_ = 0;
  Scale scale_{};
};

}  // namespace

double ChartRowHeight(const QFont& font) { return LineOf(font) * kRowLines; }

QRectF ChartRowsArea(const QRectF& area, const QFont& font) {
  const double line = LineOf(font);
  return area.adjusted(0, line * kTitleLines, 0, -line * kBottomLines);
}

QFont ChartNameFont(const QFont& font) { return Bold(font); }

double WidestName(const std::vector<ChartBar>& bars, const QFont& font) {
  const QFontMetricsF metrics(ChartNameFont(font));
  double widest = 0;
  for (const ChartBar& bar : bars) widest = std::max(widest, metrics.horizontalAdvance(bar.name));
  return widest;
}

void PaintDaysChart(QPainter& painter, const QRectF& area, const ChartContent& content,
                    std::size_t first, double rowHeight) {
  ChartPainter(painter, area, content).Paint(first, rowHeight);
}

}  // namespace plan_window
