#include "platform/profile_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>
#include <unordered_set>
#include <variant>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

#ifdef _WIN32
constexpr std::string_view kNewFileLineEnd = "\r\n";
#else
constexpr std::string_view kNewFileLineEnd = "\n";
#endif

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Names compare as the Windows functions compare them for ASCII; a locale
// must not make two names equal that are not.
char FoldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::string FoldedCopy(std::string_view s) {
  std::string folded(s);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
  return folded;
}

// One line of a file: where its text begins, the text and its line end.
struct Line {
  std::size_t offset;
  std::string_view text;
  std::string_view end;
};

// Lines end with LF, CRLF or CR; a byte-order mark is no part of a line.
// Each line end is found with two searches for a single byte, which are
// many times faster than one search for either byte; the next LF is kept
// until it is passed, so that a file without any costs one search for it,
// not one a line.
std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t pos = bytes.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
  std::size_t nextLf = bytes.find('\n', pos);
  while (pos < bytes.size()) {
    if (nextLf < pos) nextLf = bytes.find('\n', pos);
    const std::size_t lineEnd = std::min(nextLf, bytes.size());
    const std::size_t end = std::min(bytes.substr(0, lineEnd).find('\r', pos), lineEnd);
    std::size_t endLength = 0;
    if (end < bytes.size())
      endLength = bytes.substr(end).starts_with("\r\n") ? 2 : 1;
    lines.push_back({pos, bytes.substr(pos, end - pos),
                     bytes.substr(end, endLength)});
    pos = end + endLength;
  }
  return lines;
}

struct SectionLine {
  std::string_view name;
};
struct KeyLine {
  std::string_view name;
  std::string_view value;
};
struct OtherLine {};
using LineKind = std::variant<SectionLine, KeyLine, OtherLine>;

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\''))
    return value.substr(1, value.size() - 2);
  return value;
}

LineKind Classify(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close != std::string_view::npos)
      return SectionLine{Trim(text.substr(1, close - 1))};
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return OtherLine{};
  std::string_view value = text.substr(equals + 1);
  value = value.substr(0, value.find('\0'));
  return KeyLine{Trim(text.substr(0, equals)), Unquote(Trim(value))};
}

bool IsSection(const Line& line, std::string_view name) {
  const LineKind kind = Classify(line.text);
  const auto* section = std::get_if<SectionLine>(&kind);
  return section != nullptr && EqualNoCase(section->name, name);
}

bool IsKey(const Line& line, std::string_view name) {
  const LineKind kind = Classify(line.text);
  const auto* key = std::get_if<KeyLine>(&kind);
  return key != nullptr && EqualNoCase(key->name, name);
}

bool IsAnySection(const Line& line) {
  return std::holds_alternative<SectionLine>(Classify(line.text));
}

bool IsBlank(const Line& line) { return Trim(line.text).empty(); }

std::string_view LineEndOf(const std::vector<Line>& lines) {
  if (lines.empty() || lines.front().end.empty()) return kNewFileLineEnd;
  return lines.front().end;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::FILE* OpenFile(const fs::path& path, std::string_view mode) {
#ifdef _WIN32
  return _wfopen(path.c_str(), std::wstring(mode.begin(), mode.end()).c_str());
#else
  return std::fopen(path.c_str(), std::string(mode).c_str());
#endif
}

// Nothing when the file cannot be read to its end, a folder included.
std::optional<std::string> ReadBytes(const fs::path& path) {
  const FilePtr file(OpenFile(path, "rb"));
  if (!file) return std::nullopt;
  std::string bytes;
  // Growing step by step would copy a large file many times over; the size
  // is only a hint, as the file may change while it is read.
  std::error_code error;
  if (const std::uintmax_t size = fs::file_size(path, error); !error)
    bytes.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  std::size_t count;
  while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
    bytes.append(chunk, count);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool SyncToDisk(std::FILE* file) {
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// A name no other writer picks, so that the exclusive create never takes
// over somebody else's file.
fs::path TemporaryPathBeside(const fs::path& path) {
  std::random_device random;
  const std::uint64_t number =
      (std::uint64_t{random()} << 32) ^ std::uint64_t{random()};
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number, 16);
  fs::path temporary = path;
  temporary += ".tmp-" + std::string(digits, end.ptr);
  return temporary;
}

bool WriteAndClose(std::FILE* file, std::string_view bytes) {
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
      std::fflush(file) == 0 && SyncToDisk(file);
  return std::fclose(file) == 0 && written;
}

// Writes bytes beside path and renames them over it, so that readers see
// the old file or the new one and never a part of either.
bool ReplaceFile(const fs::path& path, std::string_view bytes,
                 std::optional<fs::perms> permissions) {
  const fs::path temporary = TemporaryPathBeside(path);
  std::FILE* file = OpenFile(temporary, "wbx");
  if (file == nullptr) return false;

  std::error_code error;
  bool done = WriteAndClose(file, bytes);
  if (done && permissions) {
    fs::permissions(temporary, *permissions, error);
    done = !error;
  }
  if (done) {
    fs::rename(temporary, path, error);
    done = !error;
  }
  if (!done) fs::remove(temporary, error);
  return done;
}

bool BreaksLines(std::string_view s) {
  constexpr std::string_view kLineBreakers("\r\n\0", 3);
  return s.find_first_of(kLineBreakers) != std::string_view::npos;
}

}  // namespace

ProfileFile ProfileFile::Load(const fs::path& path) {
  return Parse(ReadBytes(path).value_or(std::string()));
}

std::string_view ProfileFile::Text(Span span) const {
  return std::string_view(bytes_).substr(span.offset, span.size);
}

ProfileFile::Span ProfileFile::SpanOf(std::string_view text) const {
  if (text.empty()) return {0, 0};
  return {static_cast<std::size_t>(text.data() - bytes_.data()), text.size()};
}

ProfileFile ProfileFile::Parse(std::string bytes) {
  ProfileFile file;
  file.bytes_ = std::move(bytes);
  std::unordered_set<std::string> seenSections;
  // Keys count only inside a section, and only in the first section of a name.
  bool counting = false;
  for (const Line& line : SplitLines(file.bytes_)) {
    const LineKind kind = Classify(line.text);
    if (const auto* header = std::get_if<SectionLine>(&kind)) {
      counting = seenSections.insert(FoldedCopy(header->name)).second;
      if (counting) file.sections_.push_back({file.SpanOf(header->name), {}});
    } else if (const auto* key = std::get_if<KeyLine>(&kind); key && counting) {
      file.sections_.back().keys.push_back({file.SpanOf(key->name), file.SpanOf(key->value)});
    }
  }
  return file;
}

std::optional<std::string_view> ProfileFile::Find(std::string_view section,
                                                  std::string_view key) const {
  const auto found = std::find_if(sections_.begin(), sections_.end(),
      [&](const Section& candidate) { return EqualNoCase(Text(candidate.name), section); });
  if (found == sections_.end()) return std::nullopt;
  for (const Key& candidate : found->keys)
    if (EqualNoCase(Text(candidate.name), key)) return Text(candidate.value);
  return std::nullopt;
}

int GetPrivateProfileString(std::string_view section, std::string_view key,
                            std::string_view defaultValue, char* buffer,
                            int size, const fs::path& path) {
  return GetProfileValue(ProfileFile::Load(path), section, key, defaultValue,
                         buffer, size);
}

int GetProfileValue(const ProfileFile& file, std::string_view section,
                    std::string_view key, std::string_view defaultValue,
                    char* buffer, int size) {
  if (size <= 0) return 0;
  const std::string_view value = file.Find(section, key).value_or(defaultValue);
  const std::size_t count =
      std::min(value.size(), static_cast<std::size_t>(size - 1));
  value.copy(buffer, count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const fs::path& path) {
  if (BreaksLines(section) || BreaksLines(key) || BreaksLines(value))
    return false;

  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  std::string before;
  std::optional<fs::perms> permissions;
  if (status.type() != fs::file_type::not_found) {
    // Replacing a file we could not read would lose what it holds, and a
    // file made read-only is meant to stay as it is.
    if (!fs::is_regular_file(status)) return false;
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return false;
    std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) return false;
    before = std::move(*bytes);
    permissions = status.permissions();
  }
  return ReplaceFile(path, WithProfileValue(before, section, key, value),
                     permissions);
}

std::string WithProfileValue(std::string_view bytes, std::string_view section,
                             std::string_view key, std::string_view value) {
  const std::vector<Line> lines = SplitLines(bytes);
  const std::string_view lineEnd = LineEndOf(lines);
  const std::string keyLine = std::string(key) + "=" + std::string(value);
  std::string result(bytes);

  const auto header = std::find_if(lines.begin(), lines.end(),
      [&](const Line& line) { return IsSection(line, section); });
  if (header == lines.end()) {
    if (!lines.empty() && lines.back().end.empty()) result += lineEnd;
    result += "[" + std::string(section) + "]";
    result += lineEnd;
    result += keyLine;
    result += lineEnd;
    return result;
  }

  // The section runs up to the next section line; a new key goes after its
  // last line with text, before the blank lines that part it from the next.
  auto lastFilled = header;
  for (auto line = header + 1; line != lines.end() && !IsAnySection(*line);
       ++line) {
    if (IsKey(*line, key)) {
      result.replace(line->offset, line->text.size(), keyLine);
      return result;
    }
    if (!IsBlank(*line)) lastFilled = line;
  }
  std::string inserted = lastFilled->end.empty() ? std::string(lineEnd) : "";
  inserted += keyLine;
  inserted += lineEnd;
  result.insert(lastFilled->offset + lastFilled->text.size() +
                    lastFilled->end.size(),
                inserted);
  return result;
}

}  // namespace platform
