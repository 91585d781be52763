#include "ui/path_text.h"

#include <string>

#include "platform/unicode.h"

namespace ui {
namespace {

constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char16_t kReplacement = 0xFFFD;

bool IsEscape(QChar c) { return c.unicode() >= kFirstEscape && c.unicode() <= kLastEscape; }

}  // namespace

QString PathText(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  while (!bytes.empty()) {
    const platform::Utf8Character character = platform::DecodeUtf8Character(bytes);
    if (character.length == 0) {
      text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes.front())));
      bytes.remove_prefix(1);
      continue;
    }
    const char32_t code = character.code;
    text += QString::fromUcs4(&code, 1);
    bytes.remove_prefix(character.length);
  }
  return text;
}

std::filesystem::path PathOfText(const QString& text) {
  std::string bytes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (IsEscape(c)) {
      bytes += static_cast<char>(c.unicode() - 0xDC00);
    } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      platform::AppendUtf8(bytes, QChar::surrogateToUcs4(c, text[i + 1]));
      ++i;
    } else {
      platform::AppendUtf8(bytes, c.isSurrogate() ? kReplacement : c.unicode());
    }
  }
  return bytes;
}

QString ShownPath(const QString& text) {
  QString shown = text;
  for (QChar& c : shown)
    if (IsEscape(c)) c = QChar(kReplacement);
  return shown;
}

}  // namespace ui
