// The answers table's rows: a row for each recorder that passes its checks,
// in the plan's order (answer_cells.h), a short recorder's row in bold; and
// apart from them the totals, which TotalsModel shows in a row that stays
// in view.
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
#include "plan_window/answer_cells.h"
#include "plan_window/plan_state.h"
#include "plan_window/target_status.h"
#include "plan_window/window_numbers.h"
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
  // The recorder at index was edited, put there, or taken away.
  void Changed(std::size_t index);
  void Inserted(std::size_t index);
  void Removed(std::size_t index);

  // Of each recorder of the plan, in its order.
  const std::vector<RecorderState>& States() const { return states_; }
  // The lines of the recorders that do not pass, one a line.
  QString WrongLines() const;
  // The line that says how many recorders meet their target days.
  QString Summary() const;
  const QStringList& Totals() const { return totalCells_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
  void TotalsChanged();

private:
  struct Row {
    QStringList cells;
    bool shortOfTarget = false;
  };
  AnswerTexts Texts() const { return {texts_, reportTexts_, numbers_}; }
  Row RowOfRecorder(std::size_t index) const;
  // The row of the recorder at index, whether it has one or would have.
  int RowOf(std::size_t index) const;
  void SumTotals();

  const plan::Plan& plan_;
  const PlanTexts& texts_;
  const ReportTexts& reportTexts_;
  const WindowNumbers& numbers_;
  std::vector<RecorderState> states_;
  std::vector<Row> cells_;         // of each recorder's row, when it passes
  std::vector<std::size_t> rows_;  // the recorder of each row
  QStringList headings_;
  plan::PlanTotals totals_{};  // of the recorders that pass
  QStringList totalCells_;
};

// The totals of AnswersModel as a table of one row, of its columns.
class TotalsModel : public QAbstractTableModel {
  Q_OBJECT

public:
  TotalsModel(const AnswersModel& answers, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

private:
  const AnswersModel& answers_;
};

}  // namespace plan_window
