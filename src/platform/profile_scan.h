// Looking up several keys of one section in a profile text that comes a
// piece at a time, as a large file read in pieces gives it: the values that
// FindProfileValues (profile_text.h) finds in the whole text, each cut to a
// most number of bytes, with memory that does not grow with the text. A
// line may be of any length and span any number of pieces: of its names
// and its value only as many bytes are kept as the keys and the cut need.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProfileKeyScan {
public:
  // The section and the keys must outlive the scan.
  ProfileKeyScan(std::string_view section, std::span<const std::string_view> keys,
                 std::size_t mostValueBytes);

  // Reads the next piece of the text. False once no more text can change
  // the values: the section has ended, or every key is found.
  bool Read(std::string_view piece);

  // After the last piece: element i is the value of keys[i], or nothing
  // when it is missing.
  std::vector<std::optional<std::string>> Values() &&;

private:
  // Where in a line that a piece's end cut the scan is.
  enum class Place {
    kTextStart,    // on a UTF-8 byte-order mark before the first line, maybe
    kLineStart,    // on line ends and on the blanks before a line's text
    kLineText,     // on the first byte of a line's text
    kSectionName,  // after the "[" of a line outside the section
    kKeyName,      // on the text of a line in the section
    kValue,        // after the "=" of a key looked for
    kRestOfLine,   // on what does not count, up to the line's end
  };

  // What a line gave of a name or a value: its first bytes without the
  // blanks that begin and end it, as far as they were kept, and the size
  // and the last byte of all of it.
  struct Part {
    std::string_view kept;
    std::size_t size;
    char last;
  };

  // A name or a value that lies whole in [begin, end), as a place there.
  static Part Whole(const char* begin, const char* end);

  // A name or a value that a piece's end may cut: what the pieces before
  // gave of it, as far as its first bytes are kept.
  class TrimmedPart {
  public:
    explicit TrimmedPart(std::size_t mostKept) : kept_(mostKept, '\0') {}
    void Clear();
    // Adds bytes of the line from begin to end.
    void Append(const char* begin, const char* end);
    // The whole, once begin to end has ended it: a place in the piece when
    // the pieces before gave nothing of it, as is most often so.
    Part With(const char* begin, const char* end);
    // The whole, once the text has ended it.
    Part Kept() const;

  private:
    std::string kept_;             // of the size of the most bytes kept
    std::size_t size_ = 0;         // the bytes after the leading blanks
    std::size_t trimmedSize_ = 0;  // and of those, up to the last that is no blank
    char last_ = '\0';             // that last one
  };

  void ReadSectionLines(const char* p, const char* end);
  const char* SkipToSection(const char* p, const char* end);
  const char* NextSectionLine(const char* p, const char* end);
  void ReadLine(const char* p, const char* end);
  const char* ReadCutLine(const char* p, const char* end);
  const char* SkipMark(const char* p, const char* end);
  const char* ReadLineText(const char* p);
  const char* ReadSectionName(const char* p, const char* end);
  const char* ReadKeyName(const char* p, const char* end);
  const char* ReadValue(const char* p, const char* end);
  const char* SkipRestOfLine(const char* p, const char* end);
  void EnterSection(const Part& name);
  std::optional<std::size_t> MissingKey(const Part& name) const;
  void TakeValue(std::size_t key, const Part& value);

  std::string_view section_;
  std::span<const std::string_view> keys_;
  std::size_t mostValueBytes_;
  // The keys by their length, as indices into keys_.
  std::vector<std::vector<std::size_t>> keysByLength_;
  std::vector<std::optional<std::string>> values_;
  std::size_t missing_;

  Place place_ = Place::kTextStart;
  std::size_t markBytesRead_ = 0;
  bool inSection_ = false;
  TrimmedPart name_;
  TrimmedPart value_;
  bool done_;
  bool bracketLine_ = false;  // the cut line is in the section and begins with "["
  bool valueEnded_ = false;   // and its value has ended before the line
  std::size_t valueKey_ = 0;  // the key whose value is read
};

}  // namespace platform
