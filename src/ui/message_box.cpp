#include "ui/message_box.h"

#include <QMessageBox>

#include "ui/table_text.h"

namespace ui {

void ShowMessageBox(const MessageBoxCall& call) {
  QMessageBox box(call.icon == BoxIcon::kWarning ? QMessageBox::Warning : QMessageBox::Information,
                  AsWindowTitle(call.caption), call.text, QMessageBox::Ok, call.owner);
  // The texts come from language files and stand as they are, HTML or not.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace ui
