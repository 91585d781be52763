#include "platform/file_io.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <system_error>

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

constexpr std::string_view kTemporaryMark = ".tmp-";
// A 64-bit number in hexadecimal.
constexpr std::size_t kMostTemporaryDigits = 16;

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A name no other writer picks, so that the exclusive create never takes
// over somebody else's file.
fs::path TemporaryPathBeside(const fs::path& path) {
  std::random_device random;
  const std::uint64_t number = (std::uint64_t{random()} << 32) ^ std::uint64_t{random()};
  char digits[kMostTemporaryDigits];
  const auto end = std::to_chars(digits, digits + sizeof digits, number, 16);
  fs::path temporary = path;
  temporary += std::string(kTemporaryMark) + std::string(digits, end.ptr);
  return temporary;
}

// Exactly a name TemporaryPathBeside gives: prefix, then lower-case
// hexadecimal digits.
bool IsTemporaryName(const fs::path& name, const fs::path& prefix) {
  const auto& text = name.native();
  const auto& start = prefix.native();
  if (text.size() <= start.size() || text.size() > start.size() + kMostTemporaryDigits ||
      text.compare(0, start.size(), start) != 0)
    return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start.size()), text.end(),
                     [](auto c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A replacement killed between creating its temporary file and the rename
// leaves that file for good; only regular files of exactly that naming go.
void RemoveTemporaryLeftovers(const fs::path& path) {
  fs::path prefix = path.filename();
  prefix += kTemporaryMark;
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(path), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (IsTemporaryName(entry->path().filename(), prefix) &&
        entry->symlink_status(ignored).type() == fs::file_type::regular)
      fs::remove(entry->path(), ignored);
  }
}

#ifdef _WIN32

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool MayWrite(const fs::path& path) { return _waccess(path.c_str(), 2) == 0; }

bool MayWriteFolder(const fs::path& folder) { return MayWrite(folder); }

// Windows keeps no mode or owner of the kind a replacement would keep.
bool WriteNewFile(const fs::path& path, std::string_view bytes,
                  const std::optional<FileAttributes>&) {
  std::FILE* file = _wfopen(path.c_str(), L"wbx");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

// Windows cannot sync a folder; its file system logs the rename itself.
void SyncFolder(const fs::path&) {}

// A new folder on Windows takes the rights of the user's folder it lies in.
void MakePrivateFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directory(folder, ignored);
}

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

// As the system decides when the file is opened, with the rights of the
// running program: not by the permission bits alone.
bool MayWrite(const fs::path& path) {
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool MayWriteFolder(const fs::path& folder) {
  return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Failing to give the file away is no reason to fail the write: only root
// may give a file to another user, and only a member to a group.
void KeepOwner(int fd, const FileAttributes& keep) {
  if (fchown(fd, keep.owner, keep.group) == 0) return;
  // The group at least keeps its members' access to the file.
  [[maybe_unused]] const int ignored = fchown(fd, static_cast<uid_t>(-1), keep.group);
}

bool WriteNewFile(const fs::path& path, std::string_view bytes,
                  const std::optional<FileAttributes>& keep) {
  // Created with at most the final rights, so that the text is never open
  // to more users than the old file was; fchmod gives back what the umask
  // took away.
  const mode_t mode = keep ? static_cast<mode_t>(keep->mode) : 0666;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return false;
  bool written = true;
  if (keep) {
    KeepOwner(fd, *keep);
    written = fchmod(fd, mode) == 0;
  }
  written = written && WriteAll(fd, bytes) && fsync(fd) == 0;
  return close(fd) == 0 && written;
}

// The rename changes the folder, which must reach the disk too, or a crash
// could bring the old file back. A file system that cannot sync a folder
// still has the new file in place.
void SyncFolder(const fs::path& folder) {
  const Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) fsync(fd.get());
}

void MakePrivateFolder(const fs::path& folder) { mkdir(folder.c_str(), 0700); }

#endif

}  // namespace

#ifdef _WIN32

namespace {

FileAttributes AttributesOf(const struct _stat64& info) {
  return {static_cast<std::uint32_t>(info.st_mode & 0777), 0, 0,
          static_cast<std::uint64_t>(info.st_nlink)};
}

}  // namespace

std::optional<RegularFile> ReadRegularFile(const fs::path& path, std::uint64_t mostBytes) {
  const FilePtr file(_wfopen(path.c_str(), L"rb"));
  if (!file) return std::nullopt;
  struct _stat64 info;
  if (_fstat64(_fileno(file.get()), &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG ||
      static_cast<std::uint64_t>(info.st_size) > mostBytes)
    return std::nullopt;
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  if (std::ferror(file.get())) return std::nullopt;
  return RegularFile{std::move(bytes), AttributesOf(info)};
}

std::optional<FileAttributes> RegularFileAttributes(const fs::path& path) {
  struct _stat64 info;
  if (_wstat64(path.c_str(), &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG)
    return std::nullopt;
  return AttributesOf(info);
}

#else

namespace {

FileAttributes AttributesOf(const struct stat& info) {
  return {static_cast<std::uint32_t>(info.st_mode & 07777), info.st_uid, info.st_gid,
          static_cast<std::uint64_t>(info.st_nlink)};
}

}  // namespace

std::optional<RegularFile> ReadRegularFile(const fs::path& path, std::uint64_t mostBytes) {
  // Opening a FIFO without O_NONBLOCK waits for a writer, maybe for ever.
  const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat info;
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uint64_t>(info.st_size) > mostBytes)
    return std::nullopt;
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  if (!ReadUpToSize(fd.get(), bytes)) return std::nullopt;
  return RegularFile{std::move(bytes), AttributesOf(info)};
}

std::optional<FileAttributes> RegularFileAttributes(const fs::path& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return AttributesOf(info);
}

#endif

std::optional<RegularFile> ReadRegularFile(const fs::path& path) {
  return ReadRegularFile(path, std::numeric_limits<std::uint64_t>::max());
}

fs::path FinalTarget(const fs::path& path) {
  // As many links as Linux follows before it gives up.
  constexpr int kMostLinks = 40;
  fs::path target = path;
  std::error_code error;
  for (int followed = 0; followed < kMostLinks && fs::is_symlink(fs::symlink_status(target, error));
       ++followed) {
    fs::path next = fs::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? std::move(next) : target.parent_path() / next;
  }
  return target;
}

bool MayReplace(const fs::path& path) {
  const fs::path target = FinalTarget(path);
  if (!MayWriteFolder(FolderOf(target))) return false;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(target, error);
  if (status.type() == fs::file_type::not_found) return true;
  return (status.permissions() & fs::perms::owner_write) != fs::perms::none && MayWrite(target);
}

bool ReplaceFile(const fs::path& path, std::string_view bytes,
                 const std::optional<FileAttributes>& keep) {
  RemoveTemporaryLeftovers(path);
  const fs::path temporary = TemporaryPathBeside(path);
  std::error_code error;
  bool done = WriteNewFile(temporary, bytes, keep);
  if (done) {
    fs::rename(temporary, path, error);
    done = !error;
  }
  if (!done) {
    fs::remove(temporary, error);
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool MakePrivateFolders(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  const fs::path parent = folder.parent_path();
  if (!parent.empty() && parent != folder && !MakePrivateFolders(parent)) return false;
  MakePrivateFolder(folder);
  return fs::is_directory(folder, error);
}

}  // namespace platform
