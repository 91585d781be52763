// Every modal box of the program goes through here: an icon, a text, a
// caption and one OK button. Tests answer the box through the hook instead
// of letting it block.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Information for what the user may want to know, a warning for what he
// asked for and did not get, such as a file that was not written.
enum class BoxIcon { kInformation, kWarning };

struct MessageBoxCall {
  QWidget* owner;  // null: a box that belongs to no window
  QString text;
  QString caption;
  BoxIcon icon;
};

// Shows the box and returns when the user has closed it.
void InfoMessageBox(QWidget* owner, const QString& text, const QString& caption);
void WarningMessageBox(QWidget* owner, const QString& text, const QString& caption);

// While a hook is set, it receives each box instead of the user; returns the
// hook it replaces.
using MessageBoxHook = std::function<void(const MessageBoxCall&)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

}  // namespace ui
