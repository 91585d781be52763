// The fields of the recorder being edited: its name, model and target
// days, its drives and its camera groups. Every field keeps its value
// within plan_limits.h, and each change goes into the recorder at once.
// A recorder without target days or drives shows the plain values that
// ticking their box gives it, never another recorder's.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "plan/plan.h"
#include "plan_window/window_numbers.h"
#include "texts/plan_texts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace plan_window {

class DecimalNumberBox;
class GroupDelegate;
class GroupTableModel;
class NameField;
class WholeNumberBox;

class RecorderEditor : public QWidget {
  Q_OBJECT

public:
  RecorderEditor(const PlanTexts& texts, const WindowNumbers& numbers, QWidget* parent);

  // The recorder to edit, which the caller keeps alive while it is shown.
  void SetRecorder(plan::Recorder* recorder);
  // The texts and numbers of the window's language.
  void ApplyTexts();

  // The fields in the order Tab goes through them.
  QList<QWidget*> TabOrder() const;

  // The fields whose keys go on as one edit while the focus stays
  // (plan_edits.h); kOwnEdit for the others.
  enum Field : int {
    kNameField,
    kTargetDaysField,
    kDriveCountField,
    kDriveSizeField,
    kSparesField,
    kReserveField
  };

protected:
  void changeEvent(QEvent* event) override;

Q_SIGNALS:
  // The recorder was edited, in the field; its name was, before that.
  void Changed(int field);
  void NameChanged();

private:
  void MakeFields();
  QWidget* MakeDrivesRow();
  QWidget* MakeGroupButtons();
  void ShowRecorder();
  void ShowDrives();
  void EnableDriveFields();

  void OnNameEdited(const std::string& name);
  void OnModelChosen(int index);
  void OnTargetEdited();
  void OnDrivesTicked();
  void EditDrives(int field, const std::function<void(plan::Drives&)>& edit);
  void OnGroupsChanged(int field);

  const PlanTexts& texts_;
  const WindowNumbers& numbers_;
  plan::Recorder* recorder_ = nullptr;
  // Within a change of a field, which may change another (fewer drives,
  // fewer spares): the recorder is said to have changed once, at its end.
  int changing_ = 0;

  QLabel* nameLabel_;
  NameField* name_;
  QLabel* modelLabel_;
  QComboBox* model_;
  QCheckBox* hasTarget_;
  WholeNumberBox* targetDays_;
  QCheckBox* hasDrives_;
  QLabel* countLabel_;
  WholeNumberBox* driveCount_;
  QLabel* sizeLabel_;
  DecimalNumberBox* driveSize_;
  QLabel* raidLabel_;
  QComboBox* raid_;
  QLabel* sparesLabel_;
  WholeNumberBox* spares_;
  QLabel* reserveLabel_;
  DecimalNumberBox* reserve_;
  QLabel* groupsLabel_;
  QTableView* groups_;
  GroupTableModel* groupModel_;
  GroupDelegate* groupDelegate_;
  QPushButton* addGroup_;
  QPushButton* removeGroup_;
};

}  // namespace plan_window
