// The camera groups of the recorder being edited, as a table: a row a
// group, a column a value. Each cell's editor keeps its value within
// plan_limits.h and hands every change to the model as it is typed, so
// that the answers follow each key.
//
// A group records pictures of a size, with motion or events for smart
// recording, or at a measured bit rate: the cells that do not apply to the
// group's way are empty and cannot be edited. Events and minutes go
// together: typing one of them sets the other to 0 when it had none, and
// clearing one clears both.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "plan/plan.h"
#include "plan_window/window_numbers.h"
#include "texts/plan_texts.h"

namespace plan_window {

enum GroupColumn : int {
  kCamerasColumn,
  kHoursColumn,
  kPictureColumn,
  kKbpsColumn,
  kMotionColumn,
  kEventsColumn,
  kMinutesColumn,
  kGroupColumnCount
};

// The heading of each column.
inline constexpr PlanTextId kGroupHeadings[kGroupColumnCount] = {
    PLAN_CAMERAS, PLAN_HOURS, PLAN_PICTURE, PLAN_KBPS, PLAN_MOTION, PLAN_EVENTS, PLAN_MINUTES};

// The group that Add group adds: one camera all day at the first picture
// size.
plan::Group NewGroup();

// A cell's text as the table shows it, and the printed report too.
QString GroupCell(const plan::Group& group, int column, const PlanTexts& texts,
                  const WindowNumbers& numbers);

class GroupTableModel : public QAbstractTableModel {
  Q_OBJECT

public:
  GroupTableModel(const PlanTexts& texts, const WindowNumbers& numbers, QObject* parent);

  // The recorder whose groups the table shows, or none; the caller keeps it
  // alive while it is shown.
  void SetRecorder(plan::Recorder* recorder);
  // The headings, texts and numbers follow the language.
  void TextsChanged();

  void AddGroup();
  void RemoveGroup(int row);

  // The most cameras a group of the recorder's model may have.
  int MostCameras() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
  // A group was edited, added or removed.
  void GroupsChanged();

private:
  plan::Group* GroupAt(const QModelIndex& index) const;
  QVariant EditValue(const plan::Group& group, int column) const;
  void SetValue(plan::Group& group, int column, const QVariant& value);

  const PlanTexts& texts_;
  const WindowNumbers& numbers_;
  plan::Recorder* recorder_ = nullptr;
};

// Makes the editor of each cell: number fields bounded by the limits, lists
// of the picture sizes and motion steps.
class GroupDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  GroupDelegate(const GroupTableModel& model, const PlanTexts& texts, const WindowNumbers& numbers,
                QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

private:
  const GroupTableModel& model_;
  const PlanTexts& texts_;
  const WindowNumbers& numbers_;
};

}  // namespace plan_window
