#include "ui/file_dialog.h"

#include <QFileDialog>
#include <utility>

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
  QFileDialog box(call.owner, AsWindowTitle(call.caption), call.proposed, call.filter);
  const bool opens = call.use == FileUse::kOpen;
  box.setAcceptMode(opens ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  box.setFileMode(opens ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  box.setDefaultSuffix(call.suffix);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
  return box.selectedFiles().constFirst();
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace ui
