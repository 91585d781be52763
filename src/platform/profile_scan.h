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
  // Where in its line the scan is.
  enum class Place {
    kTextStart,    // on a UTF-8 byte-order mark before the first line, maybe
    kLineStart,    // on line ends and on the blanks before a line's text
    kSectionName,  // after the "[" of a line
    kKeyName,      // on the first text of a line in the section
    kValue,        // after the "=" of a key looked for
    kRestOfLine,   // on what does not count, up to the line's end
    kDone,
  };

  // A name or a value without the blanks around it, of which the first
  // bytes are kept: what a line gave of it so far.
  class TrimmedPart {
  public:
    explicit TrimmedPart(std::size_t mostKept) : mostKept_(mostKept) {}
    void Clear();
    void Add(char c);
    // The part cut to its kept bytes; all of it when no longer than those.
    std::string_view Kept() const;
    std::size_t size() const { return trimmedSize_; }
    char last() const { return last_; }

  private:
    std::string kept_;
    std::size_t mostKept_;
    std::size_t size_ = 0;         // the bytes after the leading blanks
    std::size_t trimmedSize_ = 0;  // and of those, up to the last that is no blank
    char last_ = '\0';             // that last one
  };

  const char* SkipMark(const char* p, const char* end);
  const char* SkipToText(const char* p, const char* end);
  const char* ReadSectionName(const char* p, const char* end);
  const char* ReadKeyName(const char* p, const char* end);
  const char* ReadValue(const char* p, const char* end);
  const char* SkipRestOfLine(const char* p, const char* end);
  void EndSectionLine();
  void EndKeyName();
  void EndValue();
  // The first line end (CR or LF) at or after p in the piece, or end.
  const char* LineEnd(const char* p, const char* end);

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
  std::size_t valueKey_ = 0;  // the key whose value is read
  // The next LF and CR in the piece at or after where they were last looked
  // for, or the piece's end: one search finds each, not one a line.
  const char* nextLf_ = nullptr;
  const char* nextCr_ = nullptr;
};

}  // namespace platform
