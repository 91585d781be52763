// The plan's edits as the window makes them and its undo stack does and
// undoes them (plan_edits.h): the plan's name, the chosen recorder's
// fields, and the recorders added, duplicated, removed and moved, each of
// which tells the list, the answers and the colours what changed and shows
// the recorder it changed.
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "plan/plan_limits.h"
#include "plan_window/answers_model.h"
#include "plan_window/name_field.h"
#include "plan_window/plan_text.h"
#include "plan_window/plan_window.h"
#include "plan_window/recorder_editor.h"
#include "plan_window/recorder_list.h"

namespace plan_window {
namespace {

// The plan's name is a field of its own, apart from the recorders'.
constexpr int kPlanNameField = 0;

// The name of a duplicate, as long as a name may be.
std::string CopyName(const std::string& name, const PlanTexts& texts) {
  QString copy = PlanText(texts, PLAN_COPY_NAME).arg(QString::fromStdString(name));
  copy.truncate(static_cast<qsizetype>(plan::kMostNameCharacters));
  if (!copy.isEmpty() && copy.back().isHighSurrogate()) copy.chop(1);
  return copy.toStdString();
}

}  // namespace

void PlanWindow::AddRecorder() {
  edits_.push(new RecorderInsert(*this, plan_.recorders.size(), NewRecorder(), colours_.Free()));
}

// A second recorder like the chosen one, just after it.
void PlanWindow::DuplicateRecorder() {
  const int row = CurrentRow();
  if (row < 0) return;
  plan::Recorder copy = plan_.recorders[static_cast<std::size_t>(row)];
  copy.name = CopyName(copy.name, texts_);
  edits_.push(new RecorderInsert(*this, static_cast<std::size_t>(row) + 1, std::move(copy),
                                 colours_.Free()));
}

// A plan keeps one recorder at least, as its file must.
void PlanWindow::RemoveRecorder() {
  const int row = CurrentRow();
  if (plan_.recorders.size() <= 1 || row < 0) return;
  const auto index = static_cast<std::size_t>(row);
  edits_.push(new RecorderRemove(*this, index, plan_.recorders[index]));
}

void PlanWindow::MoveRecorder(int by) {
  const int row = CurrentRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= static_cast<int>(plan_.recorders.size())) return;
  edits_.push(new RecorderMove(*this, static_cast<std::size_t>(row), static_cast<std::size_t>(to),
                               plan_.recorders[static_cast<std::size_t>(row)]));
}

void PlanWindow::EnableRecorderButtons() {
  const int row = CurrentRow();
  const int last = static_cast<int>(plan_.recorders.size()) - 1;
  removeRecorder_->setEnabled(last > 0);
  duplicateRecorder_->setEnabled(row >= 0);
  moveUp_->setEnabled(row > 0);
  moveDown_->setEnabled(row >= 0 && row < last);
}

void PlanWindow::PlanNameEdited(const std::string& name) {
  std::string before = std::exchange(plan_.name, name);
  UpdateTitle();
  edits_.push(new PlanNameEdit(*this, std::move(before), name, {kPlanNameField, focusMoves_}));
}

// The field has changed the recorder already: the edit holds it as it was
// and as it is.
void PlanWindow::RecorderEdited(int field) {
  const auto index = static_cast<std::size_t>(CurrentRow());
  answersModel_->Changed(index);
  ShowAnswers();
  edits_.push(new RecorderEdit(*this, index, std::exchange(shown_, plan_.recorders[index]),
                               plan_.recorders[index], {field, focusMoves_}));
}

void PlanWindow::PutPlanName(const std::string& name) {
  plan_.name = name;
  name_->ShowName(name);
  UpdateTitle();
}

void PlanWindow::PutRecorder(std::size_t index, const plan::Recorder& recorder) {
  plan_.recorders[index] = recorder;
  recorderList_->NameChanged(static_cast<int>(index));
  answersModel_->Changed(index);
  ShowRecorder(index);
  ShowAnswers();
}

// The editor points into the list, which is about to change.
void PlanWindow::InsertRecorder(std::size_t index, const plan::Recorder& recorder,
                                std::size_t colour) {
  editor_->SetRecorder(nullptr);
  plan_.recorders.insert(plan_.recorders.begin() + static_cast<std::ptrdiff_t>(index), recorder);
  colours_.Insert(index, colour);
  recorderList_->Inserted(static_cast<int>(index));
  answersModel_->Inserted(index);
  ShowRecorder(index);
  ShowAnswers();
}

std::size_t PlanWindow::EraseRecorder(std::size_t index) {
  editor_->SetRecorder(nullptr);
  plan_.recorders.erase(plan_.recorders.begin() + static_cast<std::ptrdiff_t>(index));
  const std::size_t colour = colours_.Remove(index);
  recorderList_->Removed(static_cast<int>(index));
  answersModel_->Removed(index);
  ShowRecorder(std::min(index, plan_.recorders.size() - 1));
  ShowAnswers();
  return colour;
}

void PlanWindow::ShowRecorder(std::size_t index) {
  const QModelIndex row = recorderList_->index(static_cast<int>(index));
  recorders_->setCurrentIndex(row);
  recorders_->scrollTo(row);
  ChooseRecorder(static_cast<int>(index));
}

}  // namespace plan_window
