#include "platform/profile_file.h"

#include <algorithm>
#include <system_error>

#include "platform/file_io.h"
#include "platform/profile_scan.h"
#include "platform/profile_text.h"
#include "platform/text_encoding.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool BreaksLines(std::string_view s) {
  constexpr std::string_view kLineBreakers("\r\n\0", 3);
  return s.find_first_of(kLineBreakers) != std::string_view::npos;
}

DecodedText NoText() { return {std::string(), TextEncoding::kEightBit, true}; }

// The text a new file starts from: that of the file at path, or nothing
// when it does not read exactly.
DecodedText StartingText(const std::optional<fs::path>& path) {
  std::optional<RegularFile> file = path ? ReadRegularFile(*path) : std::nullopt;
  if (!file) return NoText();
  DecodedText text = DecodeText(std::move(file->bytes));
  return text.exact ? std::move(text) : NoText();
}

}  // namespace

std::optional<std::string> ReadProfileText(const fs::path& path) {
  std::optional<RegularFile> file = ReadRegularFile(path);
  if (!file) return std::nullopt;
  return DecodeText(std::move(file->bytes)).text;
}

std::vector<std::optional<std::string>> ReadProfileValues(const fs::path& path,
                                                          std::string_view section,
                                                          std::span<const std::string_view> keys,
                                                          std::size_t mostBytes) {
  // A piece of a size that stays in the processor's caches.
  constexpr std::size_t kPieceBytes = std::size_t{64} * 1024;
  ProfileKeyScan scan(section, keys, mostBytes);
  // Chosen by the first piece, which holds the mark of a file that has one.
  std::optional<Utf16Decoder> utf16;
  std::string text;
  bool first = true;
  const bool read = ReadRegularFileInPieces(path, kPieceBytes, [&](std::string_view bytes) {
    if (first) {
      first = false;
      const TextEncoding encoding = EncodingOf(bytes);
      bytes.remove_prefix(MarkBytes(encoding));
      if (encoding != TextEncoding::kEightBit) utf16.emplace(encoding);
    }
    if (!utf16) return scan.Read(bytes);
    text.clear();
    utf16->Decode(bytes, text);
    return scan.Read(text);
  });
  if (!read) return std::vector<std::optional<std::string>>(keys.size());
  if (utf16) {
    text.clear();
    utf16->Finish(text);
    scan.Read(text);
  }
  return std::move(scan).Values();
}

int GetPrivateProfileString(std::string_view section, std::string_view key,
                            std::string_view defaultValue, char* buffer, int size,
                            const fs::path& path) {
  if (size <= 0) return 0;
  const std::optional<std::string> text = ReadProfileText(path);
  const std::string_view value =
      (text ? FindProfileValue(*text, section, key) : std::nullopt).value_or(defaultValue);
  const std::size_t count = std::min(value.size(), static_cast<std::size_t>(size - 1));
  value.copy(buffer, count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const fs::path& path,
                               const std::optional<fs::path>& startFrom) {
  if (BreaksLines(section) || BreaksLines(key) || BreaksLines(value)) return false;

  // A link stays a link: the file it leads to is replaced, in its folder.
  const fs::path target = FinalTarget(path);
  std::error_code error;
  DecodedText before = NoText();
  std::optional<std::string> existing;
  if (fs::symlink_status(target, error).type() == fs::file_type::not_found) {
    before = StartingText(startFrom);
  } else {
    // Replacing a file we could not read would lose what it holds.
    std::optional<RegularFile> file = ReadRegularFile(target);
    if (!file || WhyNotWritable(target) != WriteFailure::kNone) return false;
    before = DecodeText(file->bytes);
    // Writing back what did not read exactly would change more than the key.
    if (!before.exact) return false;
    existing = std::move(file->bytes);
  }
  const std::optional<std::string> after =
      EncodeText(WithProfileValue(before.text, section, key, value), before.encoding);
  if (!after) return false;
  // A file that says so already has nothing to make safe: most sessions end
  // in the language they began with, and then cost no write to the disk.
  if (*after == existing) return true;
  return SaveFile(target, *after) == WriteFailure::kNone;
}

}  // namespace platform
