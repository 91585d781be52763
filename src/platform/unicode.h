// UTF-8, one character at a time: what the text table's texts and the
// files saved as UTF-16 are read and written with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct Utf8Character {
  char32_t code;
  std::size_t length;  // in bytes; 0 when the bytes begin with no character
};

// The well-formed character at the start of bytes: no overlong form, no
// surrogate, nothing beyond U+10FFFF, nothing cut off at the end.
Utf8Character DecodeUtf8Character(std::string_view bytes);

// Appends the UTF-8 form of a code point that is no surrogate and at most
// U+10FFFF.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace platform
