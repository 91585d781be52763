// The box of a message: an icon, a text, a caption and one OK button.
#pragma once

#include <QString>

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
void ShowMessageBox(const MessageBoxCall& call);

}  // namespace ui
