// The names of the plan's recorders, as the window's list shows them: a row
// a recorder, in the plan's order. The window changes the plan's list and
// then says what it changed, so that the list shows that alone again.
#pragma once

#include <QAbstractListModel>

#include "plan/plan.h"

namespace plan_window {

class RecorderListModel : public QAbstractListModel {
  Q_OBJECT

public:
  RecorderListModel(const plan::Plan& plan, QObject* parent);

  // The plan's list was replaced.
  void Reset();
  // A recorder was put at row, or the one at row taken away.
  void Inserted(int row);
  void Removed(int row);
  void NameChanged(int row);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

private:
  const plan::Plan& plan_;
  // The rows shown, which the plan's list has again once the change is said.
  int rows_ = 0;
};

}  // namespace plan_window
