// The questions about a plan's unsaved changes: before they are lost, Save,
// Discard or Cancel; and of changes that were kept when the program ended
// without a question, Open, Discard or Cancel. Tests answer them through
// the hooks instead of letting the boxes block.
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

// Open the changes kept, discard them, or decide later (Cancel).
enum class KeptAnswer { kOpen, kDiscard, kLater };

// Asks with a box; Escape and the box's close button leave it for later.
KeptAnswer AskToOpenKeptChanges(QWidget* owner, const QString& text, const QString& caption);

using KeptQuestionHook = std::function<KeptAnswer(const SaveQuestionCall&)>;
KeptQuestionHook SetKeptQuestionHook(KeptQuestionHook hook);

}  // namespace ui
