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

void ShowBox(const MessageBoxCall& call) {
  if (Hook()) {
    Hook()(call);
    return;
  }
  QMessageBox box(call.icon == BoxIcon::kWarning ? QMessageBox::Warning : QMessageBox::Information,
                  AsWindowTitle(call.caption), call.text, QMessageBox::Ok, call.owner);
  // The texts come from language files and stand as they are, HTML or not.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void InfoMessageBox(QWidget* owner, const QString& text, const QString& caption) {
  ShowBox({owner, text, caption, BoxIcon::kInformation});
}

void WarningMessageBox(QWidget* owner, const QString& text, const QString& caption) {
  ShowBox({owner, text, caption, BoxIcon::kWarning});
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace ui
