// The lines of a profile file's text, and what each line is.
//
// Lines end with LF, CRLF or CR; a UTF-8 byte-order mark before the first
// line is no part of it. Each line is one of:
//  - a section line, "[name]": anything after the "]" does not count;
//  - a key line, "name=value": the value is the text after the first "=",
//    up to a NUL byte, trimmed of spaces and tabs and then of one pair of
//    matching single or double quotes;
//  - any other line: blank, a comment, or anything else.
// Spaces and tabs around a line and around its names do not count.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

namespace platform {

struct Line {
  std::size_t offset;     // where text begins in the whole text
  std::string_view text;  // without its line end
  std::string_view end;   // LF, CRLF, CR, or empty for a last line without one
};

// Goes once through the lines of a text, from its start.
class LineReader {
public:
  explicit LineReader(std::string_view text);

  // The next line, or nothing after the last.
  std::optional<Line> Next();

private:
  std::string_view text_;
  std::size_t pos_;
  // The first LF at or after pos_, kept until it is passed: a text without
  // any costs one search for it, not one a line.
  std::size_t nextLf_;
};

struct SectionLine {
  std::string_view name;
};
struct KeyLine {
  std::string_view name;
  std::string_view value;
};
struct OtherLine {};
using LineKind = std::variant<SectionLine, KeyLine, OtherLine>;

// Names and values are parts of line.
LineKind ClassifyLine(std::string_view line);

// True for a line of nothing but spaces and tabs.
bool IsBlankLine(std::string_view line);

}  // namespace platform
