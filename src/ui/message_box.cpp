#include "ui/message_box.h"

#include <QMessageBox>
#include <utility>

#include "ui/table_text.h"

namespace ui {
namespace {

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

}  // namespace

void InfoMessageBox(QWidget* owner, const QString& text, const QString& caption) {
  if (Hook()) {
    Hook()({owner, text, caption});
    return;
  }
  QMessageBox box(QMessageBox::Information, AsWindowTitle(caption), text, QMessageBox::Ok, owner);
  // The texts come from language files and stand as they are, HTML or not.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace ui
