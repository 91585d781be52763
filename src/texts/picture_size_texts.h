// The wording of the picture sizes: each is an entry of the text table, in
// the order of calc/picture_sizes.h. The kilobytes belong to the entry, not
// to its wording, which a language file may change, even to the wording of
// another size.
#pragma once

#include <array>
#include <string_view>

#include "calc/picture_sizes.h"
#include "texts/text_table.h"

inline constexpr std::array<TextId, kPictureSizes.size()> kPictureSizeTexts{
    COMBO_MODE_FULLSIZE, COMBO_MODE_SMALL, COMBO_MODE_MIDDLE,
    COMBO_MODE_BIG,      COMBO_MODE_LARGE, COMBO_MODE_HUGESIZE};

// The entry that words the size.
inline TextId PictureSizeText(const PictureSize& size) {
  return kPictureSizeTexts[static_cast<std::size_t>(&size - kPictureSizes.data())];
}

// The first size whose current text is wording (case counts), or null: when
// two entries read alike, the earlier wins. The window finds the size its
// list shows so.
inline const PictureSize* FindPictureSizeByText(std::string_view wording) {
  for (const PictureSize& size : kPictureSizes)
    if (wording == Text(PictureSizeText(size))) return &size;
  return nullptr;
}
