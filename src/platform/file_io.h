// Reading and replacing the program's files.
//
// Only regular files are read, and never more than they held when opened:
// a FIFO is not waited on, and a device or a file that grows while it is
// read cannot make the program read without end. A file is replaced
// atomically, so that a crash or a full disk never leaves a part of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a replacement keeps of the file it replaces.
struct FileAttributes {
  std::uint32_t mode;  // the permission bits; on Windows the FILE_ATTRIBUTE_ flags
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

// The same, for a file that may hold at most mostBytes: a larger one gives
// nothing and none of its bytes are read, so that a file from anyone
// cannot make the program hold more than that.
std::optional<RegularFile> ReadRegularFile(const std::filesystem::path& path,
                                           std::uint64_t mostBytes);

// The same bytes a piece at a time, for a file too large to hold whole:
// each piece goes to take, in order, until take returns false or the file
// ends. Every piece but the last holds pieceBytes bytes. False when there
// is no regular file or it cannot be read, maybe after some pieces.
bool ReadRegularFileInPieces(const std::filesystem::path& path, std::size_t pieceBytes,
                             const std::function<bool(std::string_view)>& take);

// The attributes of the regular file at path, links followed; nothing when
// there is none or it cannot be looked at.
std::optional<FileAttributes> RegularFileAttributes(const std::filesystem::path& path);

// The file that path finally names: links followed to their last target,
// which need not exist.
std::filesystem::path FinalTarget(const std::filesystem::path& path);

// Whether the runner may put a new file at path (its final target): he may
// write the folder, and a file already there is his to write and not made
// read-only, which its owner's write bit says even to root.
bool MayReplace(const std::filesystem::path& path);

// Why a file was not written, as the user is told.
enum class WriteFailure {
  kNone,            // it was written
  kNotAFile,        // a folder, a FIFO or a device stands at the path
  kOtherNames,      // the file has more names (hard links), which would keep the old bytes
  kReadOnlyFile,    // the file is not the runner's to write, or is made read-only
  kReadOnlyFolder,  // its folder takes no new file
  kDiskFull,        // or the runner's quota is used up
  kOther,           // the system refused for a reason of its own
};

// What stands in the way of SaveFile at path, as it looks before a byte is
// written; kNone when nothing does.
WriteFailure WhyNotWritable(const std::filesystem::path& path);

// The one way the program writes its files, the settings, plans and
// exports alike. The bytes go to the file that path finally names (a link
// is written through to its target) and replace it in one step: a reader
// sees the old file or the new one, never a part of either. The new file
// is written beside it under the name "<name>.tmp-<hex digits>" and
// renamed over it; such files left by an earlier save that never ended are
// removed first. It has the old file's mode from its creation on, and the
// old owner and group where the runner may give them (on Windows the old
// attributes, such as hidden); a new file has the mode of any new file.
// Only a regular file is replaced, never a FIFO, a device or a folder, and
// never one of several names, which would keep the old bytes. Nothing is
// changed unless the result is kNone.
WriteFailure SaveFile(const std::filesystem::path& path, std::string_view bytes);

// Makes folder and its missing parents, each open to its owner only, as
// the XDG rules ask of the folders they name. True when folder is a folder
// then.
bool MakePrivateFolders(const std::filesystem::path& folder);

}  // namespace platform
