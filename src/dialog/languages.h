// The languages of the flag buttons: the one table that the flags' bitmaps,
// their names for a screen reader walk. A language added here needs its
// identifiers (resource.h), its row in the window's template, its handler
// in the message map, its language file and flag, and its entry in the
// build's language list.
#pragma once

#include <array>
#include <string_view>

#include "resource.h"

struct Language {
  std::string_view code;        // names its file, Vardex_<code>.ini
  int button;                   // its flag button
  int flag;                     // the flag's bitmap
  std::string_view nativeName;  // in its own language, UTF-8
};

// clang-format off
inline constexpr std::array<Language, 3> kLanguages{{
    {"EN", IDC_LANG_EN, IDB_FLAG_EN, "English"},
    {"DE", IDC_LANG_DE, IDB_FLAG_DE, "Deutsch"},
    {"ES", IDC_LANG_ES, IDB_FLAG_ES, "Espa\u00F1ol"},
}};
// clang-format on
