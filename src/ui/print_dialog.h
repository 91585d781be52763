// The box that chooses a printer and its settings. Tests answer it through
// the hook, which may point the printer at a PDF file, so that no test
// opens the system's box or prints on paper unless it means to.
#pragma once

#include <functional>

class QPrinter;
class QString;
class QWidget;

namespace ui {

// Whether the printout may go to the file, the user's typing; false keeps
// the box open, once the user has been told why.
using PrintFileCheck = std::function<bool(const QString& file)>;

// Sets the printer up as the user chooses; false when he cancelled. A file
// to print to passes mayPrintTo before the box takes it.
bool AskPrinter(QWidget* owner, QPrinter& printer, const PrintFileCheck& mayPrintTo);

// While a hook is set, it answers each box instead of the user; returns
// the hook it replaces.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

}  // namespace ui
