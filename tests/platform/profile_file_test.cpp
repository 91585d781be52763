/*
 * Checks reading, rewriting and refusing of profile files, the text files of bracketed sections
 * with key=value lines, against real files in a temporary folder. Rows of a table give the bytes
 * of a file and the expected outcome; a parameterized test makes the file, calls the platform
 * functions and compares. Read rows go through both GetPrivateProfileString and ReadProfileValues,
 * so the two must agree on them. Write tests compare whole files byte for byte and mostly also
 * look at what else the folder holds. Calls that might block on odd files run under a Watchdog,
 * and rows that depend on permission bits are skipped where those do not bind the user.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile_text.h"
#include "support/named_rows.h"
#ifndef _WIN32
#include "support/other_user.h"
#endif
#include "support/temp_dir.h"
#include "support/utf16.h"
#include "support/watchdog.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::GetPrivateProfileString;
using platform::ReadProfileValues;
using platform::WithProfileValue;
using platform::WritePrivateProfileString;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// None of the files written here contains this text, so reading it back shows that the key was not
// found.
constexpr std::string_view kDefault = "dflt";

// The bytes a read copies, up to the terminator it must write.
std::string Copied(const char* buffer, std::size_t size) {
  // The length is bounded by the buffer, so a missing terminator gives a string that is too long
  // and a failed comparison, not a read past the end.
  return std::string(buffer, strnlen(buffer, size));
}

// ---------------------------------------------------------------------------
// Reading: the rules of the Windows profile functions.

struct ReadRow {
  const char* name;
  // A std::string and not a C string, because some rows hold NUL bytes, which a C string would end
  // at.
  std::string file;
  std::string_view key = "KEY";
  std::string expected;
  // Counts the terminator, as the read function does: 4 leaves room for three bytes of the value.
  // It must be at least 1, since the test in pieces takes 1 from it and casts the result to an
  // unsigned type.
  int size = 64;
};

// A row that leaves out key or size gets "KEY" and 64. Literals such as "\xDF" "e" are split in
// two because a hex escape takes in every hex digit that follows, and the e would become part of
// it. The s suffix on the NUL row keeps the bytes after the NUL in the file.
const ReadRow kReadRows[] = {
    {.name = "NamesIgnoreCase",
     .file = "[system]\nkey=v\n",  // both names in lower case
     .expected = "v"},
    {.name = "BlanksAroundNamesDoNotCount",
     .file = " \t[ \tSYSTEM\t ]  \n \t KEY \t=v\n",
     .expected = "v"},
    {.name = "ValueTrimmedOfBlanks",
     .file = "[SYSTEM]\nKEY= \t two  words \t\n",  // inner blanks stay
     .expected = "two  words"},
    {.name = "DoubleQuotesRemoved", .file = "[SYSTEM]\nKEY=\"quoted\"\n", .expected = "quoted"},
    {.name = "SingleQuotesRemovedBlanksInsideKept",
     .file = "[SYSTEM]\nKEY=' quoted '\n",
     .expected = " quoted "},
    {.name = "QuotesInsideBlanksRemoved", .file = "[SYSTEM]\nKEY=  \"x\"  \n", .expected = "x"},
    {.name = "UnmatchedQuotesKept", .file = "[SYSTEM]\nKEY=\"x'\n", .expected = "\"x'"},
    {.name = "LoneQuoteKept", .file = "[SYSTEM]\nKEY=\"\n", .expected = "\""},
    {.name = "OnlyOnePairOfQuotesRemoved",
     .file = "[SYSTEM]\nKEY=\"\"x\"\"\n",
     .expected = "\"x\""},
    {.name = "EmptyValueReadsEmpty",
     .file = "[SYSTEM]\nKEY=\n",  // exists: the default is not used
     .expected = ""},
    {.name = "BlanksOnlyReadEmpty", .file = "[SYSTEM]\nKEY= \t \n", .expected = ""},
    {.name = "QuotesOnlyReadEmpty", .file = "[SYSTEM]\nKEY=\"\"\n", .expected = ""},
    {.name = "MissingKeyGivesDefault", .file = "[SYSTEM]\nOTHER=v\n", .expected = "dflt"},
    {.name = "MissingSectionGivesDefault", .file = "[OTHER]\nKEY=v\n", .expected = "dflt"},
    {.name = "EmptyFileGivesDefault", .file = "", .expected = "dflt"},
    {.name = "KeyOfNextSectionNotFound", .file = "[SYSTEM]\n[OTHER]\nKEY=v\n", .expected = "dflt"},
    {.name = "KeyFoundAmongOtherSections",
     .file = "[A]\nKEY=a\n[SYSTEM]\nKEY=v\n[B]\nKEY=b\n",
     .expected = "v"},
    {.name = "KeyOfEarlierSectionNotFound",
     .file = "[OTHER]\nKEY=o\n[SYSTEM]\nA=1\n",
     .expected = "dflt"},
    {.name = "NamesMatchWhole",
     .file = "[SYSTEMS]\nKEY=a\n[SYSTEM]\nKEYS=b\nKE=c\n",
     .expected = "dflt"},
    {.name = "ValueCutToSizeMinusOne",
     .file = "[SYSTEM]\nKEY=abcdef\n",
     .expected = "abc",
     .size = 4},
    {.name = "DefaultCutToSizeMinusOne", .file = "", .expected = "df", .size = 3},
    {.name = "SizeOneCopiesOnlyTerminator",
     .file = "[SYSTEM]\nKEY=abc\n",
     .expected = "",
     .size = 1},
    {.name = "FirstEqualsSignSplits", .file = "[SYSTEM]\nKEY=a=b\n", .expected = "a=b"},
    {.name = "FirstOfRepeatedKeys",
     .file = "[SYSTEM]\nKEY=first\nkey=second\n",
     .expected = "first"},
    {.name = "FirstOfRepeatedSectionsEarlyKey",
     .file = "[SYSTEM]\nKEY=early\n[SYSTEM]\nKEY=late\n",
     .expected = "early"},
    {.name = "RepeatedSectionIsNotRead",
     .file = "[SYSTEM]\nA=1\n[OTHER]\n[system]\nKEY=late\n",
     .expected = "dflt"},
    {.name = "CrlfLines",
     .file = "[SYSTEM]\r\nKEY=v\r\nNEXT=w\r\n",  // no CR in the value
     .expected = "v"},
    {.name = "CrLines", .file = "[SYSTEM]\rKEY=v\rNEXT=w", .expected = "v"},
    {.name = "MixedLineEnds",  // CR lines before the next LF, then CRLF
     .file = "[SYSTEM]\rA=1\rKEY=v\nB=2\r\nC=3",
     .expected = "v"},
    {.name = "CrLineAfterLfLines", .file = "[SYSTEM]\nA=1\nKEY=v\rB=2\n", .expected = "v"},
    {.name = "Utf8BomSkipped", .file = "\xEF\xBB\xBF[SYSTEM]\nKEY=v\n", .expected = "v"},
    {.name = "KeyOutsideAnySection", .file = "KEY=v\n[SYSTEM]\n", .expected = "dflt"},
    {.name = "LineWithoutEqualsIsNoKey", .file = "[SYSTEM]\nKEY\n", .expected = "dflt"},
    {.name = "SectionWithoutClosingBracketBeginsNone",
     .file = "[SYSTEM\nKEY=v\n",
     .expected = "dflt"},
    {.name = "TextAfterSectionNameIgnored", .file = "[SYSTEM] ; texts\nKEY=v\n", .expected = "v"},
    {.name = "OtherLinesBetweenKeysIgnored",
     .file = "[SYSTEM]\n; a note\n\ngarbage\nKEY=v\n",
     .expected = "v"},
    {.name = "NoFinalLineEnd", .file = "[SYSTEM]\nKEY=last", .expected = "last"},
    {.name = "ValueEndsAtNulByte", .file = "[SYSTEM]\nKEY=ab\0cd\n"s, .expected = "ab"},
    {.name = "BytesTakenUnchanged",
     .file = "[SYSTEM]\nKEY=Gr\xF6\xDF"
             "e \xC3\xA9\n",  // Windows-1252, UTF-8
     .expected = "Gr\xF6\xDF"
                 "e \xC3\xA9"},
    // Saved as "Unicode" by a Windows editor: read as UTF-8.
    {.name = "Utf16LittleEndianRead",
     .file = Utf16Le(u"[system]\r\n key = \"Gr\u00F6\u00DFe\" \r\n"),
     .expected = "Gr\xC3\xB6\xC3\x9F"
                 "e"},
    {.name = "Utf16BigEndianRead",
     .file = Utf16Be(u"[SYSTEM]\nKEY=\u65E5\U0001F600\n"),
     .expected = "\xE6\x97\xA5\xF0\x9F\x98\x80"},
    {.name = "Utf16LoneSurrogateReadsAsReplacement",
     .file = Utf16Le(u"[SYSTEM]\nKEY=a\xD800"
                     u"b\n"),
     .expected = "a\xEF\xBF\xBD"
                 "b"},
    {.name = "Utf16WithoutMarkIsNotTaken",  // NUL bytes in every name
     .file = Utf16Le(u"[SYSTEM]\nKEY=v\n").substr(2),
     .expected = "dflt"},
};

// Ties both tests below to the one table, so a new row is read whole and in pieces without more
// code.
class ProfileReadTest : public testing::TestWithParam<ReadRow> {};

TEST_P(ProfileReadTest, ReadsValue) {
  const ReadRow& row = GetParam();
  const TempDir dir;
  WriteBytes(dir / "read.ini", row.file);
  char buffer[128];
  // With the buffer filled beforehand, a copy that lacks its terminator runs on into the # signs
  // and no longer equals the expected text.
  std::memset(buffer, '#', sizeof buffer);
  const int count =
      GetPrivateProfileString("SYSTEM", row.key, kDefault, buffer, row.size, dir / "read.ini");
  EXPECT_EQ(Copied(buffer, sizeof buffer), row.expected);
  // The count leaves out the terminator and is taken after the cut: "abcdef" read with size 4
  // gives "abc" and 3.
  EXPECT_EQ(count, static_cast<int>(row.expected.size()));
}

// The language load's read of many keys a piece at a time keeps to the
// same rules, the cut included.
TEST_P(ProfileReadTest, ReadsTheSameInPieces) {
  const ReadRow& row = GetParam();
  const TempDir dir;
  WriteBytes(dir / "read.ini", row.file);
  const std::string_view keys[] = {row.key};
  // The read in pieces writes no terminator, so its limit is one less than the buffer size: 4
  // becomes 3, and 1 becomes 0, which leaves an empty value.
  const auto mostBytes = static_cast<std::size_t>(row.size - 1);
  const std::vector<std::optional<std::string>> values =
      ReadProfileValues(dir / "read.ini", "SYSTEM", keys, mostBytes);
  // Stops the test here if it fails, because the next line takes the first element.
  ASSERT_EQ(values.size(), 1u);
  // This reader takes no default and gives an empty optional for a missing key, so the test puts
  // in the default and cuts it itself: size 3 gives "df". A key with an empty value holds "" and
  // does not fall back.
  EXPECT_EQ(values[0].value_or(std::string(kDefault.substr(0, mostBytes))), row.expected);
}

// The name generator must give every row its own name, made of letters, digits and underscores, or
// gtest rejects the suite. That is why the row names are written as single words.
INSTANTIATE_TEST_SUITE_P(Rules, ProfileReadTest, testing::ValuesIn(kReadRows), RowName<ReadRow>);

// Where a piece of the file ends plays no part: in a line end, a line, a
// UTF-16 code unit or a surrogate pair. The text is read whole to compare.
struct PieceEndRow {
  const char* name;
  // Turns the text into the bytes of one encoding. Lambdas without captures convert to this plain
  // function pointer.
  std::string (*file)(const std::u16string& text);
  // Bytes for each UTF-16 unit of the text, used to turn the piece size into a number of units:
  // 65536 for one byte, 32768 for two.
  std::size_t unitBytes;
};

// Gives exactly one byte for each unit, so that positions in the text are also positions in the
// file. Units from 0x80 up all become the byte A4; the two halves of a surrogate pair thus give
// two such bytes, which the reader has to pass on unchanged.
std::string EightBit(const std::u16string& text) {
  std::string bytes;
  for (const char16_t unit : text) bytes += unit < 0x80 ? static_cast<char>(unit) : '\xA4';
  return bytes;
}

const PieceEndRow kPieceEndRows[] = {
    {"EightBit", EightBit, 1},
    {"Utf16Le", [](const std::u16string& text) { return Utf16Le(text); }, 2},
    {"Utf16Be", [](const std::u16string& text) { return Utf16Be(text); }, 2},
};

class ProfilePieceEndTest : public testing::TestWithParam<PieceEndRow> {};

TEST_P(ProfilePieceEndTest, ReadsAsTheWholeText) {
  // The paddings are worked out from this number, so the text that matters slides across the 64
  // KiB mark and no other place in the file.
  constexpr std::size_t kPieceBytes = 64 * 1024;
  const TempDir dir;
  const std::string_view keys[] = {"KEY", "OTHER"};
  const std::size_t firstPieceUnits = kPieceBytes / GetParam().unitBytes;
  // The text after the padding is 32 units long, so these paddings move all of it from before the
  // mark to past it, one unit at a time. In eight bits, a pad of 65534 puts the CR at byte 65535
  // and the LF at 65536, which splits the line end. In UTF-16, where the byte order mark takes one
  // more unit, a pad of 32747 splits the surrogate pair.
  for (std::size_t pad = firstPieceUnits - 40; pad < firstPieceUnits + 2; ++pad) {
    WriteBytes(dir / "read.ini",
               GetParam().file(u";" + std::u16string(pad, u'x') +
                               u"\r\n[SYSTEM]\r\nKEY=\"a\U0001F600\"\r\nOTHER=w\r\n"));
    const std::string text = platform::ReadProfileText(dir / "read.ini").value();
    // The values found in the whole text are copied into strings, so that they have the same type
    // as the result of the read in pieces.
    std::vector<std::optional<std::string>> expected;
    for (const std::optional<std::string_view> value :
         platform::FindProfileValues(text, "SYSTEM", keys))
      expected.emplace_back(value);
    // Without this check, two reads that both find nothing would count as equal and the test would
    // prove nothing.
    ASSERT_EQ(expected[1], "w");
    // The limit of 511 is far above the length of both values, so no cut plays a part here. The
    // padding is printed on failure, as it tells where the piece ended.
    EXPECT_EQ(ReadProfileValues(dir / "read.ini", "SYSTEM", keys, 511), expected) << pad;
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, ProfilePieceEndTest, testing::ValuesIn(kPieceEndRows),
                         RowName<PieceEndRow>);

// With size zero there is no room even for the terminator, so the buffer must stay untouched. This
// differs from size 1, where an empty string is written.
TEST(ProfileRead, SizeZeroCopiesNothing) {
  const TempDir dir;
  WriteBytes(dir / "read.ini", "[SYSTEM]\nKEY=v\n");
  char buffer[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(GetPrivateProfileString("SYSTEM", "KEY", kDefault, buffer, 0, dir / "read.ini"), 0);
  // The length is given because the untouched buffer has no terminator to stop at.
  EXPECT_EQ(std::string(buffer, sizeof buffer), "####");
}

// ---------------------------------------------------------------------------
// Reading files that are no profile files, or no files at all. None of them
// may crash or hang the program.

struct BadFileRow {
  const char* name;
  // Puts something at the path it is given: a file, a folder, a link, a pipe or nothing at all.
  void (*make)(const fs::path& file);
  std::string_view key;
  std::string expected;
  // Set for rows whose outcome rests on mode bits. A user whom the bits do not bind, such as root,
  // could read the file, so the test is skipped for him.
  bool needsPermissions = false;
};

// The fixed seed gives the same mebibyte on every run, so the outcome can be repeated. The
// expected default relies on these bytes holding no matching section and key.
void MakeRandomBytes(const fs::path& file) {
  std::mt19937 random(20240229);
  std::string bytes(1 << 20, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  WriteBytes(file, bytes);
}

// NUL bytes end a value, not the file: the key after them is still found.
void MakeNulBytes(const fs::path& file) {
  // The line feed after the NUL bytes is needed: without it the section header would be the tail
  // of one long line and not a line of its own. The s suffix keeps the NUL inside the value and
  // the cd behind it.
  WriteBytes(file, std::string(1 << 20, '\0') + "\n[SYSTEM]\nKEY=ab\0cd\n"s);
}

void MakeFiftyMegabyteLine(const fs::path& file) {
  // Serves two rows: LONG must come back cut, and KEY behind it must still be found, so the reader
  // has to get past a line of over 52 million bytes.
  WriteBytes(file, "[SYSTEM]\nLONG=" + std::string(50 << 20, 'x') + "\nKEY=after\n");
}

// The file's size reaches far past any buffer the reader might grow.
void MakeTwoHundredMegabyteHole(const fs::path& file) {
  // The hole reads as 209,715,200 zero bytes. The tail starts with a line feed to end that line,
  // and as no section header lies between, KEY still belongs to SYSTEM.
  WriteWithHole(file, "[SYSTEM]\nA=1\n", std::uintmax_t{200} << 20, "\nKEY=after\n");
}

// On POSIX systems a folder can be opened for reading and fails only at the read itself, so a
// successful open is not enough to tell a file.
void MakeFolder(const fs::path& file) { fs::create_directory(file); }

#ifndef _WIN32
// Opening it to read would wait for a writer that never comes.
void MakeFifoFile(const fs::path& file) { MakeFifo(file); }

// Never ends, and the reader must not try to read it whole.
void MakeLinkToEndlessDevice(const fs::path& file) { fs::create_symlink("/dev/zero", file); }

// The link's target is relative and so is looked up from the link's own folder, whatever the
// working directory of the test program is.
void MakeLinkToFile(const fs::path& file) {
  WriteBytes(file.parent_path() / "target.ini", "[SYSTEM]\nKEY=through\n");
  fs::create_symlink("target.ini", file);
}

void MakeUnreadable(const fs::path& file) {
  WriteBytes(file, "[SYSTEM]\nKEY=v\n");
  // Replaces the whole mode, so the owner may write the file but not read it. The bytes must be
  // written before, while the mode is still the usual one.
  fs::permissions(file, fs::perms::owner_write);
}
#endif

// Lets the tests call make for each row without a check for null.
void MakeNothing(const fs::path&) {}

// The 511 is what fits into the test's buffer of 512 bytes beside the terminator. The pipe,
// device, link and permission rows are left out on Windows, as are the functions that make them.
const BadFileRow kBadFileRows[] = {
    {"RandomBytesGiveDefault", MakeRandomBytes, "KEY", "dflt"},
    {"NulBytesEndOnlyTheValue", MakeNulBytes, "KEY", "ab"},
    {"FiftyMegabyteLineIsCut", MakeFiftyMegabyteLine, "LONG", std::string(511, 'x')},
    {"KeyAfterFiftyMegabyteLineFound", MakeFiftyMegabyteLine, "KEY", "after"},
    {"KeyAfterTwoHundredMegabyteHoleFound", MakeTwoHundredMegabyteHole, "KEY", "after"},
    {"FolderGivesDefault", MakeFolder, "KEY", "dflt"},
#ifndef _WIN32
    {"FifoGivesDefault", MakeFifoFile, "KEY", "dflt"},
    {"EndlessDeviceGivesDefault", MakeLinkToEndlessDevice, "KEY", "dflt"},
    {"LinkReadThrough", MakeLinkToFile, "KEY", "through"},
    {"UnreadableFileGivesDefault", MakeUnreadable, "KEY", "dflt", true},
#endif
    {"MissingFileGivesDefault", MakeNothing, "KEY", "dflt"},
};

class BadFileReadTest : public testing::TestWithParam<BadFileRow> {};

TEST_P(BadFileReadTest, ReadsWithoutHarm) {
  const BadFileRow& row = GetParam();
  if (row.needsPermissions && !PermissionsBind())
    GTEST_SKIP() << "permissions do not bind this user";
  const TempDir dir;
  row.make(dir / "bad.ini");
  char buffer[512];
  // Starts after the file is made, so the time to write the large files does not count against the
  // read.
  const Watchdog watchdog;
  const int count =
      GetPrivateProfileString("SYSTEM", row.key, kDefault, buffer, sizeof buffer, dir / "bad.ini");
  EXPECT_EQ(Copied(buffer, sizeof buffer), row.expected);
  EXPECT_EQ(count, static_cast<int>(row.expected.size()));
}

// Runs the same rows through the other reader, which must also leave a pipe or an endless device
// alone.
TEST_P(BadFileReadTest, ReadsWithoutHarmInPieces) {
  const BadFileRow& row = GetParam();
  if (row.needsPermissions && !PermissionsBind())
    GTEST_SKIP() << "permissions do not bind this user";
  const TempDir dir;
  row.make(dir / "bad.ini");
  const std::string_view keys[] = {row.key};
  const Watchdog watchdog;
  // The limit of 511 matches the buffer of 512 bytes in the test above, so one expected text
  // serves both.
  const std::vector<std::optional<std::string>> values =
      ReadProfileValues(dir / "bad.ini", "SYSTEM", keys, 511);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].value_or(std::string(kDefault)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BadFileReadTest, testing::ValuesIn(kBadFileRows),
                         RowName<BadFileRow>);

// ---------------------------------------------------------------------------
// Writing: the file before, the call, the file after, byte for byte.

const std::string kNewLine(kNewFileLineEnd);

// One call and its effect: before is put on disk, value is written to LanguageID in the section
// Languages, and after is what the file must then hold.
struct WriteRow {
  const char* name;
  // An empty string is not the same as nothing: it makes a file of no bytes, which the writer has
  // to fill and not create.
  std::optional<std::string> before;  // nothing: there is no file
  std::string_view value = "DE";
  std::string after;
};

// Line ends show the rule best: with "; note\r\nA=1\n" the first line ends in CRLF, so the new
// section does too, while the line after the note keeps its LF. Only a file without a line end to
// copy gets kNewLine. That constant must stay defined above this table, because objects in one
// file are initialized in the order of their definitions.
const WriteRow kWriteRows[] = {
    {.name = "MissingFileCreated",
     .before = std::nullopt,
     .after = "[Languages]" + kNewLine + "LanguageID=DE" + kNewLine},
    {.name = "EmptyFileFilled",
     .before = "",
     .after = "[Languages]" + kNewLine + "LanguageID=DE" + kNewLine},
    {.name = "ValueReplaced",
     .before = "[Languages]\nLanguageID=EN\n",
     .after = "[Languages]\nLanguageID=DE\n"},
    {.name = "KeyLineRewrittenWhole",
     .before = "[languages]\n  languageid = \"EN\" \n",
     .after = "[languages]\nLanguageID=DE\n"},
    {.name = "OtherBytesKept",
     .before = "; settings\n\n[Other]\nLanguageID=XX\n\n[Languages]\n"
               "; the code\nLanguageID=EN\nKeep=1\n\n[Last]\nA=b",
     .after = "; settings\n\n[Other]\nLanguageID=XX\n\n[Languages]\n"
              "; the code\nLanguageID=DE\nKeep=1\n\n[Last]\nA=b"},
    {.name = "CrlfLineEndKept",
     .before = "[Languages]\r\nLanguageID=EN\r\n[Other]\r\nA=1\r\n",
     .after = "[Languages]\r\nLanguageID=DE\r\n[Other]\r\nA=1\r\n"},
    {.name = "ReplacedLastLineGetsNoLineEnd",
     .before = "[Languages]\nLanguageID=EN",
     .after = "[Languages]\nLanguageID=DE"},
    {.name = "KeyAddedAfterLastFilledLine",
     .before = "[Languages]\nOther=1\n\n\n[Next]\nA=1\n",
     .after = "[Languages]\nOther=1\nLanguageID=DE\n\n\n[Next]\nA=1\n"},
    {.name = "KeyAddedToEmptySection",
     .before = "[Languages]\n[Next]\n",
     .after = "[Languages]\nLanguageID=DE\n[Next]\n"},
    {.name = "KeyAddedWithCrlf",
     .before = "[Languages]\r\nOther=1\r\n",
     .after = "[Languages]\r\nOther=1\r\nLanguageID=DE\r\n"},
    {.name = "KeyAddedAfterMissingFinalLineEnd",
     .before = "[Languages]\nOther=1",
     .after = "[Languages]\nOther=1\nLanguageID=DE\n"},
    {.name = "SectionAppended",
     .before = "[Other]\nA=1\n",
     .after = "[Other]\nA=1\n[Languages]\nLanguageID=DE\n"},
    {.name = "SectionAppendedAfterMissingFinalLineEnd",
     .before = "[Other]\nA=1",
     .after = "[Other]\nA=1\n[Languages]\nLanguageID=DE\n"},
    {.name = "SectionAppendedWithCrlf",
     .before = "; note\r\n",
     .after = "; note\r\n[Languages]\r\nLanguageID=DE\r\n"},
    {.name = "FirstLineDecidesLineEnd",
     .before = "; note\r\nA=1\n",
     .after = "; note\r\nA=1\n[Languages]\r\nLanguageID=DE\r\n"},
    {.name = "BomKept",
     .before = "\xEF\xBB\xBF[Languages]\nLanguageID=EN\n",
     .after = "\xEF\xBB\xBF[Languages]\nLanguageID=DE\n"},
    {.name = "FirstOfRepeatedSectionsWritten",
     .before = "[Languages]\nA=1\n[Languages]\nLanguageID=EN\n",
     .after = "[Languages]\nA=1\nLanguageID=DE\n[Languages]\nLanguageID=EN\n"},
    {.name = "FirstOfRepeatedKeysReplaced",
     .before = "[Languages]\nLanguageID=EN\nLanguageID=ES\n",
     .after = "[Languages]\nLanguageID=DE\nLanguageID=ES\n"},
    {.name = "KeyOutsideAnySectionLeftAlone",
     .before = "LanguageID=EN\n[Languages]\n",
     .after = "LanguageID=EN\n[Languages]\nLanguageID=DE\n"},
    {.name = "EmptyValueWritten",
     .before = "[Languages]\nLanguageID=EN\n",
     .value = "",
     .after = "[Languages]\nLanguageID=\n"},
};

class ProfileWriteTest : public testing::TestWithParam<WriteRow> {};

TEST_P(ProfileWriteTest, ChangesOnlyTheKey) {
  const WriteRow& row = GetParam();
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  // Where the row holds nothing, no file is made, so the writer has to create it.
  if (row.before) WriteBytes(file, *row.before);

  ASSERT_TRUE(WritePrivateProfileString("Languages", "LanguageID", row.value, file));

  EXPECT_EQ(ReadBytes(file), row.after);
  // The function that works on text alone must give the same bytes as the write to disk. A missing
  // file counts as empty text there.
  EXPECT_EQ(WithProfileValue(row.before.value_or(""), "Languages", "LanguageID", row.value),
            row.after);
  // Large enough for each value in the table, so the read back is never cut.
  char buffer[16];
  GetPrivateProfileString("Languages", "LanguageID", kDefault, buffer, sizeof buffer, file);
  EXPECT_EQ(Copied(buffer, sizeof buffer), row.value);
  // The temporary file is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Writes, ProfileWriteTest, testing::ValuesIn(kWriteRows),
                         RowName<WriteRow>);

// A file saved as UTF-16 stays UTF-16 of its byte order, with its mark and
// its line ends; what it cannot take back exactly is refused and kept.
struct Utf16WriteRow {
  const char* name;
  // Whole bytes of the file, with the mark that Utf16Le and Utf16Be put in front.
  std::string before;
  std::string_view value = "DE";
  std::optional<std::string> after = std::nullopt;  // nothing: refused
};

// The rows without after must be refused. A lone surrogate can be read, as a replacement
// character, but writing that back would change the file. The single "\n" byte in the odd row
// leaves half a code unit at the end, and "\xE9" alone is not valid UTF-8 and so has no UTF-16
// form.
const Utf16WriteRow kUtf16WriteRows[] = {
    {.name = "ValueReplacedWithCrlf",
     .before = Utf16Le(u"[Languages]\r\nLanguageID=EN\r\n"),
     .after = Utf16Le(u"[Languages]\r\nLanguageID=DE\r\n")},
    {.name = "KeyAddedBigEndian",
     .before = Utf16Be(u"[Languages]\nOther=1\n\n[Next]\n"),
     .after = Utf16Be(u"[Languages]\nOther=1\nLanguageID=DE\n\n[Next]\n")},
    {.name = "SectionAppendedWithFirstLineEnd",
     .before = Utf16Le(u"; note\r\n"),
     .after = Utf16Le(u"; note\r\n[Languages]\r\nLanguageID=DE\r\n")},
    {.name = "OtherTextKept",
     .before = Utf16Le(u"; Gr\u00F6\u00DFe \u65E5 \U0001F600\r\n[Languages]\r\nLanguageID=EN"),
     .after = Utf16Le(u"; Gr\u00F6\u00DFe \u65E5 \U0001F600\r\n[Languages]\r\nLanguageID=DE")},
    {.name = "OnlyTheMarkFilled",
     .before = Utf16Be(u""),
     .after = Utf16Be(Widened("[Languages]" + kNewLine + "LanguageID=DE" + kNewLine))},
    {.name = "Utf8ValueWritten",
     .before = Utf16Le(u"[Languages]\r\nLanguageID=EN\r\n"),
     .value = "\xC3\xA9",
     .after = Utf16Le(u"[Languages]\r\nLanguageID=\u00E9\r\n")},
    {.name = "LoneSurrogateRefused",
     .before = Utf16Le(u"; \xD800\r\n[Languages]\r\nLanguageID=EN\r\n")},
    {.name = "OddLastByteRefused", .before = Utf16Le(u"[Languages]\r\nLanguageID=EN\r\n") + "\n"},
    {.name = "ValueUtf16CannotHoldRefused",
     .before = Utf16Le(u"[Languages]\r\nLanguageID=EN\r\n"),
     .value = "\xE9"},
};

class ProfileUtf16WriteTest : public testing::TestWithParam<Utf16WriteRow> {};

TEST_P(ProfileUtf16WriteTest, StaysInItsEncoding) {
  const Utf16WriteRow& row = GetParam();
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  WriteBytes(file, row.before);

  // One check covers both outcomes: the call must succeed exactly where the row has bytes to
  // expect.
  EXPECT_EQ(WritePrivateProfileString("Languages", "LanguageID", row.value, file),
            row.after.has_value());

  // After a refusal the file must still hold its old bytes, odd ones included.
  EXPECT_EQ(ReadBytes(file), row.after.value_or(row.before));
  // Counts the entries of the folder. One means that neither a finished nor a refused write has
  // left a temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Writes, ProfileUtf16WriteTest, testing::ValuesIn(kUtf16WriteRows),
                         RowName<Utf16WriteRow>);

// A file that holds the value already is not written again: its bytes and
// its time stay, and no temporary file comes and goes beside it.
struct UnchangedRow {
  const char* name;
  std::string text;
};

// Each row spells the key's line just as the writer does, LanguageID=DE, so the new text would
// equal the old one byte for byte.
const UnchangedRow kUnchangedRows[] = {
    {"LineFeeds", "[Languages]\nLanguageID=DE\n"},
    {"CrlfAndOtherSections", "; mine\r\n[Other]\r\nA=1\r\n[Languages]\r\nLanguageID=DE\r\n"},
    {"NoFinalLineEnd", "[Languages]\nLanguageID=DE"},
    {"Utf16", Utf16Le(u"[Languages]\r\nLanguageID=DE\r\n")},
};

class ProfileUnchangedWriteTest : public testing::TestWithParam<UnchangedRow> {};

TEST_P(ProfileUnchangedWriteTest, LeavesTheFileAsItIs) {
  const UnchangedRow& row = GetParam();
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  WriteBytes(file, row.text);
  // Four hundred days back, so that even a coarse clock could not hide a new write. Whole hours
  // are taken from a time the file system itself gave, which lets the later comparison ask for
  // equality.
  const fs::file_time_type longAgo = fs::last_write_time(file) - std::chrono::hours(24 * 400);
  fs::last_write_time(file, longAgo);

  // Success is reported although nothing is written, because the file holds the value as asked.
  ASSERT_TRUE(WritePrivateProfileString("Languages", "LanguageID", "DE", file));

  EXPECT_EQ(ReadBytes(file), row.text);
  EXPECT_EQ(fs::last_write_time(file), longAgo);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Writes, ProfileUnchangedWriteTest, testing::ValuesIn(kUnchangedRows),
                         RowName<UnchangedRow>);

#ifndef _WIN32
TEST(ProfileWrite, KeepsPermissionBits) {
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  WriteBytes(file, "[Languages]\nLanguageID=EN\n");
  // This is mode 0640, unlike the 0600 or 0644 that a newly made file commonly gets. A replacement
  // that did not take over the old bits would be noticed.
  const fs::perms chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file, chosen);

  ASSERT_TRUE(WritePrivateProfileString("Languages", "LanguageID", "DE", file));

  EXPECT_EQ(fs::status(file).permissions(), chosen);
}
#endif

// Symbolic links need rights that Windows gives few users.
#ifndef _WIN32
// ---------------------------------------------------------------------------
// A link to the settings file stays a link, and the file it leads to takes
// the new text, replaced in its own folder.

struct LinkRow {
  const char* name;
  // Links made in order, as (name, target), in the test's folder; a target
  // that begins with "/" is taken from the test's folder.
  std::vector<std::pair<std::string, std::string>> links;
  std::string target;  // the file the links lead to
  // When false, the last link dangles and the write has to create the file it names.
  bool targetExists = true;
};

// Each link is resolved from its own folder. In LinkToLink the text "real.ini" stands in
// other/second.ini and so means other/real.ini, not a file beside Vardex.ini. In
// LinkOutOfItsFolder "../real.ini" is read from other and leads back to the test's folder.
const LinkRow kLinkRows[] = {
    {.name = "LinkBeside", .links = {{"Vardex.ini", "real.ini"}}, .target = "real.ini"},
    {.name = "RelativeLinkIntoOtherFolder",
     .links = {{"Vardex.ini", "other/real.ini"}},
     .target = "other/real.ini"},
    {.name = "AbsoluteLink",
     .links = {{"Vardex.ini", "/other/real.ini"}},
     .target = "other/real.ini"},
    {.name = "LinkToLink",
     .links = {{"other/second.ini", "real.ini"}, {"Vardex.ini", "other/second.ini"}},
     .target = "other/real.ini"},
    {.name = "LinkOutOfItsFolder",
     .links = {{"other/first.ini", "../real.ini"}, {"Vardex.ini", "other/first.ini"}},
     .target = "real.ini"},
    {.name = "DanglingLinkCreatesTarget",
     .links = {{"Vardex.ini", "other/new.ini"}},
     .target = "other/new.ini",
     .targetExists = false},
};

class ProfileWriteLinkTest : public testing::TestWithParam<LinkRow> {};

TEST_P(ProfileWriteLinkTest, WritesThroughToTarget) {
  const LinkRow& row = GetParam();
  const TempDir dir;
  // Made for every row, also where no link leads there, because the count of entries at the end
  // includes it.
  fs::create_directory(dir / "other");
  if (row.targetExists) WriteBytes(dir / row.target, "[Languages]\r\nLanguageID=EN\r\n");
  // Puts the test's folder before a target that begins with "/", since its path is known only at
  // run time. The links are both made and checked with this text, so a link rewritten to another
  // form of the same path would fail.
  const auto linkText = [&](const std::string& target) {
    return target.starts_with('/') ? dir.path().string() + target : target;
  };
  for (const auto& [name, target] : row.links) fs::create_symlink(linkText(target), dir / name);

  ASSERT_TRUE(WritePrivateProfileString("Languages", "LanguageID", "DE", dir / "Vardex.ini"));

  // An existing target keeps its CRLF line ends, while a created one gets those of a new file.
  const std::string after = row.targetExists
                                ? "[Languages]\r\nLanguageID=DE\r\n"
                                : "[Languages]" + kNewLine + "LanguageID=DE" + kNewLine;
  EXPECT_EQ(ReadBytes(dir / row.target), after);
  for (const auto& [name, target] : row.links) {
    // symlink_status looks at the link itself and does not follow it. The test stops here if the
    // link was replaced by a file, because read_symlink would then throw.
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(dir / name))) << name;
    EXPECT_EQ(fs::read_symlink(dir / name), linkText(target)) << name;
  }
  // Nothing else is left in either folder.
  std::size_t entries = 0;
  // The walk goes into "other" too, as the temporary file belongs beside the target and not beside
  // the link.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    entries += 1;
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
  }
  // For LinkToLink this is 2 + 2: two links, the folder and real.ini.
  EXPECT_EQ(entries, row.links.size() + 2);  // the links, "other" and the target
}

INSTANTIATE_TEST_SUITE_P(Links, ProfileWriteLinkTest, testing::ValuesIn(kLinkRows),
                         RowName<LinkRow>);

TEST(ProfileWrite, LeftoversRemovedBesideTheLinksTarget) {
  const TempDir dir;
  fs::create_directory(dir / "other");
  WriteBytes(dir / "other" / "real.ini", "[Languages]\nLanguageID=EN\n");
  // The leftover carries the target's name and lies in the target's folder. A clean-up that went
  // by the link's name, Vardex.ini, or by its folder would miss it.
  WriteBytes(dir / "other" / "real.ini.tmp-5eed", "left by a crash");
  fs::create_symlink("other/real.ini", dir / "Vardex.ini");

  ASSERT_TRUE(WritePrivateProfileString("Languages", "LanguageID", "DE", dir / "Vardex.ini"));

  EXPECT_FALSE(fs::exists(dir / "other" / "real.ini.tmp-5eed"));
}
#endif

// A second name of the file would keep the old text after a rename, and a
// write in place could leave half a file: the write is refused instead.
TEST(ProfileWrite, RefusesFileWithSeveralNames) {
  const TempDir dir;
  const std::string text = "[Languages]\nLanguageID=EN\n";
  WriteBytes(dir / "Vardex.ini", text);
  // A hard link: both names now lead to one file, whose link count is 2.
  fs::create_hard_link(dir / "Vardex.ini", dir / "backup.ini");

  EXPECT_FALSE(WritePrivateProfileString("Languages", "LanguageID", "DE", dir / "Vardex.ini"));

  EXPECT_EQ(ReadBytes(dir / "Vardex.ini"), text);
#ifndef _WIN32
  // libstdc++ counts no links on Windows; the names still lead to one file.
  EXPECT_EQ(fs::hard_link_count(dir / "Vardex.ini"), 2u);
#endif
  // Equal bytes alone would not show that the two names still share one file; a replaced file with
  // the same text would pass that check.
  EXPECT_TRUE(fs::equivalent(dir / "Vardex.ini", dir / "backup.ini"));
}

#ifndef _WIN32
// Whether a file is the runner's to write is what the system says, not the
// owner's write bit: another user's file in a folder anyone may write is
// not taken over, while one he lets anyone write is written.
struct OtherUsersFileRow {
  const char* name;
  fs::perms mode;
  // What the call must return, and also whether the file then holds DE or still EN.
  bool written;
};

// The modes are 0644 and 0666. The owner's write bit is set in both, so a writer that looked only
// at that bit would treat them alike.
const OtherUsersFileRow kOtherUsersFileRows[] = {
    {"OwnerOnlyMayWrite",
     fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
         fs::perms::others_read,
     false},
    {"AnyoneMayWrite",
     fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
         fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
     true},
};

class OtherUsersFileTest : public testing::TestWithParam<OtherUsersFileRow> {};

TEST_P(OtherUsersFileTest, WrittenOnlyWhereTheSystemAllows) {
  if (!CanBecomeOtherUser()) GTEST_SKIP() << "needs root to make another user's file";
  const OtherUsersFileRow& row = GetParam();
  const TempDir dir;
  // Anyone may now create and rename files in the folder, so that only the mode of the file itself
  // can make the difference between the rows.
  fs::permissions(dir.path(), fs::perms::all);
  const fs::path file = dir / "Vardex.ini";
  WriteBytes(file, "[Languages]\nLanguageID=EN\n");
  fs::permissions(file, row.mode);

  // The write runs as the other user and its outcome comes back as a number. Anything but 0 or 1
  // fails both rows.
  const int written = AsOtherUser(
      [&] { return WritePrivateProfileString("Languages", "LanguageID", "DE", file) ? 1 : 0; });

  EXPECT_EQ(written, row.written ? 1 : 0);
  EXPECT_EQ(ReadBytes(file),
            row.written ? "[Languages]\nLanguageID=DE\n" : "[Languages]\nLanguageID=EN\n");
  // Where the file was written, the bits for group and others must be there again. A new file made
  // under a common umask such as 022 would have lost them.
  EXPECT_EQ(fs::status(file).permissions(), row.mode);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, OtherUsersFileTest, testing::ValuesIn(kOtherUsersFileRows),
                         RowName<OtherUsersFileRow>);
#endif

// ---------------------------------------------------------------------------
// Writes that must fail and leave everything as it was.

struct WriteErrorRow {
  const char* name;
  std::string_view value = "DE";
  // Null means an ordinary file with the value EN; otherwise the function puts something else at
  // its path.
  void (*makeInPlaceOfFile)(const fs::path& file) = nullptr;
  // Set on the folder just before the call and partly undone after it, so that the result can be
  // looked at.
  std::optional<fs::perms> folderPermissions = std::nullopt;
  std::optional<fs::perms> filePermissions = std::nullopt;
  // The writer itself looks at these bits, so they hold for root too.
  bool refusedByBits = false;
};

// ReadOnlyFolder leaves the file writable but allows no new file beside it. ReadOnlyFile is the
// reverse: its folder would allow a rename over it, so the writer has to look at the file's bits.
// A line end in a value would split the key's line in two. The NUL row gives its length, as a view
// made from the literal alone would end after the D.
const WriteErrorRow kWriteErrorRows[] = {
    {.name = "ReadOnlyFolder", .folderPermissions = fs::perms::owner_read | fs::perms::owner_exec},
    {.name = "UnreadableFile", .filePermissions = fs::perms::owner_write},
    {.name = "ReadOnlyFile",
     .filePermissions = fs::perms::owner_read | fs::perms::group_read,
     .refusedByBits = true},
    {.name = "FolderInPlaceOfFile", .makeInPlaceOfFile = MakeFolder},
#ifndef _WIN32
    {.name = "FifoInPlaceOfFile", .makeInPlaceOfFile = MakeFifoFile},
    {.name = "DeviceInPlaceOfFile", .makeInPlaceOfFile = MakeLinkToEndlessDevice},
#endif
    {.name = "ValueWithLineFeed", .value = "D\nE"},
    {.name = "ValueWithCarriageReturn", .value = "D\rE"},
    {.name = "ValueWithNulByte", .value = std::string_view("D\0E", 3)},
};

// One entry of a folder: its type, and a file's bytes or a link's target.
struct Entry {
  fs::file_type type;
  // Empty for what is neither a regular file nor a link; for those the type alone is compared.
  std::string content;
  bool operator==(const Entry&) const = default;
};

// Found by gtest when a comparison of snapshots fails, so that it shows type and content and not
// raw memory.
void PrintTo(const Entry& entry, std::ostream* out) {
  *out << "type " << static_cast<int>(entry.type) << ": " << testing::PrintToString(entry.content);
}

// What a folder holds, without opening anything but its regular files.
std::map<std::string, Entry> Snapshot(const fs::path& folder) {
  // Sorted by name, so two snapshots compare equal whatever order the system lists the entries in.
  std::map<std::string, Entry> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Does not follow links: a link to an endless device counts as a link and is not read. A pipe
    // is not opened either, which could block.
    const fs::file_type type = entry.symlink_status().type();
    std::string content;
    if (type == fs::file_type::regular) content = ReadBytes(entry.path());
    if (type == fs::file_type::symlink) content = fs::read_symlink(entry.path()).string();
    contents[entry.path().filename().string()] = {type, std::move(content)};
  }
  return contents;
}

class ProfileWriteErrorTest : public testing::TestWithParam<WriteErrorRow> {};

TEST_P(ProfileWriteErrorTest, RefusedAndNothingChanged) {
  const WriteErrorRow& row = GetParam();
  // A row refused by the bits themselves runs for root as well; the other rows with permissions
  // make sense only where the system enforces them.
  const bool restricts = (row.folderPermissions || row.filePermissions) && !row.refusedByBits;
  if (restricts && !PermissionsBind()) GTEST_SKIP() << "permissions do not bind this user";
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  if (row.makeInPlaceOfFile)
    row.makeInPlaceOfFile(file);
  else
    WriteBytes(file, "; kept\r\n[Languages]\r\nLanguageID=EN\r\n");
  // Taken before the permissions change, since an unreadable file could not be read afterwards.
  const auto before = Snapshot(dir.path());

  if (row.filePermissions) fs::permissions(file, *row.filePermissions);
  if (row.folderPermissions) fs::permissions(dir.path(), *row.folderPermissions);
  {
    // The inner block ends the watchdog right after the call, so only the write is timed.
    const Watchdog watchdog;
    EXPECT_FALSE(WritePrivateProfileString("Languages", "LanguageID", row.value, file));
  }
  // Gives the owner his rights back, so that the folder can be listed and emptied again. The add
  // option leaves the other bits as they are.
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
  // Done only for rows that changed the file's mode. fs::permissions follows links, so without the
  // condition the device row would try to change the device itself.
  if (row.filePermissions)
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);

  // Covers names, types and contents, so a temporary file left behind also fails here. Permission
  // bits are not part of the comparison.
  EXPECT_EQ(Snapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Errors, ProfileWriteErrorTest, testing::ValuesIn(kWriteErrorRows),
                         RowName<WriteErrorRow>);

}  // namespace
