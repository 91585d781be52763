#include "plan_window/answers_model.h"

#include <algorithm>

namespace plan_window {

AnswersModel::AnswersModel(const plan::Plan& plan, const PlanTexts& texts,
                           const ReportTexts& reportTexts, const WindowNumbers& numbers,
                           QObject* parent)
    : QAbstractTableModel(parent),
      plan_(plan),
      texts_(texts),
      reportTexts_(reportTexts),
      numbers_(numbers) {}

void AnswersModel::Reset() {
  beginResetModel();
  states_.clear();
  cells_.clear();
  rows_.clear();
  for (std::size_t i = 0; i < plan_.recorders.size(); ++i) {
    states_.push_back(StateOfRecorder(plan_.recorders[i], texts_));
    cells_.push_back(CellsOf(i));
    if (states_.back().answers) rows_.push_back(i);
  }
  headings_ = Cells(PlanTableHeadings(reportTexts_, OfVersion2()));
  SumTotals();
  endResetModel();
}

void AnswersModel::Changed(std::size_t index) {
  const bool passed = states_[index].answers.has_value();
  states_[index] = StateOfRecorder(plan_.recorders[index], texts_);
  const bool passes = states_[index].answers.has_value();
  const int row = RowOf(index);
  if (passed && !passes) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    cells_[index].clear();
    endRemoveRows();
  } else if (!passed && passes) {
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, index);
    cells_[index] = CellsOf(index);
    endInsertRows();
  } else if (passes) {
    cells_[index] = CellsOf(index);
    Q_EMIT dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
  }
  SumTotals();
  const int totals = rowCount() - 1;
  Q_EMIT dataChanged(this->index(totals, 0), this->index(totals, columnCount() - 1));
}

void AnswersModel::Added() {
  const std::size_t index = plan_.recorders.size() - 1;
  RecorderState state = StateOfRecorder(plan_.recorders[index], texts_);
  const int row = static_cast<int>(rows_.size());
  if (state.answers) beginInsertRows({}, row, row);
  states_.push_back(std::move(state));
  cells_.push_back(CellsOf(index));
  if (!states_.back().answers) return;
  rows_.push_back(index);
  endInsertRows();
  SumTotals();
  Q_EMIT dataChanged(this->index(row + 1, 0), this->index(row + 1, columnCount() - 1));
}

void AnswersModel::Removed(std::size_t index) {
  const bool passed = states_[index].answers.has_value();
  const int row = RowOf(index);
  if (passed) beginRemoveRows({}, row, row);
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(index));
  cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(index));
  if (passed) rows_.erase(rows_.begin() + row);
  // The recorders after it move up.
  for (std::size_t& later : rows_)
    if (later > index) --later;
  if (!passed) return;
  endRemoveRows();
  SumTotals();
  const int totals = rowCount() - 1;
  Q_EMIT dataChanged(this->index(totals, 0), this->index(totals, columnCount() - 1));
}

QString AnswersModel::WrongLines() const {
  QStringList lines;
  for (const RecorderState& state : states_)
    if (!state.answers) lines << state.wrong;
  return lines.join(QLatin1Char('\n'));
}

QStringList AnswersModel::Cells(const TableRow& row) const {
  QStringList cells;
  cells << QString::fromStdString(row.front());
  for (std::size_t c = 1; c < row.size(); ++c) cells << numbers_.ShowFileNumber(row[c]);
  return cells;
}

QStringList AnswersModel::CellsOf(std::size_t index) const {
  const RecorderState& state = states_[index];
  if (!state.answers) return {};
  return Cells(
      PlanTableRecorderRow(plan_.recorders[index], *state.answers, reportTexts_, OfVersion2()));
}

int AnswersModel::RowOf(std::size_t index) const {
  return static_cast<int>(std::lower_bound(rows_.begin(), rows_.end(), index) - rows_.begin());
}

void AnswersModel::SumTotals() {
  plan::PlanTotals totals{};
  for (const std::size_t index : rows_) plan::AddToTotals(totals, *states_[index].answers);
  totals_ = Cells(PlanTableTotalsRow(totals, reportTexts_, OfVersion2()));
}

int AnswersModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + 1;
}

int AnswersModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant AnswersModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const QStringList& cells = row < rows_.size() ? cells_[rows_[row]] : totals_;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return cells[index.column()];
    case Qt::TextAlignmentRole:
      return index.column() > 0 ? QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter)
                                : QVariant();
    default: return {};
  }
}

QVariant AnswersModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount())
    return {};
  return headings_[section];
}

}  // namespace plan_window
