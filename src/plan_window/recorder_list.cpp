#include "plan_window/recorder_list.h"

namespace plan_window {

RecorderListModel::RecorderListModel(const plan::Plan& plan, QObject* parent)
    : QAbstractListModel(parent), plan_(plan) {}

void RecorderListModel::Reset() {
  beginResetModel();
  rows_ = static_cast<int>(plan_.recorders.size());
  endResetModel();
}

void RecorderListModel::Inserted(int row) {
  beginInsertRows({}, row, row);
  ++rows_;
  endInsertRows();
}

void RecorderListModel::Removed(int row) {
  beginRemoveRows({}, row, row);
  --rows_;
  endRemoveRows();
}

void RecorderListModel::NameChanged(int row) {
  const QModelIndex changed = index(row);
  Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

int RecorderListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant RecorderListModel::data(const QModelIndex& index, int role) const {
  const auto row = static_cast<std::size_t>(index.row());
  if (!index.isValid() || row >= plan_.recorders.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return QString::fromStdString(plan_.recorders[row].name);
  return {};
}

}  // namespace plan_window
