// The one place where the 8-bit texts of the table and of the language files
// become Qt strings: valid UTF-8 is read as UTF-8, anything else as
// Windows-1252, so files from an old editor and from a new one both show.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

QString FromTableText(std::string_view bytes);

// The way back, for a control's text: its UTF-8 bytes, cut to maxCount - 1
// as a Windows read into a buffer of maxCount characters is; maxCount 0
// reads it whole.
std::string ToWindowTextBytes(const QString& text, int maxCount);

}  // namespace ui
