// The drop-down list operations the dialog relies on. Items keep the exact
// bytes they were added with, so that the calculation compares the table's
// own bytes, not a round trip through another encoding.
#pragma once

#include <string>
#include <string_view>

class QComboBox;

namespace ui {

// Appends an item (the lists are never sorted).
void AddString(QComboBox* list, std::string_view bytes);

// The bytes of the item at index; empty for -1 or any index out of range.
std::string ItemBytes(const QComboBox* list, int index);

// Selects the first item whose text begins with prefix, letter case ignored,
// searching from the second item to the last and then the first, as a
// search from index 0 does on Windows. Without a match the selection stays.
// Returns the index selected, or -1.
int SelectString(QComboBox* list, std::string_view prefix);

}  // namespace ui
