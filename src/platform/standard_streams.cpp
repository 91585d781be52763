#include "platform/standard_streams.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#endif

#include <algorithm>
#include <array>
#include <cstdio>

namespace platform {

void OccupyClosedStandardStreams() {
#ifndef _WIN32
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower ones are open by now: the lowest free number is this one.
    const int mode = descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY;
    if (open("/dev/null", mode) < 0) return;
  }
#endif
}

Result<std::string, InputFailure> ReadStandardInput(std::uint64_t mostBytes) {
  std::string bytes;
  std::array<char, 1 << 16> piece;
  for (;;) {
    const std::uint64_t left = mostBytes + 1 - bytes.size();
    const std::size_t got =
        std::fread(piece.data(), 1,
                   static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size())), stdin);
    bytes.append(piece.data(), got);
    if (bytes.size() > mostBytes) return InputFailure::kTooLarge;
    if (got == 0) break;
  }
  if (std::ferror(stdin)) return InputFailure::kUnreadable;
  return bytes;
}

bool IsStandardInputPipe([[maybe_unused]] const std::filesystem::path& path) {
#ifdef _WIN32
  return false;
#else
  struct stat input;
  struct stat named;
  return fstat(STDIN_FILENO, &input) == 0 && (S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode)) &&
         stat(path.c_str(), &named) == 0 && named.st_dev == input.st_dev &&
         named.st_ino == input.st_ino;
#endif
}

}  // namespace platform
