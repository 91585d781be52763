#include "ui/table_text.h"

#include "texts/utf8.h"

namespace ui {

QString FromTableText(std::string_view bytes) {
  const std::string text = TableTextToUtf8(bytes);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString AsWindowTitle(const QString& text) {
  return QString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

std::string ToWindowTextBytes(const QString& text, int maxCount) {
  std::string bytes = text.toStdString();
  if (maxCount > 0 && bytes.size() >= static_cast<std::size_t>(maxCount))
    bytes.resize(static_cast<std::size_t>(maxCount - 1));
  return bytes;
}

}  // namespace ui
