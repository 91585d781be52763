#include "plan_window/plan_report.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "plan_window/days_chart.h"
#include "plan_window/days_chart_paint.h"
#include "plan_window/group_table.h"
#include "plan_window/plan_text.h"
#include "report/plan_table.h"
#include "ui/desktop_font.h"

namespace plan_window {
namespace {

// The page is laid out in units of a thousandth of its width.
constexpr double kPageWidth = 1000;
constexpr int kTitleSize = 36;
constexpr int kHeadingSize = 20;
constexpr int kTextSize = 16;
constexpr double kCellPadding = 5;
constexpr double kGap = 14;
// A chart's rows on paper, in rows of the window's chart: bars of a few
// recorders a little higher, as many as the page holds.
constexpr double kPaperRows = 1.5;
constexpr double kLeastChartHeight = 200;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString Label(const PlanTexts& texts, PlanTextId id) { return Unmarked(PlanText(texts, id)); }

// Writes from the top of the page down.
class PageWriter {
public:
  PageWriter(QPainter& painter, double height) : painter_(painter), height_(height) {}

  void Line(const QString& text, int size, bool bold = false) {
    SetFont(size, bold);
    const double lineHeight = painter_.fontMetrics().height();
    painter_.drawText(QRectF(0, y_, kPageWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      text);
    y_ += lineHeight;
  }

  // Rows of cells, the first a heading: the first column to the left, the
  // others to the right, each as wide as its widest text.
  void Table(const std::vector<QStringList>& rows, int size) {
    std::vector<double> widths(static_cast<std::size_t>(rows.front().size()), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      SetFont(size, r == 0);
      const QFontMetricsF metrics(painter_.font());
      for (qsizetype i = 0; i < rows[r].size(); ++i)
        widths[static_cast<std::size_t>(i)] =
            std::max(widths[static_cast<std::size_t>(i)], metrics.horizontalAdvance(rows[r][i]));
    }
    const double rowHeight = QFontMetricsF(painter_.font()).height() + kCellPadding;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      SetFont(size, r == 0);
      double x = 0;
      for (qsizetype i = 0; i < rows[r].size(); ++i) {
        const double width = widths[static_cast<std::size_t>(i)] + 2 * kCellPadding;
        const int align = i == 0 ? Qt::AlignLeft : Qt::AlignRight;
        painter_.drawText(QRectF(x + kCellPadding, y_, width - 2 * kCellPadding, rowHeight),
                          align | Qt::AlignVCenter, rows[r][i]);
        x += width;
      }
      y_ += rowHeight;
      if (r == 0) painter_.drawLine(QPointF(0, y_), QPointF(std::min(x, kPageWidth), y_));
    }
  }

  void Gap() { y_ += kGap; }

  // What is left of the page below.
  QRectF Rest() const { return QRectF(0, y_, kPageWidth, std::max(height_ - y_, 0.0)); }

private:
  void SetFont(int size, bool bold) {
    QFont font = painter_.font();
    font.setPixelSize(size);
    font.setBold(bold);
    painter_.setFont(font);
  }

  QPainter& painter_;
  double height_;
  double y_ = 0;
};

QString DrivesLine(const plan::Recorder& recorder, const PlanTexts& texts,
                   const WindowNumbers& numbers) {
  QStringList parts;
  if (recorder.targetDays)
    parts << Label(texts, PLAN_TARGET) + QLatin1Char(' ') + QString::number(*recorder.targetDays);
  if (const auto& drives = recorder.drives) {
    const plan::RaidLayout& layout = plan::LayoutOf(drives->raid);
    const QString raid =
        drives->raid == plan::Raid::kNone
            ? Label(texts, PLAN_RAID_NONE)
            : QString::fromLatin1(layout.key.data(), static_cast<qsizetype>(layout.key.size()));
    parts << Label(texts, PLAN_DRIVE_COUNT) + QLatin1Char(' ') + QString::number(drives->count)
          << Label(texts, PLAN_DRIVE_SIZE) + QLatin1Char(' ') + numbers.ShowShortest(drives->sizeTb)
          << Label(texts, PLAN_RAID) + QLatin1Char(' ') + raid
          << Label(texts, PLAN_SPARES) + QLatin1Char(' ') + QString::number(drives->spares);
  }
  return parts.join(QStringLiteral("    "));
}

std::vector<QStringList> GroupRows(const plan::Recorder& recorder, const PlanTexts& texts,
                                   const WindowNumbers& numbers) {
  std::vector<QStringList> rows(1);
  for (const PlanTextId heading : kGroupHeadings) rows.front() << Label(texts, heading);
  for (const plan::Group& group : recorder.groups) {
    QStringList& row = rows.emplace_back();
    for (int column = 0; column < kGroupColumnCount; ++column)
      row << GroupCell(group, column, texts, numbers);
  }
  return rows;
}

std::vector<QStringList> AnswerRows(const ReportContent& content) {
  std::vector<QStringList> rows;
  for (const TableRow& row : PlanTableRows(content.plan, content.answers, content.reportTexts)) {
    QStringList& cells = rows.emplace_back();
    cells << Utf8(row.front());
    for (std::size_t c = 1; c < row.size(); ++c) cells << content.numbers.ShowFileNumber(row[c]);
  }
  return rows;
}

// Black on white whatever the window's palette, as the page is printed.
QPalette Paper() {
  QPalette paper;
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  paper.setColor(QPalette::Mid, Qt::lightGray);
  return paper;
}

// Below the tables, in the rest of the page: at a thousand recorders each
// row is a thin bar without its name.
void PaintChart(QPainter& painter, const QRectF& rest, const ReportContent& content) {
  QFont font = painter.font();
  font.setPixelSize(kTextSize);
  font.setBold(false);
  painter.setFont(font);
  const ChartTexts texts = ChartTextsOf(content.texts, content.reportTexts);
  const QPalette paper = Paper();
  const ChartContent chart{content.bars, texts, content.numbers, paper,
                           WidestName(content.bars, font)};
  const double rows = static_cast<double>(std::max<std::size_t>(content.bars.size(), 1));
  const double rowHeight =
      std::min(ChartRowHeight(font) * kPaperRows, ChartRowsArea(rest, font).height() / rows);
  PaintDaysChart(painter, rest, chart, 0, rowHeight);
}

}  // namespace

bool PaintPlanReport(QPagedPaintDevice& device, const ReportContent& content) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The plan window's font, as the chart's, not the application's, which is
  // the calculator's.
  painter.setFont(ui::DesktopFont());
  const double scale = device.width() / kPageWidth;
  painter.scale(scale, scale);
  PageWriter page(painter, device.height() / scale);

  page.Line(Utf8(content.plan.name), kTitleSize, true);
  page.Line(Label(content.texts, PLAN_DATE) + QLatin1Char(' ') + content.date.toString(Qt::ISODate),
            kTextSize);
  for (const plan::Recorder& recorder : content.plan.recorders) {
    page.Gap();
    page.Line(Utf8(recorder.name) + QStringLiteral(" \u2013 ") +
                  QString::fromLatin1(recorder.model->name.data(),
                                      static_cast<qsizetype>(recorder.model->name.size())),
              kHeadingSize, true);
    if (const QString drives = DrivesLine(recorder, content.texts, content.numbers);
        !drives.isEmpty())
      page.Line(drives, kTextSize);
    page.Table(GroupRows(recorder, content.texts, content.numbers), kTextSize);
  }
  page.Gap();
  page.Line(Label(content.texts, PLAN_ANSWERS), kHeadingSize, true);
  page.Table(AnswerRows(content), kTextSize);
  page.Gap();
  QRectF rest = page.Rest();
  rest.setHeight(std::max(rest.height(), kLeastChartHeight));
  PaintChart(painter, rest, content);
  return painter.end();
}

}  // namespace plan_window
