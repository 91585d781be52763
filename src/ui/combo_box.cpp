/*
 * Each item holds one string twice: decoded text for display and prefix search, and the raw bytes
 * as item data for reading back.
 */
#include "ui/combo_box.h"

#include <QByteArray>
#include <QComboBox>

#include "ui/table_text.h"

namespace ui {

void AddString(QComboBox* list, std::string_view bytes) {
  list->addItem(FromTableText(bytes),
                QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ItemBytes(const QComboBox* list, int index) {
  if (index < 0 || index >= list->count()) return {};
  return list->itemData(index).toByteArray().toStdString();
}

int SelectString(QComboBox* list, std::string_view prefix) {
  const QString wanted = FromTableText(prefix);
  const int count = list->count();
  for (int step = 1; step <= count; ++step) {
    // With 3 items the order is 1, 2, 0; an empty list skips the loop, so the remainder never
    // divides by zero.
    const int index = step % count;
    if (list->itemText(index).startsWith(wanted, Qt::CaseInsensitive)) {
      list->setCurrentIndex(index);
      return index;
    }
  }
  return -1;
}

}  // namespace ui
