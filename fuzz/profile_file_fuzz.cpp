// The profile-file reader and writer on arbitrary files.
//
// The input's first line asks "section<TAB>key<TAB>value"; the bytes after
// it are the file, 8-bit or UTF-16. The target reads the key from the file
// on disk, writes the value back and checks what profile_file.h,
// profile_text.h, profile_scan.h and text_encoding.h promise.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"
#include "platform/profile_scan.h"
#include "platform/profile_text.h"
#include "platform/text_encoding.h"
#include "require.h"
#include "support/temp_dir.h"

namespace {

using platform::FindProfileValue;

constexpr std::string_view kDefault = "<none>";

struct Request {
  std::string_view section;
  std::string_view key;
  std::string_view value;
  std::string_view file;
  std::string text;  // what the file reads as
};

// Splits off the first field of line at a tab; the last field takes the rest.
std::string_view NextField(std::string_view& line) {
  const std::size_t tab = line.find('\t');
  const std::string_view field = line.substr(0, tab);
  line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
  return field;
}

Request ReadRequest(std::string_view input) {
  const std::size_t end = input.find('\n');
  std::string_view line = input.substr(0, end);
  Request request;
  request.section = NextField(line);
  request.key = NextField(line);
  request.value = line;
  if (end != std::string_view::npos) request.file = input.substr(end + 1);
  request.text = platform::DecodeText(std::string(request.file)).text;
  return request;
}

bool BreaksLines(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool HasBlankEnd(std::string_view s) {
  constexpr std::string_view kBlanks = " \t";
  return !s.empty() && (kBlanks.find(s.front()) != std::string_view::npos ||
                        kBlanks.find(s.back()) != std::string_view::npos);
}

// Names and a value that read back as they were written: reading trims
// blanks and one pair of quotes, "=" ends a key, "]" a section name, and a
// key line that begins with "[" may read as a section.
bool ReadsBackAsWritten(const Request& request) {
  const std::string_view value = request.value;
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return !HasBlankEnd(request.section) && !HasBlankEnd(request.key) && !HasBlankEnd(value) &&
         !quoted && request.section.find(']') == std::string_view::npos &&
         request.key.find('=') == std::string_view::npos && !request.key.starts_with('[');
}

// A read into a buffer of size bytes copies the first size - 1 bytes of
// what the file holds, or of the default, and a terminator.
void CheckRead(const std::filesystem::path& path, const Request& request, int size) {
  char buffer[512];
  std::memset(buffer, '#', sizeof buffer);
  const int count =
      platform::GetPrivateProfileString(request.section, request.key, kDefault, buffer, size, path);
  if (size == 0) {
    FUZZ_REQUIRE(count == 0 && buffer[0] == '#');
    return;
  }
  const std::string_view expected =
      FindProfileValue(request.text, request.section, request.key).value_or(kDefault);
  const std::size_t room = static_cast<std::size_t>(size - 1);
  FUZZ_REQUIRE(static_cast<std::size_t>(count) == std::min(expected.size(), room));
  FUZZ_REQUIRE(std::memcmp(buffer, expected.data(), static_cast<std::size_t>(count)) == 0);
  FUZZ_REQUIRE(buffer[count] == '\0');
}

// One pass for several keys finds what a look-up of each finds: the
// request's key, its section's name as a key, and a key of the dictionary.
void CheckLookUps(const Request& request) {
  const std::string_view keys[] = {request.key, request.section, "LanguageID", request.key};
  const auto values = platform::FindProfileValues(request.text, request.section, keys);
  for (std::size_t i = 0; i < std::size(keys); ++i)
    FUZZ_REQUIRE(values[i] == FindProfileValue(request.text, request.section, keys[i]));
}

std::optional<std::string> Cut(std::optional<std::string_view> value, std::size_t mostBytes) {
  if (!value) return std::nullopt;
  return std::string(value->substr(0, mostBytes));
}

// The same keys in the text read a piece at a time, as a large language
// file is: the same values, cut. The request's value sets the size of the
// pieces, so that the fuzzer cuts lines, names, marks and quotes anywhere.
void CheckScanInPieces(const Request& request) {
  const std::string_view keys[] = {request.key, request.section, "LanguageID", request.key};
  const std::size_t pieceBytes = 1 + request.value.size() % 16;
  for (const std::size_t mostBytes : {std::size_t{2}, std::size_t{511}}) {
    platform::ProfileKeyScan scan(request.section, keys, mostBytes);
    for (std::size_t at = 0; at < request.text.size(); at += pieceBytes)
      if (!scan.Read(std::string_view(request.text).substr(at, pieceBytes))) break;
    const std::vector<std::optional<std::string>> values = std::move(scan).Values();
    const auto expected = platform::FindProfileValues(request.text, request.section, keys);
    for (std::size_t i = 0; i < std::size(keys); ++i)
      FUZZ_REQUIRE(values[i] == Cut(expected[i], mostBytes));
  }
}

// Bytes the write took away: what lies between the longest common start
// and the longest common end of the file before and after.
std::string_view Removed(std::string_view before, std::string_view after) {
  std::size_t start = 0;
  while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
  std::size_t end = 0;
  while (end < before.size() - start && end < after.size() - start &&
         before[before.size() - 1 - end] == after[after.size() - 1 - end])
    ++end;
  return before.substr(start, before.size() - start - end);
}

// The file after the write, as the text rules and the file's encoding make
// it; nothing when the file must stay as it is.
std::optional<std::string> ExpectedAfterWrite(const Request& request) {
  const platform::DecodedText before = platform::DecodeText(std::string(request.file));
  if (!before.exact) return std::nullopt;
  return platform::EncodeText(
      platform::WithProfileValue(before.text, request.section, request.key, request.value),
      before.encoding);
}

void CheckWrite(const TempDir& folder, const std::filesystem::path& path, const Request& request) {
  const bool written =
      platform::WritePrivateProfileString(request.section, request.key, request.value, path);
  const std::string after = ReadBytes(path);

  if (BreaksLines(request.value)) FUZZ_REQUIRE(!written);
  const bool linesIntact =
      !BreaksLines(request.section) && !BreaksLines(request.key) && !BreaksLines(request.value);
  const std::optional<std::string> expected = ExpectedAfterWrite(request);
  // A writable file in a writable folder: nothing else may make it fail.
  if (linesIntact && expected) FUZZ_REQUIRE(written);
  // The temporary file beside it is gone, whatever the outcome.
  FUZZ_REQUIRE(std::distance(std::filesystem::directory_iterator(folder.path()),
                             std::filesystem::directory_iterator()) == 1);
  if (!written) {
    FUZZ_REQUIRE(after == request.file);
    return;
  }

  FUZZ_REQUIRE(after == expected);
  if (!linesIntact) return;
  // Every other line stays as it was: at most the text of one line gives
  // way to the key's.
  const std::string textAfter = platform::DecodeText(after).text;
  FUZZ_REQUIRE(Removed(request.text, textAfter).find_first_of("\r\n") == std::string_view::npos);
  if (ReadsBackAsWritten(request))
    FUZZ_REQUIRE(FindProfileValue(textAfter, request.section, request.key) == request.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempDir folder;
  const std::filesystem::path path = folder / "Vardex.ini";
  const Request request = ReadRequest(std::string_view(reinterpret_cast<const char*>(data), size));
  WriteBytes(path, request.file);

  FUZZ_REQUIRE(platform::ReadProfileText(path) == request.text);
  for (const int bufferSize : {0, 1, 2, 512}) CheckRead(path, request, bufferSize);
  CheckLookUps(request);
  CheckScanInPieces(request);

  CheckWrite(folder, path, request);
  return 0;
}
