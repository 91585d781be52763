#include "texts/utf8.h"

#include <array>

#include "platform/unicode.h"
#include "texts/text_table.h"

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes it
// leaves undefined keep their C1 code points, as Windows maps them.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Cp1252CodePoint(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80u] : char16_t{byte};
}

// The bytes a character starting with this lead byte spans, 0 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The language load keeps a text's first bytes up to the table's limit,
// which may end inside a UTF-8 character: a text of that length loses the
// part of a character it ends with. A shorter text was not cut, and its
// last byte may well be a Windows-1252 letter such as "ß".
std::string_view WithoutCutCharacter(std::string_view bytes) {
  constexpr std::size_t kLongestText = sizeof(TextEntry{}.text) - 1;
  if (bytes.size() != kLongestText) return bytes;
  std::size_t lead = bytes.size();
  while (lead > 0 && bytes.size() - lead < 3 &&
         IsContinuation(static_cast<unsigned char>(bytes[lead - 1])))
    --lead;
  if (lead == 0) return bytes;
  --lead;
  const std::size_t tail = bytes.size() - lead;
  return tail < SequenceLength(static_cast<unsigned char>(bytes[lead])) ? bytes.substr(0, lead)
                                                                        : bytes;
}

}  // namespace

std::size_t Utf8Characters(std::string_view utf8) {
  std::size_t characters = 0;
  for (const char c : utf8)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++characters;
  return characters;
}

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = platform::DecodeUtf8Character(bytes).length;
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string_view CutToCharacters(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.size() <= maxBytes) return bytes;
  std::size_t cut = maxBytes;
  if (IsValidUtf8(bytes))
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(bytes[cut]))) --cut;
  return bytes.substr(0, cut);
}

std::string TableTextToUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  if (const std::string_view whole = WithoutCutCharacter(bytes);
      whole.size() < bytes.size() && IsValidUtf8(whole))
    return std::string(whole);
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes)
    platform::AppendUtf8(text, Cp1252CodePoint(static_cast<unsigned char>(c)));
  return text;
}
