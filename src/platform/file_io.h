// Reading and replacing the program's files.
//
// Only regular files are read, and never more than they held when opened:
// a FIFO is not waited on, and a device or a file that grows while it is
// read cannot make the program read without end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What a replacement keeps of the file it replaces.
struct FileAttributes {
  std::uint32_t mode;  // the permission bits
  std::uint32_t owner;
  std::uint32_t group;
  std::uint64_t links;  // the file's names (hard links)
};

struct RegularFile {
  std::string bytes;
  FileAttributes attributes;
};

// The bytes of a regular file, as many as it held when it was opened, with
// its attributes; nothing when there is no file, when it is not a regular
// file (a folder, a FIFO, a device) or when it cannot be read. The type is
// that of the file opened, not of whatever the path named a moment before.
std::optional<RegularFile> ReadRegularFile(const std::filesystem::path& path);

}  // namespace platform
