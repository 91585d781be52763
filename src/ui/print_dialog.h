// The box that chooses a printer and its settings, and the print preview: a
// library of its own,
// which only the site plan window links, so that the calculator loads no Qt
// Print Support.
#pragma once

#include "ui/prompts.h"

namespace ui {

// Sets the printer up as the user chooses; false when he cancelled. A file
// to print to passes mayPrintTo before the box takes it.
bool AskPrinterBox(QWidget* owner, QPrinter& printer, const PrintFileCheck& mayPrintTo);

// Qt's print preview of the pages; true when the user pressed its Print,
// which goes on as the window's own Print, through the printer's box above,
// rather than Qt's, which would open the file it prints to itself.
bool ShowPrintPreviewBox(QWidget* owner, QPrinter& printer, const PagePainter& paint);

}  // namespace ui
