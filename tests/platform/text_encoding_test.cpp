#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/named_rows.h"
#include "support/utf16.h"

using namespace std::string_literals;
using platform::DecodeText;
using platform::EncodeText;
using platform::TextEncoding;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A file's bytes, what they read as, and for exact ones, that writing the
// text back in the same encoding gives the very same bytes.
struct DecodeRow {
  const char* name;
  std::string bytes;
  std::string text;
  TextEncoding encoding;
  bool exact = true;
};

const DecodeRow kDecodeRows[] = {
    {"EightBitTakenAsItIs",
     "[A]\r\nK=Gr\xF6\xDF"
     "e\n",
     "[A]\r\nK=Gr\xF6\xDF"
     "e\n",
     TextEncoding::kEightBit},
    {"Utf8MarkStaysInText", "\xEF\xBB\xBFK=v", "\xEF\xBB\xBFK=v", TextEncoding::kEightBit},
    {"EmptyFile", "", "", TextEncoding::kEightBit},
    {"Utf16LeLines", Utf16Le(u"[A]\r\nK=v\r\n"), "[A]\r\nK=v\r\n", TextEncoding::kUtf16Le},
    {"Utf16BeLines", Utf16Be(u"[A]\nK=v\n"), "[A]\nK=v\n", TextEncoding::kUtf16Be},
    {"OnlyTheMark", Utf16Le(u""), "", TextEncoding::kUtf16Le},
    {"TwoByteCharacters", Utf16Le(u"Gr\u00F6\u00DFe"),
     "Gr\xC3\xB6\xC3\x9F"
     "e",
     TextEncoding::kUtf16Le},
    {"ThreeByteCharacter", Utf16Be(u"\u65E5\u20AC"), "\xE6\x97\xA5\xE2\x82\xAC",
     TextEncoding::kUtf16Be},
    {"SurrogatePair", Utf16Le(u"a\U0001F600b"),
     "a\xF0\x9F\x98\x80"
     "b",
     TextEncoding::kUtf16Le},
    {"SurrogatePairBigEndian", Utf16Be(u"\U0010FFFF"), "\xF4\x8F\xBF\xBF", TextEncoding::kUtf16Be},
    {"NulUnitKept", Utf16Le(u"a\0b"s), "a\0b"s, TextEncoding::kUtf16Le},
    {"SecondMarkIsText", Utf16Le(u"\uFEFFa"),
     "\xEF\xBB\xBF"
     "a",
     TextEncoding::kUtf16Le},
    {"LoneHighSurrogate",
     Utf16Le(u"a\xD800"
             u"b"),
     "a"s + kReplacement.data() + "b", TextEncoding::kUtf16Le, false},
    {"LoneLowSurrogate", Utf16Be(u"\xDC00"), std::string(kReplacement), TextEncoding::kUtf16Be,
     false},
    {"HighSurrogateAtEnd", Utf16Le(u"a\xD83D"), "a"s + kReplacement.data(), TextEncoding::kUtf16Le,
     false},
    {"SurrogatesInWrongOrder", Utf16Le(u"\xDE00\xD83D"),
     std::string(kReplacement) + kReplacement.data(), TextEncoding::kUtf16Le, false},
    {"OddLastByte", Utf16Le(u"ab") + "c", "ab"s + kReplacement.data(), TextEncoding::kUtf16Le,
     false},
};

class DecodeTextTest : public testing::TestWithParam<DecodeRow> {};

TEST_P(DecodeTextTest, ReadsAndWritesBack) {
  const DecodeRow& row = GetParam();
  const platform::DecodedText decoded = DecodeText(row.bytes);
  EXPECT_EQ(decoded.text, row.text);
  EXPECT_EQ(decoded.encoding, row.encoding);
  EXPECT_EQ(decoded.exact, row.exact);
  if (row.exact) {
    EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), row.bytes);
  }
}

// A large file is decoded a piece at a time: wherever a piece ends, in a
// code unit or a surrogate pair, the text is the same.
TEST_P(DecodeTextTest, SameInPiecesOfAnySize) {
  const DecodeRow& row = GetParam();
  const TextEncoding encoding = platform::EncodingOf(row.bytes);
  EXPECT_EQ(encoding, row.encoding);
  if (encoding == TextEncoding::kEightBit) return;
  const std::string_view units = std::string_view(row.bytes).substr(platform::MarkBytes(encoding));
  for (std::size_t pieceBytes = 1; pieceBytes <= units.size(); ++pieceBytes) {
    platform::Utf16Decoder decoder(encoding);
    std::string text;
    for (std::size_t at = 0; at < units.size(); at += pieceBytes)
      decoder.Decode(units.substr(at, pieceBytes), text);
    decoder.Finish(text);
    EXPECT_EQ(text, row.text) << "pieces of " << pieceBytes;
    EXPECT_EQ(decoder.exact(), row.exact) << "pieces of " << pieceBytes;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DecodeTextTest, testing::ValuesIn(kDecodeRows), RowName<DecodeRow>);

// UTF-16 holds every well-formed UTF-8 text and nothing else; 8-bit files
// hold any bytes.
struct EncodeRow {
  const char* name;
  std::string text;
  TextEncoding encoding;
  std::optional<std::string> bytes;
};

const EncodeRow kEncodeRows[] = {
    {"AnyBytesInEightBit",
     "Gr\xF6\xDF"
     "e \xFF\0"s,
     TextEncoding::kEightBit,
     "Gr\xF6\xDF"
     "e \xFF\0"s},
    {"Windows1252InUtf16",
     "Gr\xF6\xDF"
     "e",
     TextEncoding::kUtf16Le, std::nullopt},
    {"CutCharacterInUtf16", "ab\xE2\x82", TextEncoding::kUtf16Be, std::nullopt},
    {"EncodedSurrogateInUtf16", "\xED\xA0\x80", TextEncoding::kUtf16Le, std::nullopt},
    {"EmptyTextIsTheMark", "", TextEncoding::kUtf16Be, "\xFE\xFF"},
};

class EncodeTextTest : public testing::TestWithParam<EncodeRow> {};

TEST_P(EncodeTextTest, HoldsWhatTheEncodingCan) {
  const EncodeRow& row = GetParam();
  EXPECT_EQ(EncodeText(row.text, row.encoding), row.bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, EncodeTextTest, testing::ValuesIn(kEncodeRows), RowName<EncodeRow>);

}  // namespace
