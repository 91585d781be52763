#include "ui/message_box.h"

#include <QMessageBox>
#include <utility>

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
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, owner);
  box.exec();
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace ui
