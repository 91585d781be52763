#include "cli/terminal_lines.h"

#include <algorithm>
#include <string_view>

#include "texts/utf8.h"

namespace {

std::size_t LeadingLineFeeds(std::string_view text) {
  return std::min(text.find_first_not_of('\n'), text.size());
}

void BreaksToBlanks(std::string& text, std::size_t from) {
  const auto breaksLine = [](char c) { return c == '\n' || c == '\v' || c == '\f'; };
  std::replace_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), breaksLine, ' ');
}

}  // namespace

TerminalLines::TerminalLines(CalcMode mode, LineBreaks breaks)
    : mode_(mode),
      breaks_(breaks),
      parts_(ResultLineAround(mode)),
      partsBytes_(parts_.before.size() + parts_.after.size()) {
  parts_.before.erase(0, LeadingLineFeeds(parts_.before));
  partsAreUtf8_ = IsValidUtf8(parts_.before) && IsValidUtf8(parts_.after);
  if (breaks_ == LineBreaks::AsBlanks) {
    BreaksToBlanks(parts_.before, 0);
    BreaksToBlanks(parts_.after, 0);
  }
}

// The number is ASCII and the parts end and start with a blank, so a line
// of UTF-8 parts is UTF-8 as it stands. Only a line that the window cuts,
// or one that needs converting, is worked out whole.
void TerminalLines::Append(double answer, std::string& out) const {
  const std::string number = FormatAnswer(answer);
  if (partsAreUtf8_ && partsBytes_ + number.size() <= kMaxResultLineBytes) {
    out.append(parts_.before).append(number).append(parts_.after);
    return;
  }
  const std::string line = ResultLine(mode_, answer);
  const std::size_t start = out.size();
  out += TableTextToUtf8(std::string_view(line).substr(LeadingLineFeeds(line)));
  if (breaks_ == LineBreaks::AsBlanks) BreaksToBlanks(out, start);
}

std::string TerminalLines::Line(double answer) const {
  std::string line;
  Append(answer, line);
  return line;
}
