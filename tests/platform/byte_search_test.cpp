#include "platform/byte_search.h"

#include <gtest/gtest.h>

#include <string>

using platform::FindFirstOf;

namespace {

// The first line end or "]" of text.
const char* LineEndOrBracket(const std::string& text) {
  return FindFirstOf<'\n', ']'>(text.data(), text.data() + text.size());
}

// Eight bytes at a time, a byte that differs from one looked for only in
// its high bit, or that lies beside one, must not read as it.
TEST(FindFirstOf, FindsTheFirstOfItsBytesWhateverLiesAround) {
  for (int fill = 0; fill < 256; ++fill) {
    const char other = static_cast<char>(fill);
    if (other == '\n' || other == ']') continue;
    for (std::size_t size = 0; size <= 20; ++size) {
      const std::string none(size, other);
      EXPECT_EQ(LineEndOrBracket(none), none.data() + size) << "fill " << fill << ", size " << size;
      for (std::size_t at = 0; at < size; ++at) {
        std::string text = none;
        text[at] = at % 2 == 0 ? '\n' : ']';
        if (at + 1 < size) text[at + 1] = '\n';
        EXPECT_EQ(LineEndOrBracket(text), text.data() + at)
            << "fill " << fill << ", size " << size << ", at " << at;
      }
    }
  }
}

TEST(FindFirstOf, OneByteAndTheZeroByte) {
  const std::string text = std::string("ab\xDB") + '\0' + "c[d[";
  const char* const end = text.data() + text.size();
  EXPECT_EQ(FindFirstOf<'['>(text.data(), end), text.data() + 5);
  EXPECT_EQ(FindFirstOf<'\0'>(text.data(), end), text.data() + 3);
  EXPECT_EQ(FindFirstOf<'['>(text.data(), text.data() + 5), text.data() + 5);
  EXPECT_EQ(FindFirstOf<'x'>(text.data(), end), end);
}

}  // namespace
