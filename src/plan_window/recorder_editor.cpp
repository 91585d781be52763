#include "plan_window/recorder_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "calc/recorder_models.h"
#include "plan/plan_limits.h"
#include "plan_window/group_table.h"
#include "plan_window/name_field.h"
#include "plan_window/named.h"
#include "plan_window/number_fields.h"
#include "plan_window/plan_edits.h"
#include "plan_window/plan_text.h"

namespace plan_window {
namespace {

// What a recorder gets when its box is ticked, and its fields show before.
constexpr int kFirstTargetDays = 30;
const plan::Drives kFirstDrives{.count = 1, .sizeTb = 4, .raid = plan::Raid::kNone, .spares = 0};
constexpr int kDriveSizeDecimals = 3;
constexpr int kReserveDecimals = 1;

// None kept free is left out, as a file without the member has it, so
// that a plan that uses nothing of version 2 is saved as version 1.
std::optional<double> ReserveOf(double percent) {
  return percent == 0 ? std::nullopt : std::optional(percent);
}

}  // namespace

RecorderEditor::RecorderEditor(const PlanTexts& texts, const WindowNumbers& numbers,
                               QWidget* parent)
    : QWidget(parent), texts_(texts), numbers_(numbers) {
  MakeFields();
  ApplyTexts();
  ShowRecorder();
}

void RecorderEditor::MakeFields() {
  name_ = Named(new NameField(this), "recorderName");
  nameLabel_ = new QLabel(this);
  nameLabel_->setBuddy(name_);
  model_ = Named(new QComboBox(this), "recorderModel");
  for (const RecorderModel& model : kRecorderModels)
    model_->addItem(
        QString::fromLatin1(model.name.data(), static_cast<qsizetype>(model.name.size())));
  modelLabel_ = new QLabel(this);
  modelLabel_->setBuddy(model_);
  hasTarget_ = Named(new QCheckBox(this), "hasTarget");
  targetDays_ = Named(new WholeNumberBox(numbers_, this), "targetDays");
  targetDays_->setRange(1, plan::kMostTargetDays);

  groups_ = Named(new QTableView(this), "groupTable");
  groupModel_ = new GroupTableModel(texts_, numbers_, this);
  groups_->setModel(groupModel_);
  groupDelegate_ = new GroupDelegate(*groupModel_, texts_, numbers_, groups_);
  groups_->setItemDelegate(groupDelegate_);
  // Tab leaves the table, the arrows go from cell to cell, as in a list.
  groups_->setTabKeyNavigation(false);
  groups_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Not on a mere move: the arrows go on from cell to cell.
  groups_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  groups_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  groups_->horizontalHeader()->setStretchLastSection(true);
  groupsLabel_ = new QLabel(this);
  groupsLabel_->setBuddy(groups_);

  auto* top = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{nameLabel_, name_, modelLabel_, model_,
                                                         hasTarget_, targetDays_})
    top->addWidget(widget);
  top->setStretchFactor(name_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(MakeDrivesRow());
  layout->addWidget(groupsLabel_);
  layout->addWidget(groups_, 1);
  layout->addWidget(MakeGroupButtons());

  connect(name_, &NameField::NameEdited, this, &RecorderEditor::OnNameEdited);
  connect(model_, &QComboBox::currentIndexChanged, this, &RecorderEditor::OnModelChosen);
  connect(hasTarget_, &QCheckBox::toggled, this, &RecorderEditor::OnTargetEdited);
  connect(targetDays_, &WholeNumberBox::valueChanged, this, &RecorderEditor::OnTargetEdited);
  connect(groupModel_, &GroupTableModel::GroupsChanged, this, &RecorderEditor::OnGroupsChanged);
}

QWidget* RecorderEditor::MakeDrivesRow() {
  auto* row = new QWidget(this);
  hasDrives_ = Named(new QCheckBox(row), "hasDrives");
  driveCount_ = Named(new WholeNumberBox(numbers_, row), "driveCount");
  driveCount_->setRange(1, plan::kMostDrives);
  driveSize_ = Named(new DecimalNumberBox(numbers_, row), "driveSize");
  driveSize_->setDecimals(kDriveSizeDecimals);
  driveSize_->setRange(plan::kSmallestDriveTb, plan::kLargestDriveTb);
  raid_ = Named(new QComboBox(row), "raid");
  spares_ = Named(new WholeNumberBox(numbers_, row), "spares");
  spares_->setRange(0, 0);
  reserve_ = Named(new DecimalNumberBox(numbers_, row), "reservePercent");
  reserve_->setDecimals(kReserveDecimals);
  reserve_->setRange(0, plan::kMostReservePercent);
  countLabel_ = new QLabel(row);
  sizeLabel_ = new QLabel(row);
  raidLabel_ = new QLabel(row);
  sparesLabel_ = new QLabel(row);
  reserveLabel_ = new QLabel(row);
  // Two lines of fields beside the box, so that the row is no wider than
  // the recorder's first.
  auto* layout = new QGridLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(hasDrives_, 0, 0);
  const std::pair<QLabel*, QWidget*> fields[] = {{countLabel_, driveCount_},
                                                 {sizeLabel_, driveSize_},
                                                 {raidLabel_, raid_},
                                                 {sparesLabel_, spares_},
                                                 {reserveLabel_, reserve_}};
  constexpr int kFieldsALine = 3;
  for (int i = 0; i < static_cast<int>(std::size(fields)); ++i) {
    const auto& [label, field] = fields[i];
    label->setBuddy(field);
    const int column = 1 + 2 * (i % kFieldsALine);
    layout->addWidget(label, i / kFieldsALine, column);
    layout->addWidget(field, i / kFieldsALine, column + 1);
  }
  layout->setColumnStretch(2 * kFieldsALine + 1, 1);

  connect(hasDrives_, &QCheckBox::toggled, this, &RecorderEditor::OnDrivesTicked);
  connect(driveCount_, &WholeNumberBox::valueChanged, this, [this](int count) {
    EditDrives(kDriveCountField, [count](plan::Drives& drives) { drives.count = count; });
  });
  connect(driveSize_, &DecimalNumberBox::valueChanged, this, [this](double size) {
    EditDrives(kDriveSizeField, [size](plan::Drives& drives) { drives.sizeTb = size; });
  });
  connect(raid_, &QComboBox::currentIndexChanged, this, [this](int item) {
    EditDrives(kOwnEdit, [item](plan::Drives& drives) {
      drives.raid = plan::kRaidLayouts[static_cast<std::size_t>(item)].raid;
    });
  });
  connect(spares_, &WholeNumberBox::valueChanged, this, [this](int spares) {
    EditDrives(kSparesField, [spares](plan::Drives& drives) { drives.spares = spares; });
  });
  connect(reserve_, &DecimalNumberBox::valueChanged, this, [this](double percent) {
    EditDrives(kReserveField,
               [percent](plan::Drives& drives) { drives.reservePercent = ReserveOf(percent); });
  });
  return row;
}

QWidget* RecorderEditor::MakeGroupButtons() {
  auto* row = new QWidget(this);
  addGroup_ = Named(new QPushButton(row), "addGroup");
  removeGroup_ = Named(new QPushButton(row), "removeGroup");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(addGroup_);
  layout->addWidget(removeGroup_);
  layout->addStretch(1);
  connect(addGroup_, &QPushButton::clicked, groupModel_, &GroupTableModel::AddGroup);
  connect(removeGroup_, &QPushButton::clicked, this, [this] {
    const QModelIndex current = groups_->currentIndex();
    groupModel_->RemoveGroup(current.isValid() ? current.row() : groupModel_->rowCount() - 1);
  });
  return row;
}

void RecorderEditor::ApplyTexts() {
  nameLabel_->setText(PlanText(texts_, PLAN_RECORDER_NAME));
  modelLabel_->setText(PlanText(texts_, PLAN_MODEL));
  hasTarget_->setText(PlanText(texts_, PLAN_TARGET));
  NameForReader(targetDays_, hasTarget_->text());
  NameForReader(groups_, groupsLabel_->text());
  hasDrives_->setText(PlanText(texts_, PLAN_DRIVES));
  countLabel_->setText(PlanText(texts_, PLAN_DRIVE_COUNT));
  sizeLabel_->setText(PlanText(texts_, PLAN_DRIVE_SIZE));
  raidLabel_->setText(PlanText(texts_, PLAN_RAID));
  sparesLabel_->setText(PlanText(texts_, PLAN_SPARES));
  reserveLabel_->setText(PlanText(texts_, PLAN_RESERVE));
  for (QWidget* widget : std::initializer_list<QWidget*>{reserveLabel_, reserve_})
    widget->setToolTip(PlanText(texts_, PLAN_RESERVE_TIP));
  groupsLabel_->setText(PlanText(texts_, PLAN_GROUPS));
  addGroup_->setText(PlanText(texts_, PLAN_ADD_GROUP));
  removeGroup_->setText(PlanText(texts_, PLAN_REMOVE_GROUP));
  {
    const QSignalBlocker blocker(raid_);
    const int chosen = std::max(raid_->currentIndex(), 0);
    raid_->clear();
    for (const plan::RaidLayout& layout : plan::kRaidLayouts)
      raid_->addItem(
          layout.raid == plan::Raid::kNone
              ? PlanText(texts_, PLAN_RAID_NONE)
              : QString::fromLatin1(layout.key.data(), static_cast<qsizetype>(layout.key.size())));
    raid_->setCurrentIndex(chosen);
  }
  for (WholeNumberBox* box : {targetDays_, driveCount_, spares_}) box->ShowAgain();
  for (DecimalNumberBox* box : {driveSize_, reserve_}) box->ShowAgain();
  groupDelegate_->Remeasure();
  groupModel_->TextsChanged();
}

// The groups' columns fit their editors in another font.
void RecorderEditor::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) groupDelegate_->Remeasure();
}

QList<QWidget*> RecorderEditor::TabOrder() const {
  return {name_, model_,  hasTarget_, targetDays_, hasDrives_, driveCount_, driveSize_,
          raid_, spares_, reserve_,   groups_,     addGroup_,  removeGroup_};
}

void RecorderEditor::SetRecorder(plan::Recorder* recorder) {
  recorder_ = recorder;
  ShowRecorder();
}

void RecorderEditor::ShowRecorder() {
  for (QWidget* field : TabOrder()) field->setEnabled(recorder_ != nullptr);
  groupModel_->SetRecorder(recorder_);
  if (!recorder_) return;
  name_->ShowName(recorder_->name);
  {
    const QSignalBlocker blocker(model_);
    model_->setCurrentIndex(static_cast<int>(recorder_->model - kRecorderModels.data()));
  }
  {
    const QSignalBlocker blockCheck(hasTarget_);
    const QSignalBlocker blockDays(targetDays_);
    hasTarget_->setChecked(recorder_->targetDays.has_value());
    targetDays_->setValue(recorder_->targetDays.value_or(kFirstTargetDays));
    targetDays_->setEnabled(recorder_->targetDays.has_value());
  }
  ShowDrives();
  removeGroup_->setEnabled(recorder_->groups.size() > 1);
}

void RecorderEditor::ShowDrives() {
  const QSignalBlocker blockCheck(hasDrives_);
  const QSignalBlocker blockCount(driveCount_);
  const QSignalBlocker blockSize(driveSize_);
  const QSignalBlocker blockRaid(raid_);
  const QSignalBlocker blockSpares(spares_);
  const QSignalBlocker blockReserve(reserve_);
  hasDrives_->setChecked(recorder_->drives.has_value());
  const plan::Drives& drives = recorder_->drives ? *recorder_->drives : kFirstDrives;
  driveCount_->setValue(drives.count);
  driveSize_->setValue(drives.sizeTb);
  raid_->setCurrentIndex(
      static_cast<int>(&plan::LayoutOf(drives.raid) - plan::kRaidLayouts.data()));
  spares_->setMaximum(drives.count - 1);
  spares_->setValue(drives.spares);
  reserve_->setValue(drives.reservePercent.value_or(0));
  EnableDriveFields();
}

void RecorderEditor::EnableDriveFields() {
  for (QWidget* field :
       std::initializer_list<QWidget*>{driveCount_, driveSize_, raid_, spares_, reserve_})
    field->setEnabled(hasDrives_->isChecked());
}

void RecorderEditor::OnNameEdited(const std::string& name) {
  if (!recorder_) return;
  recorder_->name = name;
  Q_EMIT NameChanged();
  Q_EMIT Changed(kNameField);
}

// A group never has more cameras than the new model takes.
void RecorderEditor::OnModelChosen(int index) {
  if (!recorder_ || index < 0) return;
  recorder_->model = &kRecorderModels[static_cast<std::size_t>(index)];
  for (plan::Group& group : recorder_->groups)
    group.cameras = std::min(group.cameras, recorder_->model->cameras);
  groupModel_->SetRecorder(recorder_);
  Q_EMIT Changed(kOwnEdit);
}

void RecorderEditor::OnTargetEdited() {
  if (!recorder_) return;
  targetDays_->setEnabled(hasTarget_->isChecked());
  recorder_->targetDays =
      hasTarget_->isChecked() ? std::optional(targetDays_->value()) : std::nullopt;
  Q_EMIT Changed(sender() == targetDays_ ? kTargetDaysField : kOwnEdit);
}

// The drives the fields show, or none.
void RecorderEditor::OnDrivesTicked() {
  if (!recorder_) return;
  if (!hasDrives_->isChecked()) {
    recorder_->drives.reset();
  } else if (!recorder_->drives) {
    recorder_->drives = plan::Drives{
        .count = driveCount_->value(),
        .sizeTb = driveSize_->value(),
        .raid = plan::kRaidLayouts[static_cast<std::size_t>(raid_->currentIndex())].raid,
        .spares = spares_->value(),
        .reservePercent = ReserveOf(reserve_->value())};
  }
  EnableDriveFields();
  Q_EMIT Changed(kOwnEdit);
}

// Editing the drives in place keeps the members of the file's drives, and
// each field changes its own value alone: a size the file gave with more
// decimals than the field shows stays whole until the size is edited. The
// fields are not shown again: that would rewrite the text being typed.
void RecorderEditor::EditDrives(int field, const std::function<void(plan::Drives&)>& edit) {
  if (!recorder_ || !recorder_->drives) return;
  ++changing_;
  edit(*recorder_->drives);
  // Fewer spares than drives: the spin box lowers a value above it, and so
  // edits the spares in turn.
  spares_->setMaximum(driveCount_->value() - 1);
  if (--changing_ == 0) Q_EMIT Changed(field);
}

void RecorderEditor::OnGroupsChanged(int field) {
  removeGroup_->setEnabled(recorder_ && recorder_->groups.size() > 1);
  Q_EMIT Changed(field);
}

}  // namespace plan_window
