// Profile files: the small INI files beside the program.
//
// These functions stand in for the Windows profile functions and keep their
// rules, on which the language files and the settings file rely:
//  - "[name]" begins a section; "name=value" inside a section gives a key.
//    Spaces and tabs around names do not count; names compare without case.
//  - A value is the text after the first "=", trimmed of spaces and tabs at
//    both ends, and loses one pair of matching single or double quotes.
//  - Values are byte strings: nothing converts their characters.
// Beyond those rules: a UTF-8 byte-order mark at the start of a file is
// skipped, lines end with LF, CRLF or CR, a value ends at a NUL byte, and the
// first of repeated sections or keys is the one that counts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A profile file parsed once, for many look-ups.
class ProfileFile {
public:
  // Reads and parses the file. A file that cannot be read (missing, a folder,
  // no permission) parses as an empty file.
  static ProfileFile Load(const std::filesystem::path& path);
  static ProfileFile Parse(std::string bytes);

  // The value of a key, or nothing when the section or the key is missing.
  std::optional<std::string_view> Find(std::string_view section,
                                       std::string_view key) const;

private:
  // Names and values are places in the file's own bytes, which stay valid
  // when the object moves or is copied, so that a key costs no allocation.
  struct Span {
    std::size_t offset;
    std::size_t size;
  };
  struct Key {
    Span name;
    Span value;
  };
  // Only the first section of each name, with the keys it holds: a look-up
  // passes the other sections' names, never their keys.
  struct Section {
    Span name;
    std::vector<Key> keys;
  };

  std::string_view Text(Span span) const;
  // text lies in bytes_, or is empty and may lie nowhere.
  Span SpanOf(std::string_view text) const;

  std::string bytes_;
  std::vector<Section> sections_;
};

// Copies the key's value, or the default when the file, the section or the
// key does not exist, into buffer, cut to its first size - 1 bytes and
// zero-terminated. Returns the number of bytes copied, without the
// terminator; 0 also for a key with an empty value. size 0 copies nothing.
int GetPrivateProfileString(std::string_view section, std::string_view key,
                            std::string_view defaultValue, char* buffer,
                            int size, const std::filesystem::path& path);

// The same look-up on a file already parsed.
int GetProfileValue(const ProfileFile& file, std::string_view section,
                    std::string_view key, std::string_view defaultValue,
                    char* buffer, int size);

// Sets the key's value, creating the file, the section and the key as needed,
// and leaves every other byte of the file as it was. The file is replaced
// atomically (a temporary file beside it, then a rename), so a failed write
// leaves the old file whole. A value holding a line break or a NUL byte would
// break the file's lines and is refused. Returns true on success.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value,
                               const std::filesystem::path& path);

// The text of a whole file after setting a key, the pure part of the write.
std::string WithProfileValue(std::string_view bytes, std::string_view section,
                             std::string_view key, std::string_view value);

}  // namespace platform
