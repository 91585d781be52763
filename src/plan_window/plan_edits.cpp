#include "plan_window/plan_edits.h"

#include <utility>

namespace plan_window {
namespace {

enum EditId : int { kPlanNameId = 1, kRecorderId };

bool SamePlace(const EditPlace& a, const EditPlace& b) {
  return a.field != kOwnEdit && a.field == b.field && a.focus == b.focus;
}

}  // namespace

PlanNameEdit::PlanNameEdit(PlanEditing& plan, std::string before, std::string after,
                           EditPlace place)
    : plan_(plan), before_(std::move(before)), after_(std::move(after)), place_(place) {}

void PlanNameEdit::undo() { plan_.PutPlanName(before_); }

// Pushed, the edit is already done.
void PlanNameEdit::redo() {
  if (!std::exchange(done_, false)) plan_.PutPlanName(after_);
}

int PlanNameEdit::id() const { return kPlanNameId; }

bool PlanNameEdit::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const PlanNameEdit*>(other);
  if (!SamePlace(place_, next->place_)) return false;
  after_ = next->after_;
  return true;
}

RecorderEdit::RecorderEdit(PlanEditing& plan, std::size_t index, plan::Recorder before,
                           plan::Recorder after, EditPlace place)
    : plan_(plan),
      index_(index),
      before_(std::move(before)),
      after_(std::move(after)),
      place_(place) {}

void RecorderEdit::undo() { plan_.PutRecorder(index_, before_); }

void RecorderEdit::redo() {
  if (!std::exchange(done_, false)) plan_.PutRecorder(index_, after_);
}

int RecorderEdit::id() const { return kRecorderId; }

bool RecorderEdit::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const RecorderEdit*>(other);
  if (next->index_ != index_ || !SamePlace(place_, next->place_)) return false;
  after_ = next->after_;
  return true;
}

RecorderInsert::RecorderInsert(PlanEditing& plan, std::size_t index, plan::Recorder recorder,
                               std::size_t colour)
    : plan_(plan), index_(index), recorder_(std::move(recorder)), colour_(colour) {}

void RecorderInsert::undo() { plan_.EraseRecorder(index_); }

void RecorderInsert::redo() { plan_.InsertRecorder(index_, recorder_, colour_); }

RecorderRemove::RecorderRemove(PlanEditing& plan, std::size_t index, plan::Recorder recorder)
    : plan_(plan), index_(index), recorder_(std::move(recorder)) {}

void RecorderRemove::undo() { plan_.InsertRecorder(index_, recorder_, colour_); }

void RecorderRemove::redo() { colour_ = plan_.EraseRecorder(index_); }

RecorderMove::RecorderMove(PlanEditing& plan, std::size_t from, std::size_t to,
                           plan::Recorder recorder)
    : plan_(plan), from_(from), to_(to), recorder_(std::move(recorder)) {}

void RecorderMove::undo() { Move(to_, from_); }

void RecorderMove::redo() { Move(from_, to_); }

void RecorderMove::Move(std::size_t from, std::size_t to) {
  const std::size_t colour = plan_.EraseRecorder(from);
  plan_.InsertRecorder(to, recorder_, colour);
}

}  // namespace plan_window
