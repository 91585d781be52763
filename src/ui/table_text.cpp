#include "ui/table_text.h"

#include <array>

#include "texts/utf8.h"

namespace ui {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes it
// leaves undefined keep their C1 code points, as Windows maps them.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromCp1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text.append(byte >= 0x80 && byte < 0xA0 ? QChar(kCp1252High[byte - 0x80u])
                                            : QChar(char16_t{byte}));
  }
  return text;
}

}  // namespace

QString FromTableText(std::string_view bytes) {
  if (IsValidUtf8(bytes))
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return FromCp1252(bytes);
}

std::string ToWindowTextBytes(const QString& text, int maxCount) {
  std::string bytes = text.toStdString();
  if (maxCount > 0 && bytes.size() >= static_cast<std::size_t>(maxCount))
    bytes.resize(static_cast<std::size_t>(maxCount - 1));
  return bytes;
}

}  // namespace ui
