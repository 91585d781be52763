// The edits of a plan as the window's undo stack keeps them, each undone
// and done again as a whole: the plan's name, one recorder's fields and
// groups, and a recorder added, duplicated, removed or moved.
//
// A field changes the plan as it is typed into (plan_window.h), so the
// edit of a field or a recorder comes onto the stack already done: it
// holds the recorder before and after, and doing it again puts back the
// one after. Keys typed into the same field, until the focus leaves it,
// make one edit; a list's choice or a box ticked is an edit of its own.
#pragma once

#include <QUndoCommand>
#include <cstddef>
#include <string>

#include "plan/plan.h"

namespace plan_window {

// What the edits do to the window's plan, and show.
class PlanEditing {
public:
  virtual void PutPlanName(const std::string& name) = 0;
  virtual void PutRecorder(std::size_t index, const plan::Recorder& recorder) = 0;
  // Puts the recorder at index with its colour, an index into
  // kRecorderColours; takes the one at index away, giving its colour.
  virtual void InsertRecorder(std::size_t index, const plan::Recorder& recorder,
                              std::size_t colour) = 0;
  virtual std::size_t EraseRecorder(std::size_t index) = 0;

protected:
  PlanEditing() = default;
  PlanEditing(const PlanEditing&) = default;
  PlanEditing& operator=(const PlanEditing&) = default;
  ~PlanEditing() = default;
};

// Which keys go on as one edit: the same field, the same stretch of focus.
struct EditPlace {
  int field;  // kOwnEdit for an edit that goes on with none
  int focus;  // counts the times the focus moved in the window
};
inline constexpr int kOwnEdit = -1;

class PlanNameEdit : public QUndoCommand {
public:
  PlanNameEdit(PlanEditing& plan, std::string before, std::string after, EditPlace place);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

private:
  PlanEditing& plan_;
  std::string before_;
  std::string after_;
  EditPlace place_;
  bool done_ = true;
};

class RecorderEdit : public QUndoCommand {
public:
  RecorderEdit(PlanEditing& plan, std::size_t index, plan::Recorder before, plan::Recorder after,
               EditPlace place);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

private:
  PlanEditing& plan_;
  std::size_t index_;
  plan::Recorder before_;
  plan::Recorder after_;
  EditPlace place_;
  bool done_ = true;
};

// A recorder put into the list: added, or a duplicate.
class RecorderInsert : public QUndoCommand {
public:
  RecorderInsert(PlanEditing& plan, std::size_t index, plan::Recorder recorder, std::size_t colour);

  void undo() override;
  void redo() override;

private:
  PlanEditing& plan_;
  std::size_t index_;
  plan::Recorder recorder_;
  std::size_t colour_;
};

class RecorderRemove : public QUndoCommand {
public:
  RecorderRemove(PlanEditing& plan, std::size_t index, plan::Recorder recorder);

  void undo() override;
  void redo() override;

private:
  PlanEditing& plan_;
  std::size_t index_;
  plan::Recorder recorder_;
  std::size_t colour_ = 0;
};

// A recorder moved from one place of the list to another, its colour
// with it.
class RecorderMove : public QUndoCommand {
public:
  RecorderMove(PlanEditing& plan, std::size_t from, std::size_t to, plan::Recorder recorder);

  void undo() override;
  void redo() override;

private:
  void Move(std::size_t from, std::size_t to);

  PlanEditing& plan_;
  std::size_t from_;
  std::size_t to_;
  plan::Recorder recorder_;
};

}  // namespace plan_window
