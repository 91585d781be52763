// The average picture sizes: the text-table entry that words each, its
// kilobytes per image and the key that names it on the command line.
//
// The kilobytes belong to the entry, not to its wording, which a language
// file may change, even to the wording of another size. The window finds the
// size by the text its list shows; the command line names it by the key,
// the same in every language.
#pragma once

#include <array>
#include <string_view>

#include "texts/text_table.h"

struct PictureSize {
  TextId text;
  int kilobytes;
  std::string_view key;  // of vardex-calc --picture
  bool listed;           // offered by the window's list
};

inline constexpr std::array<PictureSize, 6> kPictureSizes{{
    {COMBO_MODE_FULLSIZE, 25, "full", true},
    {COMBO_MODE_SMALL, 15, "15", true},
    {COMBO_MODE_MIDDLE, 20, "20", true},
    {COMBO_MODE_BIG, 30, "30", true},
    {COMBO_MODE_LARGE, 35, "35", true},
    {COMBO_MODE_HUGESIZE, 50, "huge", false},
}};

// The first size whose current text is wording (case counts), or null: when
// two entries read alike, the earlier wins.
inline const PictureSize* FindPictureSizeByText(std::string_view wording) {
  for (const PictureSize& size : kPictureSizes)
    if (wording == Text(size.text)) return &size;
  return nullptr;
}

// The size of that exact key, or null.
inline const PictureSize* FindPictureSizeByKey(std::string_view key) {
  for (const PictureSize& size : kPictureSizes)
    if (size.key == key) return &size;
  return nullptr;
}
