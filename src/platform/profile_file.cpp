#include "platform/profile_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/file_io.h"
#include "platform/profile_text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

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

std::optional<std::string> ReadProfileText(const fs::path& path) {
  std::optional<RegularFile> file = ReadRegularFile(path);
  if (!file) return std::nullopt;
  return std::move(file->bytes);
}

int GetPrivateProfileString(std::string_view section, std::string_view key,
                            std::string_view defaultValue, char* buffer,
                            int size, const fs::path& path) {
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
    std::optional<RegularFile> file = ReadRegularFile(path);
    if (!file) return false;
    before = std::move(file->bytes);
    permissions = status.permissions();
  }
  return ReplaceFile(path, WithProfileValue(before, section, key, value),
                     permissions);
}

}  // namespace platform
