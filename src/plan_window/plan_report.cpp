#include "plan_window/plan_report.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "plan_window/answer_cells.h"
#include "plan_window/days_chart.h"
#include "plan_window/days_chart_paint.h"
#include "plan_window/group_table.h"
#include "plan_window/plan_text.h"
#include "plan_window/target_status.h"
#include "ui/desktop_font.h"

namespace plan_window {
namespace {

// The page is laid out in units of a thousandth of its width.
constexpr double kPageWidth = 1000;
constexpr int kTitleSize = 36;
constexpr int kHeadingSize = 20;
constexpr int kTextSize = 16;
constexpr int kNoteSize = 12;
constexpr double kCellPadding = 5;
constexpr double kGap = 14;
// A chart's rows on paper, in rows of the window's chart.
constexpr double kPaperRows = 1.5;
// Below the page's text, for its number.
constexpr double kFootHeight = 30;
// A recorder's heading, its inputs and its groups' first rows, kept on one
// page.
constexpr double kSectionStart = 200;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString Label(const PlanTexts& texts, PlanTextId id) {
  QString label = Unmarked(PlanText(texts, id));
  if (!label.endsWith(QLatin1Char(':'))) label += QLatin1Char(':');
  return label;
}

QFont FontOf(const QFont& font, double size, bool bold) {
  QFont sized = font;
  sized.setPixelSize(std::max(static_cast<int>(std::lround(size)), 1));
  sized.setBold(bold);
  return sized;
}

// A table to write: its rows, the first its headings, which stand again at
// the top of each page it goes on to; the rows in bold; the columns of
// text, which stand to the left.
struct Table {
  std::vector<QStringList> rows;
  std::vector<bool> bold = {};
  std::function<bool(int column)> isText;
};

// The widths of a table's columns, and the size of its text.
struct Columns {
  std::vector<double> widths;
  double size;
};

// Writes from the top of each page down, onto a new page where the next
// part does not fit, and numbers the pages. It goes over the report
// twice: once to count the pages, writing nothing, and once to write them
// with their count.
class PageWriter {
public:
  PageWriter(QPagedPaintDevice& device, QPainter& painter, double height, const PlanTexts& texts)
      : device_(device),
        painter_(painter),
        font_(painter.font()),
        bottom_(height - kFootHeight),
        texts_(texts) {}

  // Starts again at the top of the first page, writing the pages.
  void Restart(bool write) {
    pages_ = page_;
    page_ = 1;
    y_ = 0;
    write_ = write;
  }
  bool Writes() const { return write_; }

  void Line(const QString& text, int size, bool bold = false) {
    const QFont font = FontOf(font_, size, bold);
    const QRectF bounds =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, kPageWidth, 1e6), Qt::TextWordWrap, text);
    Room(bounds.height());
    painter_.setFont(font);
    if (write_)
      painter_.drawText(QRectF(0, y_, kPageWidth, bounds.height()),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    y_ += bounds.height();
  }

  // The columns' widths of the rows, each its widest text in bold, at the
  // size, or at a smaller one where the page is not wide enough for them:
  // measured again at each, as a font's sizes are whole pixels, so that its
  // text does not shrink in proportion.
  Columns Fit(const std::vector<QStringList>& rows, double size) const {
    Columns columns{.widths = Widths(rows, size), .size = size};
    for (double wide = Sum(columns.widths); wide > kPageWidth && columns.size > 1;
         wide = Sum(columns.widths)) {
      const double smaller =
          std::max(std::min(columns.size - 1, std::floor(columns.size * kPageWidth / wide)), 1.0);
      columns = {.widths = Widths(rows, smaller), .size = smaller};
    }
    return columns;
  }

  void WriteTable(const Table& table, const Columns& columns) {
    const double rowHeight =
        QFontMetricsF(FontOf(font_, columns.size, false)).height() + kCellPadding;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      if (Room(rowHeight) && r > 0) Row(table, 0, columns, rowHeight);
      Row(table, r, columns, rowHeight);
    }
  }

  void Gap() { y_ += kGap; }
  // A new page unless height fits below: a heading stays with what follows.
  void Keep(double height) { Room(height); }

  // The space from here to the page's foot, on a new page when less than
  // height is left.
  QRectF Rest(double height) {
    Room(height);
    return QRectF(0, y_, kPageWidth, bottom_ - y_);
  }
  void Down(double height) { y_ += height; }
  double PageHeight() const { return bottom_; }

  // The last page's foot.
  void Finish() { Foot(); }

private:
  // A new page where height does not fit below; whether it took one.
  bool Room(double height) {
    if (y_ + height <= bottom_ || y_ == 0) return false;
    Foot();
    if (write_) device_.newPage();
    ++page_;
    y_ = 0;
    return true;
  }

  void Foot() {
    if (!write_) return;
    painter_.setFont(FontOf(font_, kNoteSize, false));
    painter_.drawText(QRectF(0, bottom_, kPageWidth, kFootHeight), Qt::AlignRight | Qt::AlignBottom,
                      PlanText(texts_, PLAN_PAGE).arg(page_).arg(pages_));
  }

  static double Sum(const std::vector<double>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0.0);
  }

  std::vector<double> Widths(const std::vector<QStringList>& rows, double size) const {
    const QFontMetricsF metrics(FontOf(font_, size, true));
    std::vector<double> widths(static_cast<std::size_t>(rows.front().size()), 0);
    for (const QStringList& row : rows)
      for (qsizetype i = 0; i < row.size(); ++i)
        widths[static_cast<std::size_t>(i)] =
            std::max(widths[static_cast<std::size_t>(i)],
                     metrics.horizontalAdvance(row[i]) + 2 * kCellPadding);
    return widths;
  }

  void Row(const Table& table, std::size_t r, const Columns& columns, double height) {
    const bool heading = r == 0;
    const bool bold = heading || (r < table.bold.size() && table.bold[r]);
    if (write_) {
      painter_.setFont(FontOf(font_, columns.size, bold));
      double x = 0;
      for (qsizetype i = 0; i < table.rows[r].size(); ++i) {
        const double width = columns.widths[static_cast<std::size_t>(i)];
        const int align = table.isText(static_cast<int>(i)) ? Qt::AlignLeft : Qt::AlignRight;
        painter_.drawText(QRectF(x + kCellPadding, y_, width - 2 * kCellPadding, height),
                          align | Qt::AlignVCenter, table.rows[r][i]);
        x += width;
      }
      if (heading) painter_.drawLine(QPointF(0, y_ + height), QPointF(x, y_ + height));
    }
    y_ += height;
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  const QFont font_;
  const double bottom_;
  const PlanTexts& texts_;
  bool write_ = false;
  int page_ = 1;
  int pages_ = 1;
  double y_ = 0;
};

AnswerTexts Words(const ReportContent& content) {
  return {content.texts, content.reportTexts, content.numbers};
}

Table AnswersTable(const ReportContent& content) {
  Table table{.rows = {AnswerHeadings(Words(content))}, .bold = {false}, .isText = IsTextColumn};
  for (std::size_t i = 0; i < content.plan.recorders.size(); ++i) {
    const plan::Recorder& recorder = content.plan.recorders[i];
    const plan::RecorderAnswers& answers = content.answers.recorders[i];
    table.rows.push_back(AnswerCells(recorder, answers, Words(content)));
    table.bold.push_back(ShortOfTarget(answers));
  }
  table.rows.push_back(TotalCells(content.answers.totals, Words(content)));
  table.bold.push_back(true);
  return table;
}

Table GroupTable(const plan::Recorder& recorder, const ReportContent& content) {
  Table table{.rows = {{}}, .isText = [](int column) { return column == kPictureColumn; }};
  for (const PlanTextId heading : kGroupHeadings)
    table.rows.front() << Unmarked(PlanText(content.texts, heading));
  for (const plan::Group& group : recorder.groups) {
    QStringList& row = table.rows.emplace_back();
    for (int column = 0; column < kGroupColumnCount; ++column)
      row << GroupCell(group, column, content.texts, content.numbers);
  }
  return table;
}

QString RaidText(const plan::Drives& drives, const PlanTexts& texts) {
  const plan::RaidLayout& layout = plan::LayoutOf(drives.raid);
  return drives.raid == plan::Raid::kNone
             ? Unmarked(PlanText(texts, PLAN_RAID_NONE))
             : QString::fromLatin1(layout.key.data(), static_cast<qsizetype>(layout.key.size()));
}

// The recorder's target and drives, and whether the drives hold the target.
QStringList InputLines(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                       const ReportContent& content) {
  const PlanTexts& texts = content.texts;
  QStringList lines;
  if (recorder.targetDays)
    lines << Label(texts, PLAN_TARGET) + QLatin1Char(' ') +
                 content.numbers.ShowAnswer(*recorder.targetDays, 0);
  if (const auto& drives = recorder.drives) {
    QStringList fields{
        Label(texts, PLAN_DRIVE_COUNT) + QLatin1Char(' ') + QString::number(drives->count),
        Label(texts, PLAN_DRIVE_SIZE) + QLatin1Char(' ') +
            content.numbers.ShowShortest(drives->sizeTb),
        Label(texts, PLAN_RAID) + QLatin1Char(' ') + RaidText(*drives, texts),
        Label(texts, PLAN_SPARES) + QLatin1Char(' ') + QString::number(drives->spares)};
    if (drives->reservePercent)
      fields << Label(texts, PLAN_RESERVE) + QLatin1Char(' ') +
                    content.numbers.ShowShortest(*drives->reservePercent);
    lines << fields.join(QStringLiteral("    "));
  }
  if (const QString status = TargetStatusText(answers, content.reportTexts, content.numbers);
      !status.isEmpty())
    lines << QString::fromStdString(content.reportTexts[REPORT_TARGET]) + QStringLiteral(": ") +
                 status;
  if (const QString observed =
          ObservedText(recorder, answers, texts, content.reportTexts, content.numbers);
      !observed.isEmpty())
    lines << observed;
  return lines;
}

// Black on white whatever the window's palette, as the page is printed.
QPalette Paper() {
  QPalette paper;
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  paper.setColor(QPalette::Mid, Qt::lightGray);
  return paper;
}

// The chart over as many pages as its rows need, each part with its title,
// scale and legend.
void WriteChart(PageWriter& page, QPainter& painter, const ReportContent& content) {
  const QFont font = FontOf(painter.font(), kTextSize, false);
  const ChartTexts texts = ChartTextsOf(content.texts, content.reportTexts);
  const QPalette paper = Paper();
  const ChartContent chart{content.bars, texts, content.numbers, paper,
                           WidestName(content.bars, font)};
  const double rowHeight = ChartRowHeight(font) * kPaperRows;
  // The title above the rows and the scale and legend below them.
  const double frame = -ChartRowsArea(QRectF(0, 0, 1, 0), font).height();
  std::size_t first = 0;
  do {
    const QRectF rest = page.Rest(frame + rowHeight);
    const std::size_t left = std::max<std::size_t>(content.bars.size() - first, 1);
    const auto fit = static_cast<std::size_t>(std::max((rest.height() - frame) / rowHeight, 1.0));
    const std::size_t rows = std::min(left, fit);
    const QRectF area(rest.left(), rest.top(), rest.width(),
                      frame + static_cast<double>(rows) * rowHeight);
    if (page.Writes()) {
      painter.setFont(font);
      PaintDaysChart(painter, area, chart, first, rowHeight);
    }
    page.Down(area.height());
    first += rows;
  } while (first < content.bars.size());
}

void WriteReport(PageWriter& page, QPainter& painter, const ReportContent& content) {
  const PlanTexts& texts = content.texts;
  page.Line(Utf8(content.plan.name), kTitleSize, true);
  page.Line(Label(texts, PLAN_DATE) + QLatin1Char(' ') + content.date.toString(Qt::ISODate),
            kTextSize);
  page.Line(SummaryText(content.answers.totals, texts, content.numbers), kTextSize, true);
  page.Gap();
  page.Line(Unmarked(PlanText(texts, PLAN_ANSWERS)), kHeadingSize, true);
  const Table answers = AnswersTable(content);
  page.WriteTable(answers, page.Fit(answers.rows, kTextSize));
  page.Line(PlanText(texts, PLAN_UNITS), kNoteSize);
  page.Gap();
  WriteChart(page, painter, content);

  // The groups' tables in the same columns, each as wide as its widest
  // text in any of them.
  std::vector<Table> groups;
  std::vector<QStringList> all;
  for (const plan::Recorder& recorder : content.plan.recorders) {
    groups.push_back(GroupTable(recorder, content));
    all.insert(all.end(), groups.back().rows.begin(), groups.back().rows.end());
  }
  const Columns columns = page.Fit(all, kTextSize);
  for (std::size_t i = 0; i < content.plan.recorders.size(); ++i) {
    const plan::Recorder& recorder = content.plan.recorders[i];
    page.Gap();
    page.Keep(kSectionStart);
    page.Line(Utf8(recorder.name) + QStringLiteral(" \u2013 ") +
                  QString::fromLatin1(recorder.model->name.data(),
                                      static_cast<qsizetype>(recorder.model->name.size())),
              kHeadingSize, true);
    for (const QString& line : InputLines(recorder, content.answers.recorders[i], content))
      page.Line(line, kTextSize);
    page.WriteTable(groups[i], columns);
  }
  page.Finish();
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
  PageWriter page(device, painter, device.height() / scale, content.texts);
  WriteReport(page, painter, content);
  page.Restart(true);
  WriteReport(page, painter, content);
  return painter.end();
}

}  // namespace plan_window
