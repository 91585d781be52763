// Real files for tests: a fresh folder under the system's temporary folder,
// removed with everything in it when the test ends.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

class TempDir {
public:
  TempDir() : path_(std::filesystem::temp_directory_path() / UniqueName()) {
    std::filesystem::create_directory(path_);
  }
  ~TempDir() {
    AllowRemoval(path_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
  static std::string UniqueName() {
    std::random_device random;
    return "vardex-test-" + std::to_string(random()) + "-" + std::to_string(random());
  }

  // A test may have taken permissions away; removing needs them back.
  static void AllowRemoval(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) AllowRemoval(entry.path());
  }

  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes;
  char chunk[1 << 16];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0)
    bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
  return bytes;
}

// A file of before, a hole of holeSize bytes and after. The system keeps no
// blocks for the hole, which reads as NUL bytes: a large file costs little.
inline void WriteWithHole(const std::filesystem::path& path, std::string_view before,
                          std::uintmax_t holeSize, std::string_view after) {
  WriteBytes(path, before);
  std::filesystem::resize_file(path, before.size() + holeSize);
  std::ofstream file(path, std::ios::binary | std::ios::app);
  file.write(after.data(), static_cast<std::streamsize>(after.size()));
}

#ifndef _WIN32
// A FIFO: opening it to read waits for a writer, reading it for his bytes.
inline void MakeFifo(const std::filesystem::path& path) {
  if (mkfifo(path.c_str(), 0666) != 0)
    throw std::filesystem::filesystem_error("mkfifo", path,
                                            std::error_code(errno, std::generic_category()));
}
#endif

// Root may read and write whatever the permission bits say.
inline bool PermissionsBind() {
#ifdef _WIN32
  return false;
#else
  return geteuid() != 0;
#endif
}

// The line end of a file the program creates.
#ifdef _WIN32
inline constexpr std::string_view kNewFileLineEnd = "\r\n";
#else
inline constexpr std::string_view kNewFileLineEnd = "\n";
#endif
