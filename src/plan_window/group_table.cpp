#include "plan_window/group_table.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "calc/picture_sizes.h"
#include "plan/plan_limits.h"
#include "plan_window/number_fields.h"
#include "plan_window/plan_edits.h"
#include "plan_window/plan_text.h"

namespace plan_window {
namespace {

// The picture list holds the sizes in table order, then "measured".
constexpr int kMeasuredItem = static_cast<int>(kPictureSizes.size());
const QString kNone = QStringLiteral("-");
// A measured group that was of picture size starts at a common camera rate.
constexpr double kFirstMeasuredKbps = 2048;
constexpr int kKbpsDecimals = 3;

QString PictureText(int item, const PlanTexts& texts) {
  if (item == kMeasuredItem) return PlanText(texts, PLAN_MEASURED);
  return QString::fromStdString(texts.pictureSizes[static_cast<std::size_t>(item)]);
}

int PictureItem(const plan::Group& group) {
  const auto* recording = std::get_if<plan::PictureRecording>(&group.recording);
  return recording ? static_cast<int>(recording->picture - kPictureSizes.data()) : kMeasuredItem;
}

// The motion's percent, 0 for none.
int MotionPercent(const plan::PictureRecording& recording) {
  return recording.motionPercent.value_or(0);
}

// A group with periods shows each period's values, one after the other;
// this table edits only its cameras, which are the group's own.
bool HasPeriods(const plan::Group& group) { return !group.periods.empty(); }

bool Applies(const plan::Group& group, int column) {
  if (HasPeriods(group)) return column == kCamerasColumn;
  const auto* pictures = std::get_if<plan::PictureRecording>(&group.recording);
  switch (column) {
    case kKbpsColumn: return pictures == nullptr;
    case kMotionColumn:
    case kEventsColumn:
    case kMinutesColumn: return pictures != nullptr;
    case kPreSecondsColumn:
    case kPostSecondsColumn: return pictures != nullptr && pictures->events.has_value();
    default: return true;
  }
}

void SetPicture(plan::Group& group, int item) {
  if (item == PictureItem(group)) return;
  if (item == kMeasuredItem) {
    group.recording = plan::MeasuredRecording{kFirstMeasuredKbps};
  } else if (auto* recording = std::get_if<plan::PictureRecording>(&group.recording)) {
    recording->picture = &kPictureSizes[static_cast<std::size_t>(item)];
  } else {
    group.recording =
        plan::PictureRecording{&kPictureSizes[static_cast<std::size_t>(item)], {}, {}};
  }
}

// The seconds kept before or after each event; none are 0.
int EventSeconds(const plan::EventCounts& events, int column) {
  return (column == kPreSecondsColumn ? events.preSeconds : events.postSeconds).value_or(0);
}

// 0 is left out, as a file without the member has it.
void SetEventSeconds(plan::EventCounts& events, int column, int seconds) {
  (column == kPreSecondsColumn ? events.preSeconds : events.postSeconds) =
      seconds == 0 ? std::nullopt : std::optional(seconds);
}

// Typing one of the pair gives the other 0 when there was none; clearing
// one clears both.
void SetEventValue(plan::PictureRecording& recording, int column, const QString& text,
                   const WindowNumbers& numbers) {
  if (text.isEmpty()) {
    recording.events.reset();
    return;
  }
  const std::optional<double> value = numbers.Read(text, 0);
  if (!value) return;
  plan::EventCounts events = recording.events.value_or(plan::EventCounts{0, 0});
  (column == kEventsColumn ? events.count : events.minutes) = static_cast<std::int64_t>(*value);
  recording.events = events;
}

QString SmartRecordingCell(const plan::PictureRecording& recording, int column,
                           const WindowNumbers& numbers) {
  if (column == kMotionColumn)
    return recording.motionPercent ? numbers.Show(*recording.motionPercent, 0) : kNone;
  if (!recording.events) return kNone;
  if (column == kPreSecondsColumn || column == kPostSecondsColumn)
    return numbers.Show(EventSeconds(*recording.events, column), 0);
  return numbers.Show(static_cast<double>(column == kEventsColumn ? recording.events->count
                                                                  : recording.events->minutes),
                      0);
}

// The value as the box shows it, to the box's decimals.
double AsShown(const QDoubleSpinBox& box, double value) {
  return box.valueFromText(box.textFromValue(value));
}

}  // namespace

plan::Group NewGroup() {
  return {.cameras = 1,
          .hours = plan::kMostHours,
          .recording = plan::PictureRecording{&kPictureSizes.front(), {}, {}}};
}

QString GroupCell(const plan::Group& group, int column, const PlanTexts& texts,
                  const WindowNumbers& numbers) {
  if (HasPeriods(group) && column != kCamerasColumn) {
    QStringList cells;
    for (const plan::Period& period : group.periods) {
      const QString cell =
          GroupCell({group.cameras, period.hours, period.recording}, column, texts, numbers);
      cells << (cell.isEmpty() ? kNone : cell);
    }
    return cells.join(QStringLiteral(" / "));
  }
  if (!Applies(group, column)) return {};
  switch (column) {
    case kCamerasColumn: return numbers.Show(group.cameras, 0);
    case kHoursColumn: return numbers.Show(group.hours, 0);
    case kPictureColumn: return PictureText(PictureItem(group), texts);
    case kKbpsColumn:
      return numbers.ShowShortest(std::get<plan::MeasuredRecording>(group.recording).kbps);
    default:
      return SmartRecordingCell(std::get<plan::PictureRecording>(group.recording), column, numbers);
  }
}

GroupTableModel::GroupTableModel(const PlanTexts& texts, const WindowNumbers& numbers,
                                 QObject* parent)
    : QAbstractTableModel(parent), texts_(texts), numbers_(numbers) {}

void GroupTableModel::SetRecorder(plan::Recorder* recorder) {
  beginResetModel();
  recorder_ = recorder;
  endResetModel();
}

void GroupTableModel::TextsChanged() {
  Q_EMIT headerDataChanged(Qt::Horizontal, 0, kGroupColumnCount - 1);
  if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, kGroupColumnCount - 1));
}

void GroupTableModel::AddGroup() {
  if (!recorder_) return;
  const int row = rowCount();
  beginInsertRows({}, row, row);
  recorder_->groups.push_back(NewGroup());
  endInsertRows();
  Q_EMIT GroupsChanged(kOwnEdit);
}

// A recorder keeps one group at least, as its file must.
void GroupTableModel::RemoveGroup(int row) {
  if (!recorder_ || rowCount() <= 1 || row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  recorder_->groups.erase(recorder_->groups.begin() + row);
  endRemoveRows();
  Q_EMIT GroupsChanged(kOwnEdit);
}

int GroupTableModel::MostCameras() const { return recorder_ ? recorder_->model->cameras : 1; }

int GroupTableModel::rowCount(const QModelIndex& parent) const {
  return recorder_ && !parent.isValid() ? static_cast<int>(recorder_->groups.size()) : 0;
}

int GroupTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGroupColumnCount;
}

plan::Group* GroupTableModel::GroupAt(const QModelIndex& index) const {
  if (!recorder_ || !index.isValid() || index.row() >= rowCount()) return nullptr;
  return &recorder_->groups[static_cast<std::size_t>(index.row())];
}

QVariant GroupTableModel::data(const QModelIndex& index, int role) const {
  const plan::Group* group = GroupAt(index);
  if (!group) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return GroupCell(*group, index.column(), texts_, numbers_);
  if (role == Qt::EditRole) return EditValue(*group, index.column());
  if (role == Qt::TextAlignmentRole && index.column() != kPictureColumn)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant GroupTableModel::EditValue(const plan::Group& group, int column) const {
  if (!Applies(group, column)) return {};
  switch (column) {
    case kCamerasColumn: return group.cameras;
    case kHoursColumn: return group.hours;
    case kPictureColumn: return PictureItem(group);
    case kKbpsColumn: return std::get<plan::MeasuredRecording>(group.recording).kbps;
    case kMotionColumn: return MotionPercent(std::get<plan::PictureRecording>(group.recording));
    case kPreSecondsColumn:
    case kPostSecondsColumn:
      return EventSeconds(*std::get<plan::PictureRecording>(group.recording).events, column);
    default: {
      const QString shown = GroupCell(group, column, texts_, numbers_);
      return shown == kNone ? QString() : shown;
    }
  }
}

bool GroupTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  plan::Group* group = GroupAt(index);
  if (!group || role != Qt::EditRole || !Applies(*group, index.column())) return false;
  if (value == EditValue(*group, index.column())) return true;
  SetValue(*group, index.column(), value);
  // A new way of recording changes which cells apply.
  Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), kGroupColumnCount - 1));
  Q_EMIT GroupsChanged(GroupCellField(index.row(), index.column()));
  return true;
}

void GroupTableModel::SetValue(plan::Group& group, int column, const QVariant& value) {
  switch (column) {
    case kCamerasColumn: group.cameras = value.toInt(); return;
    case kHoursColumn: group.hours = value.toInt(); return;
    case kPictureColumn: SetPicture(group, value.toInt()); return;
    case kKbpsColumn:
      std::get<plan::MeasuredRecording>(group.recording).kbps = value.toDouble();
      return;
    default: break;
  }
  auto& recording = std::get<plan::PictureRecording>(group.recording);
  if (column == kMotionColumn) {
    const int percent = value.toInt();
    recording.motionPercent = percent == 0 ? std::nullopt : std::optional(percent);
  } else if (column == kPreSecondsColumn || column == kPostSecondsColumn) {
    SetEventSeconds(*recording.events, column, value.toInt());
  } else {
    SetEventValue(recording, column, value.toString(), numbers_);
  }
}

Qt::ItemFlags GroupTableModel::flags(const QModelIndex& index) const {
  const plan::Group* group = GroupAt(index);
  if (!group) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (Applies(*group, index.column())) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant GroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= kGroupColumnCount) return {};
  return PlanText(texts_, kGroupHeadings[section]);
}

int GroupCellField(int row, int column) {
  // Past the recorder's own fields (recorder_editor.h).
  constexpr int kFirstCellField = 100;
  return column == kPictureColumn ? kOwnEdit : kFirstCellField + row * kGroupColumnCount + column;
}

GroupDelegate::GroupDelegate(const GroupTableModel& model, const PlanTexts& texts,
                             const WindowNumbers& numbers, QAbstractItemView* view)
    : QStyledItemDelegate(view), model_(model), texts_(texts), numbers_(numbers), view_(view) {}

void GroupDelegate::Remeasure() { editorSizes_.fill(std::nullopt); }

// The cell's text, or the editor's size where that is wider: a list as wide
// as its widest item, a number field as wide as its largest number.
QSize GroupDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  std::optional<QSize>& editor = editorSizes_[static_cast<std::size_t>(index.column())];
  if (!editor) {
    const std::unique_ptr<QWidget> made(createEditor(view_->viewport(), option, index));
    editor = made->sizeHint();
    // A plain field asks for room for many characters: the largest number
    // it takes is enough.
    if (auto* field = qobject_cast<QLineEdit*>(made.get())) {
      const QString largest(QString::number(plan::kMostEvents).size(), QLatin1Char('9'));
      const QMargins margins = field->textMargins() + field->contentsMargins();
      editor->setWidth(field->fontMetrics().horizontalAdvance(largest) + margins.left() +
                       margins.right() +
                       2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                       field->fontMetrics().averageCharWidth());
    }
  }
  return size.expandedTo(*editor);
}

void GroupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (!option.state.testFlag(QStyle::State_HasFocus)) return;
  const int width = std::max(view_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth), 2);
  painter->save();
  painter->setPen(QPen(option.palette.color(QPalette::Text), width));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option.rect.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
  painter->restore();
}

QWidget* GroupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                     const QModelIndex& index) const {
  auto* self = const_cast<GroupDelegate*>(this);
  const auto commit = [self](QWidget* editor) { Q_EMIT self->commitData(editor); };
  switch (index.column()) {
    case kCamerasColumn:
    case kHoursColumn:
    case kPreSecondsColumn:
    case kPostSecondsColumn: {
      auto* spin = new WholeNumberBox(numbers_, parent);
      switch (index.column()) {
        case kCamerasColumn: spin->setRange(1, model_.MostCameras()); break;
        case kHoursColumn: spin->setRange(plan::kFewestHours, plan::kMostHours); break;
        default: spin->setRange(0, plan::kMostEventSeconds); break;
      }
      connect(spin, &QSpinBox::valueChanged, spin, [commit, spin] { commit(spin); });
      return spin;
    }
    case kKbpsColumn: {
      auto* spin = new DecimalNumberBox(numbers_, parent);
      spin->setDecimals(kKbpsDecimals);
      spin->setRange(plan::kFewestKbps, plan::kMostKbps);
      connect(spin, &QDoubleSpinBox::valueChanged, spin, [commit, spin] { commit(spin); });
      return spin;
    }
    case kMotionColumn: {
      auto* spin = new MotionBox(numbers_, PlanText(texts_, PLAN_MOTION_STEPS), parent);
      spin->setSpecialValueText(kNone);
      connect(spin, &QSpinBox::valueChanged, spin, [commit, spin] { commit(spin); });
      return spin;
    }
    case kPictureColumn: {
      auto* list = new QComboBox(parent);
      for (int item = 0; item <= kMeasuredItem; ++item) list->addItem(PictureText(item, texts_));
      connect(list, &QComboBox::currentIndexChanged, list, [commit, list] { commit(list); });
      return list;
    }
    default: {
      const double most = static_cast<double>(
          index.column() == kEventsColumn ? plan::kMostEvents : plan::kMostEventMinutes);
      auto* field = new WholeNumberField(numbers_, most, parent);
      // A text that does not read is no value to hand on yet.
      connect(field, &QLineEdit::textEdited, field, [commit, field] {
        if (field->hasAcceptableInput()) commit(field);
      });
      return field;
    }
  }
}

// The editor shows the model's value anew only where it differs: handing
// on a value changes the model's row, which would otherwise rewrite the
// text being typed ("2" for "2." on the way to "2.5").
void GroupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Showing the value is no edit to hand back.
  const QSignalBlocker blocker(editor);
  const QVariant value = index.data(Qt::EditRole);
  if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
    // A new box shows its value first when it is set: else its text comes
    // as it shows, after the view chose it all, and the first key typed
    // goes before it ("30" for 3 over 0).
    if (spin->value() != value.toInt() || !spin->isVisible()) spin->setValue(value.toInt());
  } else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) {
    if (real->value() != AsShown(*real, value.toDouble())) real->setValue(value.toDouble());
  } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
    list->setCurrentIndex(value.toInt());
  } else if (auto* field = qobject_cast<QLineEdit*>(editor)) {
    if (field->text() != value.toString()) field->setText(value.toString());
  }
}

// A bit rate the file gave with more decimals than the cell shows stays
// whole until it is edited: every key hands the value on as it is typed,
// so an editor that still shows the model's value has nothing to hand on.
void GroupDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
    model->setData(index, spin->value());
  } else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) {
    if (real->value() != AsShown(*real, index.data(Qt::EditRole).toDouble()))
      model->setData(index, real->value());
  } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
    model->setData(index, list->currentIndex());
  } else if (auto* field = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, field->text());
  }
}

}  // namespace plan_window
