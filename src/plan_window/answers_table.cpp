#include "plan_window/answers_table.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>

namespace plan_window {

AnswersTable::AnswersTable(QWidget* parent) : QTableView(parent) {
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void AnswersTable::setModel(QAbstractItemModel* model) {
  if (QAbstractItemModel* before = this->model()) disconnect(before, nullptr, this, nullptr);
  QTableView::setModel(model);
  connect(model, &QAbstractItemModel::modelReset, this, &AnswersTable::MeasureAll);
  connect(model, &QAbstractItemModel::layoutChanged, this, &AnswersTable::MeasureAll);
  connect(model, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            widths_.insert(widths_.begin() + Cell(first, 0),
                           static_cast<std::size_t>(Cell(last - first + 1, 0)), 0);
            MeasureRows(first, last);
          });
  connect(model, &QAbstractItemModel::rowsRemoved, this,
          [this](const QModelIndex&, int first, int last) {
            widths_.erase(widths_.begin() + Cell(first, 0), widths_.begin() + Cell(last + 1, 0));
            Fit();
          });
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            MeasureRows(topLeft.row(), bottomRight.row());
          });
  connect(model, &QAbstractItemModel::headerDataChanged, this, &AnswersTable::Fit);
  MeasureAll();
}

// A font or style of other sizes.
void AnswersTable::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) MeasureAll();
}

int AnswersTable::Columns() const { return model() ? model()->columnCount() : 0; }

std::ptrdiff_t AnswersTable::Cell(int row, int column) const {
  return static_cast<std::ptrdiff_t>(row) * Columns() + column;
}

void AnswersTable::MeasureAll() {
  const int rows = model() ? model()->rowCount() : 0;
  widths_.assign(static_cast<std::size_t>(Cell(rows, 0)), 0);
  if (rows > 0)
    MeasureRows(0, rows - 1);
  else
    Fit();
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

void AnswersTable::Fit() {
  const int columns = Columns();
  for (int column = 0; column < columns; ++column) {
    int width = horizontalHeader()->sectionSizeHint(column);
    for (std::size_t cell = static_cast<std::size_t>(column); cell < widths_.size();
         cell += static_cast<std::size_t>(columns))
      width = std::max(width, widths_[cell]);
    if (horizontalHeader()->sectionSize(column) != width)
      horizontalHeader()->resizeSection(column, width);
  }
}

}  // namespace plan_window
