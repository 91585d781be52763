#include "plan_window/answers_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace plan_window {
namespace {

// Above and below a line of text: rows of figures read closer together
// than rows of editors.
constexpr int kRowPadding = 6;

void FitRowsToFont(QTableView& table) {
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + kRowPadding);
}

}  // namespace

AnswersTable::AnswersTable(QWidget* parent)
    : QTableView(parent),
      totals_(new QTableView(parent)),
      columns_(new QScrollBar(Qt::Horizontal, parent)) {
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  totals_->setObjectName(QStringLiteral("answersTotals"));
  totals_->horizontalHeader()->hide();
  totals_->verticalHeader()->hide();
  totals_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  totals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  totals_->setFocusPolicy(Qt::NoFocus);
  totals_->setSelectionMode(QAbstractItemView::NoSelection);
  totals_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  totals_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Bold, as the sum under a column of figures.
  QFont bold = totals_->font();
  bold.setBold(true);
  totals_->setFont(bold);
  FitRowsToFont(*this);
  FitRowsToFont(*totals_);
  FitTotalsHeight();
  // The rows' columns and the totals' scroll as one, by the bar below both.
  QScrollBar* rows = horizontalScrollBar();
  connect(rows, &QScrollBar::rangeChanged, columns_, [this, rows](int least, int most) {
    columns_->setRange(least, most);
    columns_->setPageStep(rows->pageStep());
    columns_->setSingleStep(rows->singleStep());
    columns_->setVisible(most > least);
  });
  connect(rows, &QScrollBar::valueChanged, columns_, &QScrollBar::setValue);
  connect(columns_, &QScrollBar::valueChanged, rows, &QScrollBar::setValue);
  connect(columns_, &QScrollBar::valueChanged, totals_->horizontalScrollBar(),
          &QScrollBar::setValue);
  columns_->hide();
}

void AnswersTable::SetModels(QAbstractItemModel* rows, QAbstractItemModel* totals) {
  QTableView::setModel(rows);
  totals_->setModel(totals);
  connect(rows, &QAbstractItemModel::modelReset, this, &AnswersTable::MeasureAll);
  connect(rows, &QAbstractItemModel::layoutChanged, this, &AnswersTable::MeasureAll);
  connect(rows, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            widths_.insert(widths_.begin() + Cell(first, 0),
                           static_cast<std::size_t>(Cell(last - first + 1, 0)), 0);
            MeasureRows(first, last);
          });
  connect(rows, &QAbstractItemModel::rowsRemoved, this,
          [this](const QModelIndex&, int first, int last) {
            widths_.erase(widths_.begin() + Cell(first, 0), widths_.begin() + Cell(last + 1, 0));
            Fit();
          });
  connect(rows, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            MeasureRows(topLeft.row(), bottomRight.row());
          });
  connect(rows, &QAbstractItemModel::headerDataChanged, this, &AnswersTable::Fit);
  connect(totals, &QAbstractItemModel::dataChanged, this, &AnswersTable::MeasureTotals);
  MeasureAll();
}

// A font or style of other sizes.
void AnswersTable::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    QFont bold = font();
    bold.setBold(true);
    totals_->setFont(bold);
    FitRowsToFont(*this);
    FitRowsToFont(*totals_);
    FitTotalsHeight();
    MeasureAll();
  }
}

// One row high, in its frame.
void AnswersTable::FitTotalsHeight() {
  totals_->setFixedHeight(totals_->verticalHeader()->defaultSectionSize() +
                          2 * totals_->frameWidth());
}

int AnswersTable::Columns() const { return model() ? model()->columnCount() : 0; }

std::ptrdiff_t AnswersTable::Cell(int row, int column) const {
  return static_cast<std::ptrdiff_t>(row) * Columns() + column;
}

void AnswersTable::MeasureAll() {
  const int rows = model() ? model()->rowCount() : 0;
  widths_.assign(static_cast<std::size_t>(Cell(rows, 0)), 0);
  MeasureTotals();
  if (rows > 0) MeasureRows(0, rows - 1);
}

// As a header that resizes to its contents measures a cell: the delegate's
// width for it, and one more pixel for the grid.
void AnswersTable::MeasureRows(int first, int last) {
  const int columns = Columns();
  const int grid = showGrid() ? 1 : 0;
  for (int row = first; row <= last; ++row)
    for (int column = 0; column < columns; ++column)
      widths_[static_cast<std::size_t>(Cell(row, column))] =
          sizeHintForIndex(model()->index(row, column)).width() + grid;
  Fit();
}

void AnswersTable::MeasureTotals() {
  const int columns = totals_->model() ? totals_->model()->columnCount() : 0;
  totalWidths_.assign(static_cast<std::size_t>(columns), 0);
  for (int column = 0; column < columns; ++column)
    totalWidths_[static_cast<std::size_t>(column)] =
        totals_->sizeHintForIndex(totals_->model()->index(0, column)).width() + 1;
  Fit();
}

void AnswersTable::Fit() {
  const int columns = Columns();
  for (int column = 0; column < columns; ++column) {
    int width = horizontalHeader()->sectionSizeHint(column);
    if (static_cast<std::size_t>(column) < totalWidths_.size())
      width = std::max(width, totalWidths_[static_cast<std::size_t>(column)]);
    for (std::size_t cell = static_cast<std::size_t>(column); cell < widths_.size();
         cell += static_cast<std::size_t>(columns))
      width = std::max(width, widths_[cell]);
    if (horizontalHeader()->sectionSize(column) != width)
      horizontalHeader()->resizeSection(column, width);
    if (totals_->horizontalHeader()->sectionSize(column) != width)
      totals_->horizontalHeader()->resizeSection(column, width);
  }
}

}  // namespace plan_window
