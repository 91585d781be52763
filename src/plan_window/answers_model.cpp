#include "plan_window/answers_model.h"

#include <QFont>
#include <algorithm>

#include "plan_window/plan_text.h"
#include "plan_window/target_status.h"

namespace plan_window {
namespace {

QVariant Alignment(int column) {
  return QVariant::fromValue((IsTextColumn(column) ? Qt::AlignLeft : Qt::AlignRight) |
                             Qt::AlignVCenter);
}

}  // namespace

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
    cells_.push_back(RowOfRecorder(i));
    if (states_.back().answers) rows_.push_back(i);
  }
  headings_ = AnswerHeadings(Texts());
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
    cells_[index] = {};
    endRemoveRows();
  } else if (!passed && passes) {
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, index);
    cells_[index] = RowOfRecorder(index);
    endInsertRows();
  } else if (passes) {
    cells_[index] = RowOfRecorder(index);
    Q_EMIT dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
  }
  SumTotals();
}

void AnswersModel::Inserted(std::size_t index) {
  RecorderState state = StateOfRecorder(plan_.recorders[index], texts_);
  // The recorders after it move down.
  for (std::size_t& later : rows_)
    if (later >= index) ++later;
  const int row = RowOf(index);
  const bool passes = state.answers.has_value();
  if (passes) beginInsertRows({}, row, row);
  states_.insert(states_.begin() + static_cast<std::ptrdiff_t>(index), std::move(state));
  cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(index), RowOfRecorder(index));
  if (passes) {
    rows_.insert(rows_.begin() + row, index);
    endInsertRows();
  }
  SumTotals();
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
  if (passed) endRemoveRows();
  SumTotals();
}

QString AnswersModel::WrongLines() const {
  QStringList lines;
  for (const RecorderState& state : states_)
    if (!state.answers) lines << state.wrong;
  return lines.join(QLatin1Char('\n'));
}

QString AnswersModel::Summary() const { return SummaryText(totals_, texts_, numbers_); }

AnswersModel::Row AnswersModel::RowOfRecorder(std::size_t index) const {
  const RecorderState& state = states_[index];
  if (!state.answers) return {};
  return {.cells = AnswerCells(plan_.recorders[index], *state.answers, Texts()),
          .shortOfTarget = ShortOfTarget(*state.answers)};
}

int AnswersModel::RowOf(std::size_t index) const {
  return static_cast<int>(std::lower_bound(rows_.begin(), rows_.end(), index) - rows_.begin());
}

// The totals, with the counts of the summary, from every recorder that
// passes.
void AnswersModel::SumTotals() {
  totals_ = {};
  for (const std::size_t index : rows_) plan::AddToTotals(totals_, *states_[index].answers);
  totalCells_ = TotalCells(totals_, Texts());
  Q_EMIT TotalsChanged();
}

int AnswersModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AnswersModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant AnswersModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const Row& row = cells_[rows_[static_cast<std::size_t>(index.row())]];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return row.cells[index.column()];
    case Qt::TextAlignmentRole: return Alignment(index.column());
    case Qt::FontRole: {
      if (!row.shortOfTarget) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    default: return {};
  }
}

QVariant AnswersModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole) return headings_[section];
  if (role == Qt::ToolTipRole) return AnswerColumnTip(section, Texts());
  if (role == Qt::TextAlignmentRole) return Alignment(section);
  return {};
}

TotalsModel::TotalsModel(const AnswersModel& answers, QObject* parent)
    : QAbstractTableModel(parent), answers_(answers) {
  connect(&answers, &AnswersModel::TotalsChanged, this,
          [this] { Q_EMIT dataChanged(index(0, 0), index(0, columnCount() - 1)); });
  connect(&answers, &QAbstractItemModel::modelAboutToBeReset, this, &TotalsModel::beginResetModel);
  connect(&answers, &QAbstractItemModel::modelReset, this, &TotalsModel::endResetModel);
}

int TotalsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

int TotalsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : answers_.columnCount();
}

QVariant TotalsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= answers_.Totals().size()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return answers_.Totals()[index.column()];
    case Qt::TextAlignmentRole: return Alignment(index.column());
    default: return {};
  }
}

}  // namespace plan_window
