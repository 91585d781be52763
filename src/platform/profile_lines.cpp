#include "platform/profile_lines.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// An empty result still lies in s, as every name and value lies in its line.
std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return s.substr(s.size());
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\''))
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

LineReader::LineReader(std::string_view text)
    : text_(text),
      pos_(text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0),
      nextLf_(text.find('\n', pos_)) {}

// Each line end is found with two searches for a single byte, which are many
// times faster than one search for either byte.
std::optional<Line> LineReader::Next() {
  if (pos_ >= text_.size()) return std::nullopt;
  if (nextLf_ < pos_) nextLf_ = text_.find('\n', pos_);
  const std::size_t lineEnd = std::min(nextLf_, text_.size());
  const std::size_t end = std::min(text_.substr(0, lineEnd).find('\r', pos_), lineEnd);
  std::size_t endLength = 0;
  if (end < text_.size()) endLength = text_.substr(end).starts_with("\r\n") ? 2 : 1;
  const Line line{pos_, text_.substr(pos_, end - pos_), text_.substr(end, endLength)};
  pos_ = end + endLength;
  return line;
}

LineKind ClassifyLine(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close != std::string_view::npos) return SectionLine{Trim(text.substr(1, close - 1))};
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return OtherLine{};
  std::string_view value = text.substr(equals + 1);
  value = value.substr(0, value.find('\0'));
  return KeyLine{Trim(text.substr(0, equals)), Unquote(Trim(value))};
}

bool IsBlankLine(std::string_view line) { return Trim(line).empty(); }

}  // namespace platform
