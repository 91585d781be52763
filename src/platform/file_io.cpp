#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

#else

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }

private:
  int fd_;
};

// Reads up to bytes.size() bytes; fewer when the file has shrunk meanwhile.
bool ReadUpToSize(int fd, std::string& bytes) {
  std::size_t count = 0;
  while (count < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + count, bytes.size() - count);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    count += static_cast<std::size_t>(got);
  }
  bytes.resize(count);
  return true;
}

#endif

}  // namespace

#ifdef _WIN32

std::optional<RegularFile> ReadRegularFile(const fs::path& path) {
  const FilePtr file(_wfopen(path.c_str(), L"rb"));
  if (!file) return std::nullopt;
  struct _stat64 info;
  if (_fstat64(_fileno(file.get()), &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG)
    return std::nullopt;
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  if (std::ferror(file.get())) return std::nullopt;
  return RegularFile{std::move(bytes),
                     {static_cast<std::uint32_t>(info.st_mode & 0777), 0, 0,
                      static_cast<std::uint64_t>(info.st_nlink)}};
}

#else

std::optional<RegularFile> ReadRegularFile(const fs::path& path) {
  // Opening a FIFO without O_NONBLOCK waits for a writer, maybe for ever.
  const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat info;
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  if (!ReadUpToSize(fd.get(), bytes)) return std::nullopt;
  return RegularFile{std::move(bytes),
                     {static_cast<std::uint32_t>(info.st_mode & 07777), info.st_uid, info.st_gid,
                      static_cast<std::uint64_t>(info.st_nlink)}};
}

#endif

}  // namespace platform
