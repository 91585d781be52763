// The answers table: each column as wide as its widest cell or its heading,
// as a header that resizes to its contents makes it. Such a header measures
// every row again whenever it lays out; this table measures a cell when it
// changes and keeps the widths, so that an edit at a thousand recorders
// measures the two rows it changed.
#pragma once

#include <QTableView>
#include <cstddef>
#include <vector>

namespace plan_window {

class AnswersTable : public QTableView {
  Q_OBJECT

public:
  explicit AnswersTable(QWidget* parent);

  void setModel(QAbstractItemModel* model) override;

protected:
  void changeEvent(QEvent* event) override;

private:
  void MeasureAll();
  void MeasureRows(int first, int last);
  void Fit();
  int Columns() const;
  // The place of a cell's width in widths_.
  std::ptrdiff_t Cell(int row, int column) const;

  std::vector<int> widths_;  // of each cell, a row after the other
};

}  // namespace plan_window
