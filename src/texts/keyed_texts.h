// Texts that stand in a language file after the window's table, each under
// a key of its own, read apart from the table: its load rule stays as it
// is. Such a text is one line: a line break in the file reads as a space.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text of each key from the language file of the code beside the
// program, found as the window's texts are, in UTF-8; nothing for a key
// the file lacks, gives empty or as "VALUENOTFOUND"; nothing at all when
// there is no such file. The file may be UTF-8, Windows-1252 or UTF-16, as
// for the window's texts.
std::optional<std::vector<std::optional<std::string>>> LoadKeyedTexts(
    const char* code, std::span<const std::string_view> keys);
