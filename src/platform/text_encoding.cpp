#include "platform/text_encoding.h"

#include "platform/unicode.h"

namespace platform {

namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUnit(std::string& bytes, char32_t unit, TextEncoding encoding) {
  const auto high = static_cast<char>(unit >> 8);
  const auto low = static_cast<char>(unit & 0xFF);
  bytes += encoding == TextEncoding::kUtf16Be ? high : low;
  bytes += encoding == TextEncoding::kUtf16Be ? low : high;
}

}  // namespace

DecodedText DecodeText(std::string bytes) {
  const TextEncoding encoding = EncodingOf(bytes);
  if (encoding == TextEncoding::kEightBit) return {std::move(bytes), encoding, true};
  const std::string_view units = std::string_view(bytes).substr(MarkBytes(encoding));
  Utf16Decoder decoder(encoding);
  std::string text;
  text.reserve(units.size());
  decoder.Decode(units, text);
  decoder.Finish(text);
  return {std::move(text), encoding, decoder.exact()};
}

TextEncoding EncodingOf(std::string_view firstBytes) {
  if (firstBytes.starts_with(kUtf16LeMark)) return TextEncoding::kUtf16Le;
  if (firstBytes.starts_with(kUtf16BeMark)) return TextEncoding::kUtf16Be;
  return TextEncoding::kEightBit;
}

std::size_t MarkBytes(TextEncoding encoding) {
  return encoding == TextEncoding::kEightBit ? 0 : kUtf16LeMark.size();
}

Utf16Decoder::Utf16Decoder(TextEncoding byteOrder) : byteOrder_(byteOrder) {}

void Utf16Decoder::Decode(std::string_view bytes, std::string& text) {
  if (bytes.empty()) return;
  if (oddByte_) {
    const char unit[2] = {*oddByte_, bytes.front()};
    oddByte_.reset();
    bytes.remove_prefix(1);
    Append(Unit(unit), text);
  }
  const std::size_t end = bytes.size() - bytes.size() % 2;
  for (std::size_t i = 0; i < end; i += 2) Append(Unit(bytes.data() + i), text);
  if (end < bytes.size()) oddByte_ = bytes.back();
}

void Utf16Decoder::Finish(std::string& text) {
  if (highSurrogate_) AppendReplacement(text);
  if (oddByte_) AppendReplacement(text);
  highSurrogate_.reset();
  oddByte_.reset();
}

char32_t Utf16Decoder::Unit(const char* bytes) const {
  const auto first = static_cast<unsigned char>(bytes[0]);
  const auto second = static_cast<unsigned char>(bytes[1]);
  return byteOrder_ == TextEncoding::kUtf16Be ? char32_t{first} << 8 | second
                                              : char32_t{second} << 8 | first;
}

void Utf16Decoder::Append(char32_t unit, std::string& text) {
  if (highSurrogate_) {
    const char32_t high = *highSurrogate_;
    highSurrogate_.reset();
    if (IsLowSurrogate(unit)) {
      AppendUtf8(text, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
    AppendReplacement(text);
  }
  if (IsHighSurrogate(unit))
    highSurrogate_ = unit;
  else if (IsLowSurrogate(unit))
    AppendReplacement(text);
  else
    AppendUtf8(text, unit);
}

void Utf16Decoder::AppendReplacement(std::string& text) {
  AppendUtf8(text, kReplacement);
  exact_ = false;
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
