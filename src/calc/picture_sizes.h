// The average picture sizes: the kilobytes of a picture of each and the key
// that names it on the command line and in a site plan, the same in every
// language. Each is worded by an entry of the text table, which a language
// file may change (texts/picture_size_texts.h).
#pragma once

#include <array>
#include <string_view>

struct PictureSize {
  int kilobytes;
  std::string_view key;  // of vardex-calc --picture and a plan's "picture"
  bool listed;           // offered by the window's list
};

inline constexpr std::array<PictureSize, 6> kPictureSizes{{
    {25, "full", true},
    {15, "15", true},
    {20, "20", true},
    {30, "30", true},
    {35, "35", true},
    {50, "huge", false},
}};

// The size of that exact key, or null.
inline const PictureSize* FindPictureSizeByKey(std::string_view key) {
  for (const PictureSize& size : kPictureSizes)
    if (size.key == key) return &size;
  return nullptr;
}
