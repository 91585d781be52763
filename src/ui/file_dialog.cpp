#include "ui/file_dialog.h"

#include <QFileDialog>
#include <utility>

#include "ui/open_box.h"
#include "ui/table_text.h"

namespace ui {
namespace {

FileDialogHook& Hook() {
  static FileDialogHook hook;
  return hook;
}

}  // namespace

QString AskFileName(const FileDialogCall& call) {
  if (Hook()) return Hook()(call);
  if (call.use == FileUse::kOpen) {
    OpenBox box(call.owner, call.caption, call.proposed, call.filter, call.suffix);
    return box.exec() == QDialog::Accepted ? box.file() : QString();
  }
  QFileDialog box(call.owner, AsWindowTitle(call.caption), call.proposed, call.filter);
  box.setAcceptMode(QFileDialog::AcceptSave);
  box.setFileMode(QFileDialog::AnyFile);
  box.setDefaultSuffix(call.suffix);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
  return box.selectedFiles().constFirst();
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace ui
