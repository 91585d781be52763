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
#include <windows.h>
// windows.h names ReplaceFileW so; this file defines the core's own.
#undef ReplaceFile
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.h"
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

// Hands the first size bytes of an open file to take a piece at a time,
// each read by readUpTo(data, count), which reads fewer bytes only where
// the file ends and gives nothing on a read error.
template <class ReadUpTo>
bool TakePieces(std::uint64_t size, std::size_t pieceBytes, ReadUpTo readUpTo,
                const std::function<bool(std::string_view)>& take) {
  std::string piece(static_cast<std::size_t>(std::min<std::uint64_t>(size, pieceBytes)), '\0');
  for (std::uint64_t left = size; left > 0;) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left, pieceBytes));
    const std::optional<std::size_t> got = readUpTo(piece.data(), wanted);
    if (!got) return false;
    // A file that has shrunk meanwhile ends with a short piece.
    if (*got == 0 || !take(std::string_view(piece.data(), *got)) || *got < wanted) return true;
    left -= *got;
  }
  return true;
}

#ifdef _WIN32

// Closes a handle when it goes out of scope.
class Handle {
public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
  HANDLE handle_;
};

// The read-only attribute is all the say Windows gives a file of its own;
// the rights of its folder are in access lists that only an attempt tests.
bool MayWrite(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

// A folder's read-only attribute only marks it for Explorer; whether the
// runner may create a file there, as in an installed copy's folder under
// Program Files, only creating one tells.
bool MayWriteFolder(const fs::path& folder) {
  const fs::path probe = TemporaryPathBeside(folder / "Vardex");
  const Handle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return file.valid();
}

// The attributes a replacement keeps: what Explorer shows of a file, not
// what marks it read-only, which MayReplace refuses, nor its access list,
// which is its folder's as for any new file there.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Created with the old file's attributes, as the POSIX replacement keeps
// its mode: a hidden settings file stays hidden.
std::error_code LastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

std::error_code WriteNewFile(const fs::path& path, std::string_view bytes,
                             const std::optional<FileAttributes>& keep) {
  const DWORD attributes = keep ? (keep->mode & kKeptAttributes) : 0;
  const Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return LastError();
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), chunk, &written, nullptr)) return LastError();
    if (written == 0) return std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(written);
  }
  return FlushFileBuffers(file.get()) != 0 ? std::error_code() : LastError();
}

// Within one folder the move is a rename, atomic; never a copy, which a
// move to another volume would be. Write-through makes it last, as the
// folder's sync does on POSIX. A file another program holds open without
// leave to delete it is not replaced: the move fails and the old text
// stays.
std::error_code MoveOver(const fs::path& temporary, const fs::path& path) {
  return MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0
             ? std::error_code()
             : LastError();
}

// Windows says little more of a refused write than that it was refused.
WriteFailure FailureOf(const std::error_code& error) {
  const auto code = static_cast<DWORD>(error.value());
  if (error.category() == std::system_category() &&
      (code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL))
    return WriteFailure::kDiskFull;
  return WriteFailure::kOther;
}

// A new folder on Windows takes the rights of the user's folder it lies in.
void MakePrivateFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directory(folder, ignored);
}

#else

// Reads up to size bytes; fewer when the file has shrunk meanwhile.
std::optional<std::size_t> ReadUpTo(int fd, char* data, std::size_t size) {
  std::size_t count = 0;
  while (count < size) {
    const ssize_t got = read(fd, data + count, size - count);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    count += static_cast<std::size_t>(got);
  }
  return count;
}

// As the system decides when the file is opened, with the rights of the
// running program: not by the permission bits alone.
bool MayWrite(const fs::path& path) {
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool MayWriteFolder(const fs::path& folder) {
  return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    // A disk that takes no byte more says so at the next write.
    if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Failing to give the file away is no reason to fail the write: only root
// may give a file to another user, and only a member to a group.
void KeepOwner(int fd, const FileAttributes& keep) {
  if (fchown(fd, keep.owner, keep.group) == 0) return;
  // The group at least keeps its members' access to the file.
  [[maybe_unused]] const int ignored = fchown(fd, static_cast<uid_t>(-1), keep.group);
}

std::error_code WriteNewFile(const fs::path& path, std::string_view bytes,
                             const std::optional<FileAttributes>& keep) {
  // Created with at most the final rights, so that the text is never open
  // to more users than the old file was; fchmod gives back what the umask
  // took away.
  const mode_t mode = keep ? static_cast<mode_t>(keep->mode) : 0666;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return LastError();
  std::error_code error;
  if (keep) {
    KeepOwner(fd, *keep);
    if (fchmod(fd, mode) != 0) error = LastError();
  }
  if (!error) error = WriteAll(fd, bytes);
  if (!error && fsync(fd) != 0) error = LastError();
  // A file system that writes late, as NFS does, may say only now that the
  // disk is full.
  if (close(fd) != 0 && !error) error = LastError();
  return error;
}

// The rename changes the folder, which must reach the disk too, or a crash
// could bring the old file back. A file system that cannot sync a folder
// still has the new file in place.
void SyncFolder(const fs::path& folder) {
  const Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) fsync(fd.get());
}

// The rename is atomic, and the folder's sync makes it last.
std::error_code MoveOver(const fs::path& temporary, const fs::path& path) {
  std::error_code error;
  fs::rename(temporary, path, error);
  if (!error) SyncFolder(FolderOf(path));
  return error;
}

WriteFailure FailureOf(const std::error_code& error) {
  if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
    return WriteFailure::kDiskFull;
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system)
    return WriteFailure::kReadOnlyFolder;
  return WriteFailure::kOther;
}

void MakePrivateFolder(const fs::path& folder) { mkdir(folder.c_str(), 0700); }

#endif

// Writes the new file beside path and renames it over path. With keep,
// the new file has those attributes from its creation on.
std::error_code ReplaceFile(const fs::path& path, std::string_view bytes,
                            const std::optional<FileAttributes>& keep) {
  RemoveTemporaryLeftovers(path);
  const fs::path temporary = TemporaryPathBeside(path);
  std::error_code error = WriteNewFile(temporary, bytes, keep);
  if (!error) error = MoveOver(temporary, path);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  return error;
}

}  // namespace

#ifdef _WIN32

namespace {

// Others may still replace or remove the file while it is read, as on
// POSIX; a folder does not open without backup semantics.
Handle OpenToRead(const fs::path& path) {
  return Handle(CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// What the open handle tells of a file on a disk, or nothing for anything
// else.
std::optional<BY_HANDLE_FILE_INFORMATION> DiskFileInformation(const Handle& file) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(file.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return std::nullopt;
  return info;
}

FileAttributes AttributesOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwFileAttributes, 0, 0, info.nNumberOfLinks};
}

std::uint64_t SizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

// Reads up to size bytes; fewer when the file has shrunk meanwhile.
std::optional<std::size_t> ReadUpTo(const Handle& file, char* data, std::size_t size) {
  std::size_t count = 0;
  while (count < size) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(size - count, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(file.get(), data + count, chunk, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    count += got;
  }
  return count;
}

}  // namespace

std::optional<RegularFile> ReadRegularFile(const fs::path& path, std::uint64_t mostBytes) {
  const Handle file = OpenToRead(path);
  const std::optional<BY_HANDLE_FILE_INFORMATION> info = DiskFileInformation(file);
  if (!info || SizeOf(*info) > mostBytes) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(SizeOf(*info)), '\0');
  const std::optional<std::size_t> count = ReadUpTo(file, bytes.data(), bytes.size());
  if (!count) return std::nullopt;
  bytes.resize(*count);
  return RegularFile{std::move(bytes), AttributesOf(*info)};
}

bool ReadRegularFileInPieces(const fs::path& path, std::size_t pieceBytes,
                             const std::function<bool(std::string_view)>& take) {
  const Handle file = OpenToRead(path);
  const std::optional<BY_HANDLE_FILE_INFORMATION> info = DiskFileInformation(file);
  if (!info) return false;
  return TakePieces(
      SizeOf(*info), pieceBytes,
      [&file](char* data, std::size_t size) { return ReadUpTo(file, data, size); }, take);
}

std::optional<FileAttributes> RegularFileAttributes(const fs::path& path) {
  const std::optional<BY_HANDLE_FILE_INFORMATION> info = DiskFileInformation(OpenToRead(path));
  if (!info) return std::nullopt;
  return AttributesOf(*info);
}

#else

namespace {

FileAttributes AttributesOf(const struct stat& info) {
  return {static_cast<std::uint32_t>(info.st_mode & 07777), info.st_uid, info.st_gid,
          static_cast<std::uint64_t>(info.st_nlink)};
}

// Opening a FIFO without O_NONBLOCK waits for a writer, maybe for ever.
int OpenToRead(const fs::path& path) {
  return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// What the open descriptor tells of a regular file, or nothing for anything
// else.
std::optional<struct stat> RegularFileInformation(const Descriptor& fd) {
  struct stat info;
  if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info;
}

}  // namespace

std::optional<RegularFile> ReadRegularFile(const fs::path& path, std::uint64_t mostBytes) {
  const Descriptor fd(OpenToRead(path));
  const std::optional<struct stat> info = RegularFileInformation(fd);
  if (!info || static_cast<std::uint64_t>(info->st_size) > mostBytes) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(info->st_size), '\0');
  const std::optional<std::size_t> count = ReadUpTo(fd.get(), bytes.data(), bytes.size());
  if (!count) return std::nullopt;
  bytes.resize(*count);
  return RegularFile{std::move(bytes), AttributesOf(*info)};
}

bool ReadRegularFileInPieces(const fs::path& path, std::size_t pieceBytes,
                             const std::function<bool(std::string_view)>& take) {
  const Descriptor fd(OpenToRead(path));
  const std::optional<struct stat> info = RegularFileInformation(fd);
  if (!info) return false;
  return TakePieces(
      static_cast<std::uint64_t>(info->st_size), pieceBytes,
      [&fd](char* data, std::size_t size) { return ReadUpTo(fd.get(), data, size); }, take);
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

WriteFailure WhyNotWritable(const fs::path& path) {
  const fs::path target = FinalTarget(path);
  const fs::path folder = FolderOf(target);
  std::error_code error;
  const fs::file_status status = fs::symlink_status(target, error);
  if (status.type() == fs::file_type::not_found)
    return MayWriteFolder(folder) ? WriteFailure::kNone : WriteFailure::kReadOnlyFolder;
  if (status.type() != fs::file_type::regular) return WriteFailure::kNotAFile;
  const std::optional<FileAttributes> attributes = RegularFileAttributes(target);
  if (!attributes) return WriteFailure::kOther;
  if (attributes->links > 1) return WriteFailure::kOtherNames;
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none || !MayWrite(target))
    return WriteFailure::kReadOnlyFile;
  if (!MayWriteFolder(folder)) return WriteFailure::kReadOnlyFolder;
  return WriteFailure::kNone;
}

WriteFailure SaveFile(const fs::path& path, std::string_view bytes) {
  // A link stays a link: the file it leads to is replaced, in its folder.
  const fs::path target = FinalTarget(path);
  if (const WriteFailure failure = WhyNotWritable(target); failure != WriteFailure::kNone)
    return failure;
  const std::optional<FileAttributes> keep = RegularFileAttributes(target);
  if (const std::error_code error = ReplaceFile(target, bytes, keep)) return FailureOf(error);
  return WriteFailure::kNone;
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
