#include "platform/profile_scan.h"

#include <algorithm>
#include <cstring>

#include "platform/ascii_case.h"

namespace platform {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The first c in [p, end), or end.
const char* Find(const char* p, const char* end, char c) {
  const void* found = std::memchr(p, c, static_cast<std::size_t>(end - p));
  return found != nullptr ? static_cast<const char*>(found) : end;
}

std::size_t LongestKey(std::span<const std::string_view> keys) {
  std::size_t longest = 0;
  for (const std::string_view key : keys) longest = std::max(longest, key.size());
  return longest;
}

}  // namespace

void ProfileKeyScan::TrimmedPart::Clear() {
  kept_.clear();
  size_ = 0;
  trimmedSize_ = 0;
}

void ProfileKeyScan::TrimmedPart::Add(char c) {
  if (size_ == 0 && IsBlank(c)) return;
  if (kept_.size() < mostKept_) kept_ += c;
  ++size_;
  if (!IsBlank(c)) {
    trimmedSize_ = size_;
    last_ = c;
  }
}

std::string_view ProfileKeyScan::TrimmedPart::Kept() const {
  return std::string_view(kept_).substr(0, trimmedSize_);
}

ProfileKeyScan::ProfileKeyScan(std::string_view section, std::span<const std::string_view> keys,
                               std::size_t mostValueBytes)
    : section_(section),
      keys_(keys),
      mostValueBytes_(mostValueBytes),
      keysByLength_(LongestKey(keys) + 1),
      values_(keys.size()),
      missing_(keys.size()),
      // A longer name is none of those looked for.
      name_(std::max(section.size(), LongestKey(keys))),
      // The cut comes after a quote before the value is taken away.
      value_(mostValueBytes + 1) {
  for (std::size_t i = 0; i < keys.size(); ++i) keysByLength_[keys[i].size()].push_back(i);
  if (missing_ == 0) place_ = Place::kDone;
}

bool ProfileKeyScan::Read(std::string_view piece) {
  const char* p = piece.data();
  const char* const end = p + piece.size();
  nextLf_ = p;
  nextCr_ = p;
  while (p != end) {
    switch (place_) {
      case Place::kTextStart: p = SkipMark(p, end); break;
      case Place::kLineStart: p = SkipToText(p, end); break;
      case Place::kSectionName: p = ReadSectionName(p, end); break;
      case Place::kKeyName: p = ReadKeyName(p, end); break;
      case Place::kValue: p = ReadValue(p, end); break;
      case Place::kRestOfLine: p = SkipRestOfLine(p, end); break;
      case Place::kDone: return false;
    }
  }
  return place_ != Place::kDone;
}

std::vector<std::optional<std::string>> ProfileKeyScan::Values() && {
  if (place_ == Place::kValue) EndValue();
  return std::move(values_);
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

// Blank lines and the blanks that begin a line count for nothing, and
// outside the section only section lines count.
const char* ProfileKeyScan::SkipToText(const char* p, const char* end) {
  while (p != end && (IsBlank(*p) || IsLineEnd(*p))) ++p;
  if (p == end) return p;
  if (*p == '[') {
    name_.Clear();
    place_ = Place::kSectionName;
    return p + 1;
  }
  if (inSection_) {
    name_.Clear();
    place_ = Place::kKeyName;
  } else {
    place_ = Place::kRestOfLine;
  }
  return p;
}

// A line that ends without "]" is no section line; in the section it is a
// key line at most, whose name begins with "[" as no key's does.
const char* ProfileKeyScan::ReadSectionName(const char* p, const char* end) {
  for (; p != end; ++p) {
    if (*p == ']') {
      EndSectionLine();
      return p + 1;
    }
    if (IsLineEnd(*p)) {
      place_ = Place::kLineStart;
      return p;
    }
    name_.Add(*p);
  }
  return p;
}

const char* ProfileKeyScan::ReadKeyName(const char* p, const char* end) {
  for (; p != end; ++p) {
    if (*p == '=') {
      EndKeyName();
      return p + 1;
    }
    if (IsLineEnd(*p)) {
      place_ = Place::kLineStart;
      return p;
    }
    name_.Add(*p);
  }
  return p;
}

const char* ProfileKeyScan::ReadValue(const char* p, const char* end) {
  for (; p != end; ++p) {
    if (*p == '\0' || IsLineEnd(*p)) {
      EndValue();
      return p;
    }
    value_.Add(*p);
  }
  return p;
}

const char* ProfileKeyScan::SkipRestOfLine(const char* p, const char* end) {
  p = LineEnd(p, end);
  if (p != end) place_ = Place::kLineStart;
  return p;
}

// Only the first section of the name counts, so its end ends the scan.
void ProfileKeyScan::EndSectionLine() {
  if (inSection_) {
    place_ = Place::kDone;
    return;
  }
  inSection_ = name_.size() == section_.size() && EqualIgnoringAsciiCase(name_.Kept(), section_);
  place_ = Place::kRestOfLine;
}

// Of repeated keys the first counts: one already found is not read again.
void ProfileKeyScan::EndKeyName() {
  place_ = Place::kRestOfLine;
  if (name_.size() >= keysByLength_.size()) return;
  for (const std::size_t key : keysByLength_[name_.size()]) {
    if (!values_[key] && EqualIgnoringAsciiCase(name_.Kept(), keys_[key])) {
      valueKey_ = key;
      value_.Clear();
      place_ = Place::kValue;
      return;
    }
  }
}

// One pair of matching quotes around the trimmed value does not count. A
// key asked for twice, in any case, takes the value twice.
void ProfileKeyScan::EndValue() {
  const std::string_view kept = value_.Kept();
  const bool quoted = value_.size() >= 2 && kept.front() == value_.last() &&
                      (value_.last() == '"' || value_.last() == '\'');
  const std::string_view value =
      (quoted ? kept.substr(1, value_.size() - 2) : kept).substr(0, mostValueBytes_);
  const std::string_view name = keys_[valueKey_];
  for (const std::size_t key : keysByLength_[name.size()]) {
    if (!values_[key] && EqualIgnoringAsciiCase(keys_[key], name)) {
      values_[key] = std::string(value);
      --missing_;
    }
  }
  place_ = missing_ == 0 ? Place::kDone : Place::kRestOfLine;
}

// One search for each of the two bytes, and again only once the scan has
// passed what it found.
const char* ProfileKeyScan::LineEnd(const char* p, const char* end) {
  if (nextLf_ <= p) nextLf_ = Find(p, end, '\n');
  if (nextCr_ <= p) nextCr_ = Find(p, end, '\r');
  return std::min(nextLf_, nextCr_);
}

}  // namespace platform
