// Names that Windows compares without regard to case: the section and key
// names of profile files, and file names. Only ASCII letters fold, so that no
// locale makes two names equal that are not.
#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

template <class Char>
constexpr Char FoldAsciiCase(Char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<Char>(c - 'A' + 'a') : c;
}

// Takes the character type of the names, which is wide for Windows file names.
template <class Char>
constexpr bool EqualIgnoringAsciiCase(std::basic_string_view<Char> a,
                                      std::basic_string_view<Char> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](Char x, Char y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}

}  // namespace platform
