// The encodings profile files are saved in.
//
// An 8-bit file (UTF-8 with or without its byte-order mark, or Windows-1252)
// is taken byte for byte. A file saved as UTF-16 with a byte-order mark, as
// Windows editors save "Unicode", reads as its UTF-8 form and is written
// back as UTF-16 of the same byte order, byte-order mark first.
#pragma once

#include <cstddef>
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

// The encoding that a file's first bytes name: UTF-16 by its byte-order
// mark, else 8-bit.
TextEncoding EncodingOf(std::string_view firstBytes);

// The bytes of the mark that begins a file of the encoding.
std::size_t MarkBytes(TextEncoding encoding);

// UTF-16 code units after the mark, as a file read a piece at a time gives
// them, turned into UTF-8 as DecodeText turns a whole file: a code unit or
// a surrogate pair that a piece's end cuts waits for the next piece.
class Utf16Decoder {
public:
  explicit Utf16Decoder(TextEncoding byteOrder);

  // Appends the UTF-8 of the next bytes to text.
  void Decode(std::string_view bytes, std::string& text);

  // After the last piece: appends U+FFFD for a high surrogate that no low
  // one followed, then for an odd last byte.
  void Finish(std::string& text);

  // False once a fault read as U+FFFD.
  bool exact() const { return exact_; }

private:
  // The code unit whose two bytes begin at bytes.
  char32_t Unit(const char* bytes) const;
  void Append(char32_t unit, std::string& text);
  void AppendReplacement(std::string& text);

  TextEncoding byteOrder_;
  bool exact_ = true;
  // What the last piece left: its odd byte, and a high surrogate at its end.
  std::optional<char> oddByte_;
  std::optional<char32_t> highSurrogate_;
};

// The bytes of a file in that encoding holding text; nothing when text is
// not well-formed UTF-8, which UTF-16 cannot hold.
std::optional<std::string> EncodeText(std::string_view text, TextEncoding encoding);

}  // namespace platform
