// A profile file's text in memory: looking keys up and setting one, each in
// one pass over the text that keeps nothing of the lines it passes.
//
// The rules are those of the Windows profile functions, on which the
// language files and the settings file rely, with the line rules of
// profile_lines.h: a key counts only inside a section, section and key names
// compare without regard to case, and values are byte strings that nothing
// converts. Of repeated sections only the first of a name counts, and of
// repeated keys in it the first.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The key's value, or nothing when the section or the key is missing.
std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key);

// The values of several keys of one section, found in one pass: element i
// is what FindProfileValue gives for keys[i]. The search ends with the
// section, or once every key is found.
std::vector<std::optional<std::string_view>> FindProfileValues(
    std::string_view text, std::string_view section, std::span<const std::string_view> keys);

// The text after setting the key's value, with every other byte as it was:
// the first key line of that name in the section is rewritten as
// "key=value"; a missing key goes after the section's last line that is not
// blank, a missing section at the end. New lines end as the text's first
// line does (a new text's as the system's own text files).
std::string WithProfileValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value);

}  // namespace platform
