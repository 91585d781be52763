// The box that chooses a printer and its settings: a library of its own,
// which only the site plan window links, so that the calculator loads no Qt
// Print Support.
#pragma once

#include "ui/prompts.h"

namespace ui {

// Sets the printer up as the user chooses; false when he cancelled. A file
// to print to passes mayPrintTo before the box takes it.
bool AskPrinterBox(QWidget* owner, QPrinter& printer, const PrintFileCheck& mayPrintTo);

}  // namespace ui
