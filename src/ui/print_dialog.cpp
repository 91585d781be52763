#include "ui/print_dialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace ui {
namespace {

// When Print is pressed, Qt's box opens the file it is to print to, to see
// that it may be written: a FIFO there would hold the box, and the windows
// under it, until somebody read the pipe. The box's own look at the file
// comes only once the file has passed ours. Were the box ever made
// otherwise, it would keep its own way.
void CheckFileFirst(QPrintDialog& box, const PrintFileCheck& mayPrintTo) {
  auto* buttons = box.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  auto* file = box.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (buttons == nullptr || file == nullptr ||
      !QObject::disconnect(buttons, SIGNAL(accepted()), &box, SLOT(_q_checkFields())))
    return;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, [&box, file, mayPrintTo] {
    if (!file->isEnabled() || mayPrintTo(file->text()))
      QMetaObject::invokeMethod(&box, "_q_checkFields");
  });
}

// The preview's Print would open Qt's own print box, which opens the file it
// prints to itself: the action that the preview's private slot takes is
// given ours instead, which ends the preview for the window's Print. Were
// the preview ever made otherwise, it would keep its own way.
void PrintThroughTheWindow(QPrintPreviewDialog& preview, bool& print) {
  for (QAction* action : preview.findChildren<QAction*>()) {
    if (!QObject::disconnect(action, SIGNAL(triggered(bool)), &preview, SLOT(_q_print()))) continue;
    QObject::connect(action, &QAction::triggered, &preview, [&preview, &print] {
      print = true;
      preview.accept();
    });
  }
}

}  // namespace

bool ShowPrintPreviewBox(QWidget* owner, QPrinter& printer, const PagePainter& paint) {
  QPrintPreviewDialog preview(&printer, owner);
  preview.setObjectName(QStringLiteral("printPreview"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* pages) { paint(*pages); });
  bool print = false;
  PrintThroughTheWindow(preview, print);
  preview.exec();
  return print;
}

bool AskPrinterBox(QWidget* owner, QPrinter& printer, const PrintFileCheck& mayPrintTo) {
  QPrintDialog box(&printer, owner);
  CheckFileFirst(box, mayPrintTo);
  return box.exec() == QDialog::Accepted;
}

}  // namespace ui
