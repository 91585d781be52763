// Profile files: the small INI files beside the program.
//
// These functions stand in for the Windows profile functions: they read and
// write whole files by the text rules of profile_text.h. Like those of
// Windows they take files saved as UTF-16 with a byte-order mark: such a
// file reads as its UTF-8 form and is written back in its own encoding
// (see text_encoding.h), line ends as they were.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text of a profile file for look-ups, or nothing when it cannot be read
// (missing, no permission, or no regular file: a folder, a FIFO, a device).
std::optional<std::string> ReadProfileText(const std::filesystem::path& path);

// The values of several keys of one section, each cut to its first
// mostBytes bytes: what FindProfileValues finds in ReadProfileText's text,
// cut, and the same nothing for every key when the file cannot be read.
// The file is read a piece at a time, only up to the section's end, so
// that a file of any size takes little memory, and a large one little time.
std::vector<std::optional<std::string>> ReadProfileValues(const std::filesystem::path& path,
                                                          std::string_view section,
                                                          std::span<const std::string_view> keys,
                                                          std::size_t mostBytes);

// Copies the key's value, or the default when the file, the section or the
// key does not exist, into buffer, cut to its first size - 1 bytes and
// zero-terminated. Returns the number of bytes copied, without the
// terminator; 0 also for a key with an empty value. size 0 copies nothing.
int GetPrivateProfileString(std::string_view section, std::string_view key,
                            std::string_view defaultValue, char* buffer, int size,
                            const std::filesystem::path& path);

// Sets the key's value, creating the file, the section and the key as needed,
// and leaves every other byte of the file as it was. The file is saved as
// every file of the program is (see SaveFile): replaced in one step, so a
// failed write leaves the old file whole, with its mode and, where the
// runner may, its owner and group; a link is written through to the file
// it leads to. The write is refused, and changes nothing, for a file that
// cannot be read whole, or that SaveFile would refuse (no regular file,
// read-only, not the runner's to write, more than one name), or is UTF-16
// that does not read exactly. A value holding a
// line break or a NUL byte would break the file's lines and is refused too,
// as is one that the file's encoding cannot hold. A file that does not
// exist yet starts from the text of startFrom, in its encoding, when that
// reads exactly; else from nothing. A file that holds the value already
// is left as it is, its time too. Returns true on success.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& path,
                               const std::optional<std::filesystem::path>& startFrom = {});

}  // namespace platform
