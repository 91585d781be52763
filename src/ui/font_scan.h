// Qt's first look at the system's fonts, begun early. Where fontconfig
// lists the fonts, its scan of them is a third of the window's start: it
// runs on a thread of its own while Qt starts and connects to the display,
// and the first font look-up of a dialog waits for it to end.
#pragma once

namespace ui {

// Begins the scan; once, before the application object exists.
void BeginFontScan();
// Waits for the scan to end; returns at once where none runs.
void FinishFontScan();

}  // namespace ui
