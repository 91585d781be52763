#include "ui/file_dialog.h"

#include <QFileDialog>

#include "ui/open_box.h"
#include "ui/table_text.h"

namespace ui {

QString AskFileNameBox(const FileDialogCall& call) {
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

}  // namespace ui
