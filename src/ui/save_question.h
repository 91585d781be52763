// The boxes that ask about a plan's unsaved changes: before they are lost,
// Save, Discard or Cancel; and of changes that were kept when the program
// ended without a question, Open, Discard or Cancel.
#pragma once

#include <QString>

class QWidget;

namespace ui {

struct QuestionCall {
  QWidget* owner;
  QString text;
  QString caption;
};

enum class SaveAnswer { kSave, kDiscard, kCancel };

// Asks with a box and returns the user's answer; Escape and the box's
// close button cancel.
SaveAnswer AskToSaveChangesBox(const QuestionCall& call);

// Open the changes kept, discard them, or decide later (Cancel).
enum class KeptAnswer { kOpen, kDiscard, kLater };

// Asks with a box; Escape and the box's close button leave it for later.
KeptAnswer AskToOpenKeptChangesBox(const QuestionCall& call);

}  // namespace ui
