// The encodings profile files are saved in.
//
// An 8-bit file (UTF-8 with or without its byte-order mark, or Windows-1252)
// is taken byte for byte. A file saved as UTF-16 with a byte-order mark, as
// Windows editors save "Unicode", reads as its UTF-8 form and is written
// back as UTF-16 of the same byte order, byte-order mark first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class TextEncoding { kEightBit, kUtf16Le, kUtf16Be };

struct DecodedText {
  std::string text;  // an 8-bit file's bytes, or UTF-16 as UTF-8 without the mark
  TextEncoding encoding;
  // False for UTF-16 that is not well-formed, a lone surrogate or an odd
  // last byte: each such fault reads as U+FFFD, so that the rest of the file
  // still reads, and encoding the text again would not give back the file.
  bool exact;
};

// The text of a file's bytes, and the encoding they were in.
DecodedText DecodeText(std::string bytes);

// The bytes of a file in that encoding holding text; nothing when text is
// not well-formed UTF-8, which UTF-16 cannot hold.
std::optional<std::string> EncodeText(std::string_view text, TextEncoding encoding);

}  // namespace platform
