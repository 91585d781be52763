// The answers table's rows: a row for each recorder that passes its checks,
// in the plan's order, and the totals; the columns of the report's table
// (report/plan_table.h), its numbers in the window's language.
//
// The model keeps the state of every recorder of the plan (plan_state.h).
// The window changes the plan's list and then says what it changed: a
// recorder edited is worked out again alone, and the totals are summed
// afresh from the recorders' answers in the plan's order, so that they are
// CalculatePlan's to the bit. Only the rows that changed are said to have
// changed; a recorder that comes to pass or to fail gains or loses its row.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "plan_window/plan_state.h"
#include "plan_window/window_numbers.h"
#include "report/plan_table.h"
#include "texts/plan_texts.h"
#include "texts/report_texts.h"

namespace plan_window {

class AnswersModel : public QAbstractTableModel {
  Q_OBJECT

public:
  AnswersModel(const plan::Plan& plan, const PlanTexts& texts, const ReportTexts& reportTexts,
               const WindowNumbers& numbers, QObject* parent);

  // Every recorder worked out again: the plan's list was replaced, or the
  // texts and numbers of the window's language.
  void Reset();
  // The recorder at index was edited; one was added at the end; the one at
  // index removed.
  void Changed(std::size_t index);
  void Added();
  void Removed(std::size_t index);

  // Of each recorder of the plan, in its order.
  const std::vector<RecorderState>& States() const { return states_; }
  // The lines of the recorders that do not pass, one a line.
  QString WrongLines() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QStringList Cells(const TableRow& row) const;
  QStringList CellsOf(std::size_t index) const;
  // The row of the recorder at index, whether it has one or would have.
  int RowOf(std::size_t index) const;
  void SumTotals();
  // The report of version 2 has the target's column.
  bool OfVersion2() const { return plan_.version >= 2; }

  const plan::Plan& plan_;
  const PlanTexts& texts_;
  const ReportTexts& reportTexts_;
  const WindowNumbers& numbers_;
  std::vector<RecorderState> states_;
  std::vector<QStringList> cells_;  // of each recorder's row, when it passes
  std::vector<std::size_t> rows_;   // the recorder of each row but the totals
  QStringList headings_;
  QStringList totals_;
};

}  // namespace plan_window
