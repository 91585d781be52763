/*
 * Puts the question to the hook when one is set, else to a modal Qt box whose pressed button
 * becomes the SaveAnswer.
 */
#include "ui/save_question.h"

#include <QMessageBox>
#include <utility>

#include "ui/table_text.h"

namespace ui {
namespace {

SaveQuestionHook& Hook() {
  static SaveQuestionHook hook;
  return hook;
}

}  // namespace

SaveAnswer AskToSaveChanges(QWidget* owner, const QString& text, const QString& caption) {
  if (Hook()) return Hook()({owner, text, caption});
  QMessageBox box(QMessageBox::Question, AsWindowTitle(caption), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
  // The texts come from language files and stand as they are, HTML or not.
  box.setTextFormat(Qt::PlainText);
  // Enter saves unless another button has the focus.
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::kSave;
    case QMessageBox::Discard: return SaveAnswer::kDiscard;
    // Whatever is neither Save nor Discard counts as cancel, so the box yields kDiscard only when
    // Discard was pressed.
    default: return SaveAnswer::kCancel;
  }
}

// An empty hook makes later questions use the box again.
SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace ui
