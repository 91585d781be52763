// Large language files of the kinds a translator's or a broken file may be:
// the German texts come last, after lines of one layout, so that a load
// reads every one of those lines before it finds [SYSTEM]. The layouts
// differ in what a line costs: long values, short ones, bare "a=b" keys
// outside any section, a section every two lines, nothing but line ends,
// or one section that never ends.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

struct LanguageLayout {
  std::string_view name;  // letters only, part of the file's language code
  // The lines before the German texts, at least the given number of bytes.
  std::string (*lines)(std::size_t bytes);
};

std::span<const LanguageLayout> LanguageLayouts();

// The sizes each layout is measured at, in MiB: a long glossary, ten times
// that, and a file no translator writes by hand.
inline constexpr int kLanguageFileMebibytes[] = {1, 10, 40};

// "<layout>_<size>M": the code whose file Vardex_<code>.ini is that layout
// at that size.
std::string LanguageFileCode(const LanguageLayout& layout, int mebibytes);

// The lines of the layout, then german: a file of at least that many MiB.
std::string LanguageFile(const LanguageLayout& layout, int mebibytes, std::string_view german);
