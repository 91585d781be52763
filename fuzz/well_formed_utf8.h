// UTF-8 as the Unicode standard's table of well-formed byte sequences lists
// it, range by range: an oracle written apart from texts/utf8.cpp, which
// decodes and then checks the code point.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

struct ByteRange {
  std::uint8_t low;
  std::uint8_t high;
};

struct SequenceRow {
  ByteRange first;
  std::size_t length;
  std::array<ByteRange, 3> next;  // one range for each byte after the first
};

inline constexpr ByteRange kTail{0x80, 0xBF};
inline constexpr std::array<SequenceRow, 9> kWellFormed{{
    {{0x00, 0x7F}, 1, {}},
    {{0xC2, 0xDF}, 2, {kTail}},
    {{0xE0, 0xE0}, 3, {{{0xA0, 0xBF}, kTail}}},
    {{0xE1, 0xEC}, 3, {kTail, kTail}},
    {{0xED, 0xED}, 3, {{{0x80, 0x9F}, kTail}}},
    {{0xEE, 0xEF}, 3, {kTail, kTail}},
    {{0xF0, 0xF0}, 4, {{{0x90, 0xBF}, kTail, kTail}}},
    {{0xF1, 0xF3}, 4, {kTail, kTail, kTail}},
    {{0xF4, 0xF4}, 4, {{{0x80, 0x8F}, kTail, kTail}}},
}};

inline bool InRange(char c, ByteRange range) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte >= range.low && byte <= range.high;
}

// The length of the well-formed sequence bytes begin with, or 0.
inline std::size_t WellFormedLength(std::string_view bytes) {
  if (bytes.empty()) return 0;
  for (const SequenceRow& row : kWellFormed) {
    if (!InRange(bytes[0], row.first)) continue;
    if (bytes.size() < row.length) return 0;
    for (std::size_t i = 1; i < row.length; ++i)
      if (!InRange(bytes[i], row.next[i - 1])) return 0;
    return row.length;
  }
  return 0;
}

inline bool IsWellFormedUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = WellFormedLength(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

}  // namespace fuzz
