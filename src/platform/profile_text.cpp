/*
 * Looks up and edits keys in a profile text held whole in memory. Both walk the lines with
 * LineReader and let ClassifyLine tell what each one is, so they agree on which section and key
 * line count. Look-ups return views into the given text, which must outlive them; an edit settles
 * on a byte offset and has Spliced build a new string around it.
 */
#include "platform/profile_text.h"

#include <variant>

#include "platform/ascii_case.h"
#include "platform/profile_lines.h"

namespace platform {

namespace {

#ifdef _WIN32
constexpr std::string_view kNewFileLineEnd = "\r\n";
#else
constexpr std::string_view kNewFileLineEnd = "\n";
#endif

bool IsSectionNamed(const LineKind& kind, std::string_view name) {
  const auto* section = std::get_if<SectionLine>(&kind);
  return section != nullptr && EqualIgnoringAsciiCase(section->name, name);
}

bool IsKeyNamed(const LineKind& kind, std::string_view name) {
  const auto* key = std::get_if<KeyLine>(&kind);
  return key != nullptr && EqualIgnoringAsciiCase(key->name, name);
}

// text with the removed bytes at offset replaced by inserted.
std::string Spliced(std::string_view text, std::size_t offset, std::size_t removed,
                    std::string_view inserted) {
  std::string result;
  result.reserve(text.size() - removed + inserted.size());
  result.append(text.substr(0, offset));
  result.append(inserted);
  result.append(text.substr(offset + removed));
  return result;
}

}  // namespace

std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key) {
  return FindProfileValues(text, section, std::span(&key, 1)).front();
}

std::vector<std::optional<std::string_view>> FindProfileValues(
    std::string_view text, std::string_view section, std::span<const std::string_view> keys) {
  std::vector<std::optional<std::string_view>> values(keys.size());
  std::size_t missing = keys.size();
  bool inSection = false;
  LineReader lines(text);
  for (std::optional<Line> line = lines.Next(); line && missing > 0; line = lines.Next()) {
    const LineKind kind = ClassifyLine(line->text);
    if (const auto* header = std::get_if<SectionLine>(&kind)) {
      // Only the first section of the name counts, so its end ends the search.
      if (inSection) break;
      inSection = EqualIgnoringAsciiCase(header->name, section);
    } else if (const auto* entry = std::get_if<KeyLine>(&kind); entry && inSection) {
      // The loop goes on after a match, so a key asked for twice gets its value in both places.
      for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!values[i] && EqualIgnoringAsciiCase(entry->name, keys[i])) {
          values[i] = entry->value;
          --missing;
        }
      }
    }
  }
  return values;
}

std::string WithProfileValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value) {
  std::string keyLine(key);
  keyLine.append("=").append(value);
  LineReader lines(text);
  std::optional<Line> line = lines.Next();
  // The first line's end stands for the whole text, so lines added to a CRLF file end in CRLF too.
  const std::string_view lineEnd = line && !line->end.empty() ? line->end : kNewFileLineEnd;

  std::optional<Line> last;
  while (line && !IsSectionNamed(ClassifyLine(line->text), section)) {
    last = line;
    line = lines.Next();
  }
  if (!line) {
    // A last line "a=1" without an end gets one first, or the new header would run into it as
    // "a=1[name]".
    std::string appended = last && last->end.empty() ? std::string(lineEnd) : "";
    appended.append("[").append(section).append("]").append(lineEnd);
    appended.append(keyLine).append(lineEnd);
    return Spliced(text, text.size(), 0, appended);
  }

  // The section runs up to the next section line; a new key goes after its
  // last line with text, before the blank lines that part it from the next.
  Line lastFilled = *line;
  for (line = lines.Next(); line; line = lines.Next()) {
    const LineKind kind = ClassifyLine(line->text);
    if (std::holds_alternative<SectionLine>(kind)) break;
    // Only the line's text is replaced, not its end: " Key = 1" becomes "key=2", in the caller's
    // spelling and without the blanks.
    if (IsKeyNamed(kind, key)) return Spliced(text, line->offset, line->text.size(), keyLine);
    if (!IsBlankLine(line->text)) lastFilled = *line;
  }
  std::string inserted = lastFilled.end.empty() ? std::string(lineEnd) : "";
  inserted += keyLine;
  inserted += lineEnd;
  // Adding y=2 to section a of "[a]\nx=1\n\n[b]\n": x=1 is the last filled line, at offset 4 with
  // 3 bytes and a 1-byte end, so the new line goes in at 8, before the blank line.
  return Spliced(text, lastFilled.offset + lastFilled.text.size() + lastFilled.end.size(), 0,
                 inserted);
}

}  // namespace platform
