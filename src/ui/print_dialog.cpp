/*
 * Has the hook, or without one Qt's modal print dialog, set up the caller's own printer object.
 */
#include "ui/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace ui {
namespace {

PrintDialogHook& Hook() {
  static PrintDialogHook hook;
  return hook;
}

}  // namespace

bool AskPrinter(QWidget* owner, QPrinter& printer) {
  if (Hook()) return Hook()(printer);
  QPrintDialog box(&printer, owner);
  return box.exec() == QDialog::Accepted;
}

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) {
  // Handing back the old hook lets a caller restore it afterwards.
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace ui
