#include "ui/save_question.h"

#include <QMessageBox>
#include <algorithm>
#include <array>
#include <utility>

#include "ui/table_text.h"

namespace ui {
namespace {

SaveQuestionHook& Hook() {
  static SaveQuestionHook hook;
  return hook;
}

KeptQuestionHook& KeptHook() {
  static KeptQuestionHook hook;
  return hook;
}

// The box's answer: one of its three buttons, the first the default, the
// last also what Escape and the close button choose.
QMessageBox::StandardButton Ask(const SaveQuestionCall& call,
                                const std::array<QMessageBox::StandardButton, 3>& buttons) {
  QMessageBox box(QMessageBox::Question, AsWindowTitle(call.caption), call.text,
                  buttons[0] | buttons[1] | buttons[2], call.owner);
  // The texts come from language files and stand as they are, HTML or not.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(buttons[0]);
  box.setEscapeButton(buttons[2]);
  const int answer = box.exec();
  return std::find(buttons.begin(), buttons.end(), answer) != buttons.end()
             ? static_cast<QMessageBox::StandardButton>(answer)
             : buttons[2];
}

}  // namespace

SaveAnswer AskToSaveChanges(QWidget* owner, const QString& text, const QString& caption) {
  if (Hook()) return Hook()({owner, text, caption});
  switch (
      Ask({owner, text, caption}, {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})) {
    case QMessageBox::Save: return SaveAnswer::kSave;
    case QMessageBox::Discard: return SaveAnswer::kDiscard;
    default: return SaveAnswer::kCancel;
  }
}

SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

KeptAnswer AskToOpenKeptChanges(QWidget* owner, const QString& text, const QString& caption) {
  if (KeptHook()) return KeptHook()({owner, text, caption});
  switch (
      Ask({owner, text, caption}, {QMessageBox::Open, QMessageBox::Discard, QMessageBox::Cancel})) {
    case QMessageBox::Open: return KeptAnswer::kOpen;
    case QMessageBox::Discard: return KeptAnswer::kDiscard;
    default: return KeptAnswer::kLater;
  }
}

KeptQuestionHook SetKeptQuestionHook(KeptQuestionHook hook) {
  return std::exchange(KeptHook(), std::move(hook));
}

}  // namespace ui
