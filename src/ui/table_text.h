// Where the 8-bit texts of the table and of the language files become Qt
// strings, by the core's one rule for their encoding (TableTextToUtf8).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

QString FromTableText(std::string_view bytes);

// A window title that shows text as it stands: Qt reads "[*]" in a title as
// the place of its "modified" mark, and "[*][*]" as "[*]".
QString AsWindowTitle(const QString& text);

// The way back, for a control's text: its UTF-8 bytes, cut to maxCount - 1
// as a Windows read into a buffer of maxCount characters is; maxCount 0
// reads it whole.
std::string ToWindowTextBytes(const QString& text, int maxCount);

}  // namespace ui
