// Finding a few bytes in a text eight bytes at a time: the searches through
// every line of a large profile file. Most lines are short, and a call of
// memchr for each byte looked for would cost more than the line.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

namespace byte_search {

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;

// The eight bytes at p, the first the lowest, on any processor.
inline std::uint64_t Word(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    std::uint64_t reversed = 0;
    for (int i = 0; i < 8; ++i, word >>= 8) reversed = reversed << 8 | (word & 0xFF);
    word = reversed;
  }
  return word;
}

// The high bit of each byte of word that is zero, and no other bit: no
// carry crosses from one byte into the next.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
  return ~(((word & kLowBits) + kLowBits) | word | kLowBits);
}

// The high bit of each byte of word that is one of kBytes.
template <char... kBytes>
constexpr std::uint64_t Marks(std::uint64_t word) {
  return (ZeroBytes(word ^ (kEveryByte * static_cast<unsigned char>(kBytes))) | ...);
}

}  // namespace byte_search

// The first byte in [p, end) that is one of kBytes, or end.
template <char... kBytes>
const char* FindFirstOf(const char* p, const char* end) {
  using namespace byte_search;
  if constexpr (sizeof...(kBytes) == 1) {
    // The C library's search for one byte goes faster still through the
    // long stretches between the section lines of a large file.
    const void* found = std::memchr(p, kBytes..., static_cast<std::size_t>(end - p));
    return found != nullptr ? static_cast<const char*>(found) : end;
  }
  for (; end - p >= 8; p += 8) {
    if (const std::uint64_t marks = Marks<kBytes...>(Word(p)); marks != 0)
      return p + std::countr_zero(marks) / 8;
  }
  while (p != end && ((*p != kBytes) && ...)) ++p;
  return p;
}

}  // namespace platform
