#include "platform/module_file.h"

#include <system_error>

#ifndef _WIN32
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/descriptor.h"
#endif

namespace platform {

#ifdef _WIN32

// Windows' loader checks a DLL's sections against the file itself, and
// there are no FIFOs among its files.
ModuleFileProblem CheckModuleFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return ModuleFileProblem::kMissing;
  if (status.type() != std::filesystem::file_type::regular) return ModuleFileProblem::kNotAFile;
  return ModuleFileProblem::kNone;
}

#else

namespace {

// The running program's own kind of ELF file, the only kind it loads.
using FileHeader = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
#if __SIZEOF_POINTER__ == 8
constexpr unsigned char kOwnClass = ELFCLASS64;
#else
constexpr unsigned char kOwnClass = ELFCLASS32;
#endif

bool ReadAt(int fd, void* data, std::size_t size, std::uint64_t offset) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

// Whether bytes from offset on lie within a file of size bytes.
bool Within(std::uint64_t offset, std::uint64_t count, std::uint64_t size) {
  return count <= size && offset <= size - count;
}

// Every part that the program headers name lies within the file. A file
// that is no ELF file of the program's own kind, or too short to say, is
// one the loader refuses by reading, before it maps anything.
bool HoldsItsParts(int fd, std::uint64_t size) {
  FileHeader header;
  if (size < sizeof header || !ReadAt(fd, &header, sizeof header, 0) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kOwnClass ||
      header.e_phentsize != sizeof(ProgramHeader))
    return true;
  const std::uint64_t tableBytes = std::uint64_t{header.e_phnum} * sizeof(ProgramHeader);
  if (!Within(header.e_phoff, tableBytes, size)) return false;
  std::vector<ProgramHeader> parts(header.e_phnum);
  if (!ReadAt(fd, parts.data(), tableBytes, header.e_phoff)) return false;
  for (const ProgramHeader& part : parts)
    if (!Within(part.p_offset, part.p_filesz, size)) return false;
  return true;
}

}  // namespace

ModuleFileProblem CheckModuleFile(const std::filesystem::path& path) {
  const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return errno == ENOENT ? ModuleFileProblem::kMissing : ModuleFileProblem::kNone;
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) return ModuleFileProblem::kNone;
  if (!S_ISREG(info.st_mode)) return ModuleFileProblem::kNotAFile;
  return HoldsItsParts(fd.get(), static_cast<std::uint64_t>(info.st_size))
             ? ModuleFileProblem::kNone
             : ModuleFileProblem::kNotWhole;
}

#endif

}  // namespace platform
