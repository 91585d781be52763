// The answers table, with its totals in a row of their own below it that
// stays in view however the rows scroll, and below that the one scroll bar
// of the columns of both: each column as wide as its widest
// cell, of the rows or the totals, or its heading, as a header that resizes
// to its contents makes it. Such a header measures every row again whenever
// it lays out; this table measures a cell when it changes and keeps the
// widths, so that an edit at a thousand recorders measures the row it
// changed and the totals.
#pragma once

#include <QTableView>
#include <cstddef>
#include <vector>

class QScrollBar;

namespace plan_window {

class AnswersTable : public QTableView {
  Q_OBJECT

public:
  explicit AnswersTable(QWidget* parent);

  // The rows, and the model of the one row of the totals.
  void SetModels(QAbstractItemModel* rows, QAbstractItemModel* totals);
  // The row of the totals and the columns' scroll bar, which the window
  // lays out below the table, beside which they are made.
  QTableView* Totals() const { return totals_; }
  QScrollBar* ColumnsBar() const { return columns_; }

protected:
  void changeEvent(QEvent* event) override;

private:
  void FitTotalsHeight();
  void MeasureAll();
  void MeasureRows(int first, int last);
  void MeasureTotals();
  void Fit();
  int Columns() const;
  // The place of a cell's width in widths_.
  std::ptrdiff_t Cell(int row, int column) const;

  QTableView* totals_;
  QScrollBar* columns_;
  std::vector<int> widths_;       // of each cell, a row after the other
  std::vector<int> totalWidths_;  // of each cell of the totals
};

}  // namespace plan_window
