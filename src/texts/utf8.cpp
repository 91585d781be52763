#include "texts/utf8.h"

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed character at the start of bytes, or 0.
std::size_t CharacterLength(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return 1;

  // Each lead byte pattern, its payload bits, the sequence length and the
  // smallest code point that needs that length (anything below is overlong).
  struct Lead {
    unsigned char mask;
    unsigned char pattern;
    std::size_t length;
    char32_t smallest;
  };
  static constexpr Lead kLeads[] = {
      {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  const Lead* match = nullptr;
  for (const Lead& candidate : kLeads)
    if ((lead & candidate.mask) == candidate.pattern) match = &candidate;
  if (match == nullptr) return 0;

  const std::size_t length = match->length;
  char32_t code = lead & static_cast<unsigned char>(~match->mask);
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!IsContinuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < match->smallest || surrogate || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string_view CutToCharacters(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.size() <= maxBytes) return bytes;
  std::size_t cut = maxBytes;
  if (IsValidUtf8(bytes))
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(bytes[cut])))
      --cut;
  return bytes.substr(0, cut);
}
