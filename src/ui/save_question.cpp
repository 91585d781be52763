#include "ui/save_question.h"

#include <QMessageBox>
#include <algorithm>
#include <array>

#include "ui/table_text.h"

namespace ui {
namespace {

// The box's answer: one of its three buttons, the first the default, the
// last also what Escape and the close button choose.
QMessageBox::StandardButton Ask(const QuestionCall& call,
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

SaveAnswer AskToSaveChangesBox(const QuestionCall& call) {
  switch (Ask(call, {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})) {
    case QMessageBox::Save: return SaveAnswer::kSave;
    case QMessageBox::Discard: return SaveAnswer::kDiscard;
    default: return SaveAnswer::kCancel;
  }
}

KeptAnswer AskToOpenKeptChangesBox(const QuestionCall& call) {
  switch (Ask(call, {QMessageBox::Open, QMessageBox::Discard, QMessageBox::Cancel})) {
    case QMessageBox::Open: return KeptAnswer::kOpen;
    case QMessageBox::Discard: return KeptAnswer::kDiscard;
    default: return KeptAnswer::kLater;
  }
}

}  // namespace ui
