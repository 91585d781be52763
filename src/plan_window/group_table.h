// The camera groups of the recorder being edited, as a table: a row a
// group, a column a value. Each cell's editor keeps its value within
// plan_limits.h and hands every change to the model as it is typed, so
// that the answers follow each key.
//
// A group records pictures of a size, with motion or events for smart
// recording, or at a measured bit rate: the cells that do not apply to the
// group's way are empty and cannot be edited. Events and minutes go
// together: typing one of them sets the other to 0 when it had none, and
// clearing one clears both, and the seconds kept before and after each
// event with them.
#pragma once

#include <QAbstractTableModel>
#include <QSize>
#include <QStyledItemDelegate>
#include <array>
#include <optional>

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
  kPreSecondsColumn,
  kPostSecondsColumn,
  kGroupColumnCount
};

// The heading of each column.
inline constexpr PlanTextId kGroupHeadings[kGroupColumnCount] = {
    PLAN_CAMERAS, PLAN_HOURS,   PLAN_PICTURE,   PLAN_KBPS,      PLAN_MOTION,
    PLAN_EVENTS,  PLAN_MINUTES, PLAN_PRE_EVENT, PLAN_POST_EVENT};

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
  // A group was edited, added or removed; where, for the edit to go on
  // with the keys that follow in the same cell (plan_edits.h).
  void GroupsChanged(int field);

private:
  plan::Group* GroupAt(const QModelIndex& index) const;
  QVariant EditValue(const plan::Group& group, int column) const;
  void SetValue(plan::Group& group, int column, const QVariant& value);

  const PlanTexts& texts_;
  const WindowNumbers& numbers_;
  plan::Recorder* recorder_ = nullptr;
};

// Which of the groups' fields an edit of a cell is, for the edits that go
// on with the next keys: a field of its own for each cell typed into, none
// for the list of pictures nor for groups added or removed.
int GroupCellField(int row, int column);

// Makes the editor of each cell: number fields bounded by the limits, the
// motion in its steps, and the list of the picture sizes. Each column is as
// wide as its editor needs, so that no text of a list nor the largest
// number is cut when the cell is edited.
class GroupDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  GroupDelegate(const GroupTableModel& model, const PlanTexts& texts, const WindowNumbers& numbers,
                QAbstractItemView* view);

  // The editors' sizes are measured again: the texts or the font changed.
  void Remeasure();

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The cell with the focus framed, chosen or not, as the keys move it.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

private:
  const GroupTableModel& model_;
  const PlanTexts& texts_;
  const WindowNumbers& numbers_;
  QAbstractItemView* view_;
  mutable std::array<std::optional<QSize>, kGroupColumnCount> editorSizes_;
};

}  // namespace plan_window
