#include "platform/unicode.h"

namespace platform {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Character DecodeUtf8Character(std::string_view bytes) {
  constexpr Utf8Character kNone{0, 0};
  if (bytes.empty()) return kNone;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};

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
  if (match == nullptr || bytes.size() < match->length) return kNone;

  char32_t code = lead & static_cast<unsigned char>(~match->mask);
  for (std::size_t i = 1; i < match->length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!IsContinuation(byte)) return kNone;
    code = (code << 6) | (byte & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < match->smallest || surrogate || code > 0x10FFFF) return kNone;
  return {code, match->length};
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace platform
