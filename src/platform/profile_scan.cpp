#include "platform/profile_scan.h"

#include <algorithm>

#include "platform/ascii_case.h"
#include "platform/byte_search.h"

namespace platform {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

const char* SkipBlanks(const char* p, const char* end) {
  while (p != end && IsBlank(*p)) ++p;
  return p;
}

// Where the blanks that end [begin, end) begin.
const char* BlanksAtEnd(const char* begin, const char* end) {
  while (end != begin && IsBlank(end[-1])) --end;
  return end;
}

// The first of kBytes in [p, end), or of them and "]" on a line that
// begins with "[" in the section: that "]" makes the line a section line.
template <char... kBytes>
const char* FindStop(bool bracketLine, const char* p, const char* end) {
  return bracketLine ? FindFirstOf<kBytes..., ']'>(p, end) : FindFirstOf<kBytes...>(p, end);
}

std::size_t LongestKey(std::span<const std::string_view> keys) {
  std::size_t longest = 0;
  for (const std::string_view key : keys) longest = std::max(longest, key.size());
  return longest;
}

}  // namespace

void ProfileKeyScan::TrimmedPart::Clear() {
  size_ = 0;
  trimmedSize_ = 0;
}

void ProfileKeyScan::TrimmedPart::Append(const char* begin, const char* end) {
  if (size_ == 0) begin = SkipBlanks(begin, end);
  const auto count = static_cast<std::size_t>(end - begin);
  const std::size_t kept = std::min(size_, kept_.size());
  std::copy_n(begin, std::min(count, kept_.size() - kept), kept_.data() + kept);
  if (const char* last = BlanksAtEnd(begin, end); last != begin) {
    trimmedSize_ = size_ + static_cast<std::size_t>(last - begin);
    last_ = last[-1];
  }
  size_ += count;
}

ProfileKeyScan::Part ProfileKeyScan::Whole(const char* begin, const char* end) {
  begin = SkipBlanks(begin, end);
  end = BlanksAtEnd(begin, end);
  const std::string_view whole(begin, static_cast<std::size_t>(end - begin));
  return {whole, whole.size(), whole.empty() ? '\0' : whole.back()};
}

ProfileKeyScan::Part ProfileKeyScan::TrimmedPart::With(const char* begin, const char* end) {
  if (size_ == 0) return Whole(begin, end);
  Append(begin, end);
  return Kept();
}

ProfileKeyScan::Part ProfileKeyScan::TrimmedPart::Kept() const {
  return {std::string_view(kept_).substr(0, trimmedSize_), trimmedSize_, last_};
}

ProfileKeyScan::ProfileKeyScan(std::string_view section, std::span<const std::string_view> keys,
                               std::size_t mostValueBytes)
    : section_(section),
      keys_(keys),
      mostValueBytes_(mostValueBytes),
      keysByLength_(LongestKey(keys) + 1),
      values_(keys.size()),
      missing_(keys.size()),
      // One byte more than any name looked for: a longer name that a
      // piece's end cuts still matches none.
      name_(std::max(section.size(), LongestKey(keys)) + 1),
      // The cut comes after a quote before the value is taken away.
      value_(mostValueBytes + 1),
      done_(keys.empty()) {
  for (std::size_t i = 0; i < keys.size(); ++i) keysByLength_[keys[i].size()].push_back(i);
}

// A line that the piece holds whole is read in place; only one that the
// piece's end cuts keeps what it needs for the next piece.
bool ProfileKeyScan::Read(std::string_view piece) {
  const char* p = piece.data();
  const char* const end = p + piece.size();
  p = ReadCutLine(p, end);
  if (p == end || done_) return !done_;
  if (!inSection_) p = SkipToSection(p, end);
  if (inSection_ && !done_) ReadSectionLines(p, end);
  return !done_;
}

std::vector<std::optional<std::string>> ProfileKeyScan::Values() && {
  if ((place_ == Place::kValue || valueEnded_) && !done_) TakeValue(valueKey_, value_.Kept());
  return std::move(values_);
}

// In the section every line counts, from one line end to the next; blank
// lines and the blanks that begin a line count for nothing.
void ProfileKeyScan::ReadSectionLines(const char* p, const char* end) {
  while (!done_) {
    const char* const lineEnd = FindFirstOf<'\n', '\r'>(p, end);
    p = SkipBlanks(p, lineEnd);
    if (lineEnd == end) {
      if (p != end) {
        place_ = Place::kLineText;
        ReadCutLine(p, end);
      }
      return;
    }
    if (p != lineEnd) ReadLine(p, lineEnd);
    p = lineEnd + 1;
  }
}

// Outside the section only section lines count, and of them only their
// names: the scan goes from one "[" that begins a line to the next, up to
// the end of the section's line.
const char* ProfileKeyScan::SkipToSection(const char* p, const char* end) {
  for (;;) {
    const char* const open = NextSectionLine(p, end);
    if (open == end) return end;
    const char* const close = FindFirstOf<']', '\n', '\r'>(open + 1, end);
    if (close == end) {
      place_ = Place::kLineText;
      return ReadCutLine(open, end);
    }
    if (*close == ']') EnterSection(Whole(open + 1, close));
    // What follows the "]" on its line begins no other.
    p = close;
    if (inSection_) {
      place_ = Place::kRestOfLine;
      return SkipRestOfLine(p, end);
    }
  }
}

// The next "[" that begins a line, searched for from a line's start, its
// first blanks or the line end before it, or from a byte of a line's text.
// A piece that holds none leaves the scan at a line's start or in the rest
// of its line.
const char* ProfileKeyScan::NextSectionLine(const char* p, const char* end) {
  for (const char* open = p;; ++open) {
    open = FindFirstOf<'['>(open, end);
    const char* const blanks = BlanksAtEnd(p, open);
    const bool beginsLine = blanks == p || IsLineEnd(blanks[-1]);
    if (open == end) {
      place_ = beginsLine ? Place::kLineStart : Place::kRestOfLine;
      return end;
    }
    if (beginsLine) return open;
  }
}

// A line in the section, from its first text on. A section line, whatever
// its name, ends the section; a line that begins with "[" and holds no "]"
// is no section line, but a key line at most.
void ProfileKeyScan::ReadLine(const char* p, const char* end) {
  if (*p == '[' && FindFirstOf<']'>(p + 1, end) != end) {
    done_ = true;
    return;
  }
  const char* const equals = FindFirstOf<'='>(p, end);
  if (equals == end) return;
  if (const std::optional<std::size_t> key = MissingKey(Whole(p, equals)))
    TakeValue(*key, Whole(equals + 1, FindFirstOf<'\0'>(equals + 1, end)));
}

// The rest of a line that a piece's end cut, or of the mark before the
// first line, as far as the piece goes: each step reads up to the next byte
// that tells where in the line the scan is.
const char* ProfileKeyScan::ReadCutLine(const char* p, const char* end) {
  while (p != end && !done_) {
    switch (place_) {
      case Place::kTextStart: p = SkipMark(p, end); break;
      case Place::kLineStart: return p;
      case Place::kLineText: p = ReadLineText(p); break;
      case Place::kSectionName: p = ReadSectionName(p, end); break;
      case Place::kKeyName: p = ReadKeyName(p, end); break;
      case Place::kValue: p = ReadValue(p, end); break;
      case Place::kRestOfLine: p = SkipRestOfLine(p, end); break;
    }
  }
  return p;
}

// The first line may begin with only a part of the mark: it is no section
// line then, and the scan is in no section yet.
const char* ProfileKeyScan::SkipMark(const char* p, const char* end) {
  for (; p != end && markBytesRead_ < kUtf8Bom.size(); ++p, ++markBytesRead_) {
    if (*p != kUtf8Bom[markBytesRead_]) {
      place_ = markBytesRead_ == 0 ? Place::kLineStart : Place::kRestOfLine;
      return p;
    }
  }
  if (markBytesRead_ == kUtf8Bom.size()) place_ = Place::kLineStart;
  return p;
}

// In the section a line that begins with "[" is read as a key line, up to
// a "]" that makes it a section line after all.
const char* ProfileKeyScan::ReadLineText(const char* p) {
  name_.Clear();
  bracketLine_ = inSection_ && *p == '[';
  if (inSection_) {
    place_ = Place::kKeyName;
    return p;
  }
  if (*p == '[') {
    place_ = Place::kSectionName;
    return p + 1;
  }
  place_ = Place::kRestOfLine;
  return p;
}

const char* ProfileKeyScan::ReadSectionName(const char* p, const char* end) {
  const char* const stop = FindFirstOf<']', '\n', '\r'>(p, end);
  if (stop == end) {
    name_.Append(p, stop);
    return stop;
  }
  if (*stop != ']') {
    place_ = Place::kLineStart;
    return stop;
  }
  EnterSection(name_.With(p, stop));
  place_ = Place::kRestOfLine;
  return stop + 1;
}

const char* ProfileKeyScan::ReadKeyName(const char* p, const char* end) {
  const char* const stop = FindStop<'=', '\n', '\r'>(bracketLine_, p, end);
  if (stop == end) {
    name_.Append(p, stop);
    return stop;
  }
  if (*stop == ']') {
    done_ = true;
    return stop;
  }
  if (*stop != '=') {
    place_ = Place::kLineStart;
    return stop;
  }
  place_ = Place::kRestOfLine;
  if (const std::optional<std::size_t> key = MissingKey(name_.With(p, stop))) {
    valueKey_ = *key;
    value_.Clear();
    place_ = Place::kValue;
  }
  return stop + 1;
}

// The value of a line that begins with "[" counts only once the line has
// ended without "]", so it waits for the line's end.
const char* ProfileKeyScan::ReadValue(const char* p, const char* end) {
  const char* const stop = FindStop<'\0', '\n', '\r'>(bracketLine_, p, end);
  if (stop == end) {
    value_.Append(p, stop);
    return stop;
  }
  if (*stop == ']') {
    done_ = true;
    return stop;
  }
  if (bracketLine_) {
    value_.Append(p, stop);
    valueEnded_ = true;
  } else {
    TakeValue(valueKey_, value_.With(p, stop));
  }
  place_ = Place::kRestOfLine;
  return stop;
}

const char* ProfileKeyScan::SkipRestOfLine(const char* p, const char* end) {
  p = FindStop<'\n', '\r'>(bracketLine_, p, end);
  if (p == end) return p;
  if (*p == ']') {
    done_ = true;
    return p;
  }
  if (valueEnded_) {
    valueEnded_ = false;
    TakeValue(valueKey_, value_.Kept());
  }
  place_ = Place::kLineStart;
  return p;
}

// Only the first section of the name counts: the scan enters it once, and
// the next section line ends it.
void ProfileKeyScan::EnterSection(const Part& name) {
  inSection_ = EqualIgnoringAsciiCase(name.kept, section_);
}

// Of repeated keys the first counts: one already found is not read again.
std::optional<std::size_t> ProfileKeyScan::MissingKey(const Part& name) const {
  if (name.size >= keysByLength_.size()) return std::nullopt;
  for (const std::size_t key : keysByLength_[name.size])
    if (!values_[key] && EqualIgnoringAsciiCase(name.kept, keys_[key])) return key;
  return std::nullopt;
}

// One pair of matching quotes around the trimmed value does not count. A
// key asked for twice, in any case, takes the value twice.
void ProfileKeyScan::TakeValue(std::size_t key, const Part& value) {
  const bool quoted = value.size >= 2 && value.kept.front() == value.last &&
                      (value.last == '"' || value.last == '\'');
  const std::string_view kept =
      (quoted ? value.kept.substr(1, value.size - 2) : value.kept).substr(0, mostValueBytes_);
  const std::string_view name = keys_[key];
  for (const std::size_t same : keysByLength_[name.size()]) {
    if (!values_[same] && EqualIgnoringAsciiCase(keys_[same], name)) {
      values_[same] = std::string(kept);
      --missing_;
    }
  }
  done_ = missing_ == 0;
}

}  // namespace platform
