#include "platform/text_encoding.h"

#include "platform/unicode.h"

namespace platform {

namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code unit whose two bytes begin at bytes[i].
char32_t UnitAt(std::string_view bytes, std::size_t i, TextEncoding encoding) {
  const auto first = static_cast<unsigned char>(bytes[i]);
  const auto second = static_cast<unsigned char>(bytes[i + 1]);
  return encoding == TextEncoding::kUtf16Be ? char32_t{first} << 8 | second
                                            : char32_t{second} << 8 | first;
}

DecodedText DecodeUtf16(std::string_view units, TextEncoding encoding) {
  DecodedText decoded{std::string(), encoding, units.size() % 2 == 0};
  decoded.text.reserve(units.size());
  const std::size_t end = units.size() - units.size() % 2;
  for (std::size_t i = 0; i < end; i += 2) {
    char32_t code = UnitAt(units, i, encoding);
    if (IsHighSurrogate(code) && i + 2 < end && IsLowSurrogate(UnitAt(units, i + 2, encoding))) {
      code = 0x10000 + ((code - 0xD800) << 10) + (UnitAt(units, i + 2, encoding) - 0xDC00);
      i += 2;
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      code = kReplacement;
      decoded.exact = false;
    }
    AppendUtf8(decoded.text, code);
  }
  if (end < units.size()) AppendUtf8(decoded.text, kReplacement);
  return decoded;
}

void AppendUnit(std::string& bytes, char32_t unit, TextEncoding encoding) {
  const auto high = static_cast<char>(unit >> 8);
  const auto low = static_cast<char>(unit & 0xFF);
  bytes += encoding == TextEncoding::kUtf16Be ? high : low;
  bytes += encoding == TextEncoding::kUtf16Be ? low : high;
}

}  // namespace

DecodedText DecodeText(std::string bytes) {
  if (bytes.starts_with(kUtf16LeMark))
    return DecodeUtf16(std::string_view(bytes).substr(kUtf16LeMark.size()), TextEncoding::kUtf16Le);
  if (bytes.starts_with(kUtf16BeMark))
    return DecodeUtf16(std::string_view(bytes).substr(kUtf16BeMark.size()), TextEncoding::kUtf16Be);
  return {std::move(bytes), TextEncoding::kEightBit, true};
}

std::optional<std::string> EncodeText(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kEightBit) return std::string(text);
  std::string bytes(encoding == TextEncoding::kUtf16Be ? kUtf16BeMark : kUtf16LeMark);
  bytes.reserve(bytes.size() + 2 * text.size());
  while (!text.empty()) {
    const Utf8Character character = DecodeUtf8Character(text);
    if (character.length == 0) return std::nullopt;
    if (character.code < 0x10000) {
      AppendUnit(bytes, character.code, encoding);
    } else {
      const char32_t offset = character.code - 0x10000;
      AppendUnit(bytes, 0xD800 + (offset >> 10), encoding);
      AppendUnit(bytes, 0xDC00 + (offset & 0x3FF), encoding);
    }
    text.remove_prefix(character.length);
  }
  return bytes;
}

}  // namespace platform
