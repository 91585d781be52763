// The box that chooses a printer and its settings. Tests answer it through
// the hook, which may point the printer at a PDF file, so that no test
// opens the system's box or prints on paper.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace ui {

// Sets the printer up as the user chooses; false when he cancelled.
bool AskPrinter(QWidget* owner, QPrinter& printer);

// While a hook is set, it answers each box instead of the user; returns
// the hook it replaces.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

}  // namespace ui
