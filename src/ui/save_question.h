// The question before changes are lost: Save, Discard or Cancel. Tests
// answer it through the hook instead of letting the box block.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

enum class SaveAnswer { kSave, kDiscard, kCancel };

struct SaveQuestionCall {
  QWidget* owner;
  QString text;
  QString caption;
};

// Asks with a box and returns the user's answer; Escape and the box's
// close button cancel.
SaveAnswer AskToSaveChanges(QWidget* owner, const QString& text, const QString& caption);

// While a hook is set, it answers each question instead of the user;
// returns the hook it replaces.
using SaveQuestionHook = std::function<SaveAnswer(const SaveQuestionCall&)>;
SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook);

}  // namespace ui
