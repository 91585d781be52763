#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <string>

#include "support/named_rows.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::ReadRegularFile;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// ---------------------------------------------------------------------------
// Reading: a regular file's every byte and what a replacement must keep.

TEST(ReadRegularFile, GivesBytesAndAttributes) {
  const TempDir dir;
  const std::string bytes = "\xEF\xBB\xBF[A]\r\nK=v\0w\n"s + std::string(100000, 'x');
  WriteBytes(dir / "file.ini", bytes);
  fs::permissions(dir / "file.ini", fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read | fs::perms::others_write);

  const std::optional<platform::RegularFile> file = ReadRegularFile(dir / "file.ini");

  ASSERT_TRUE(file);
  EXPECT_EQ(file->bytes, bytes);
  EXPECT_EQ(file->attributes.mode, 0642u);
  EXPECT_EQ(file->attributes.links, 1u);
#ifndef _WIN32
  EXPECT_EQ(file->attributes.owner, geteuid());
  EXPECT_EQ(file->attributes.group, getegid());
#endif
}

TEST(ReadRegularFile, CountsHardLinks) {
  const TempDir dir;
  WriteBytes(dir / "file.ini", "text");
  fs::create_hard_link(dir / "file.ini", dir / "second name.ini");

  const std::optional<platform::RegularFile> file = ReadRegularFile(dir / "file.ini");

  ASSERT_TRUE(file);
  EXPECT_EQ(file->attributes.links, 2u);
}

TEST(ReadRegularFile, FollowsLinksToTheFile) {
  const TempDir dir;
  WriteBytes(dir / "target.ini", "target");
  fs::create_symlink("target.ini", dir / "link.ini");

  const std::optional<platform::RegularFile> file = ReadRegularFile(dir / "link.ini");

  ASSERT_TRUE(file);
  EXPECT_EQ(file->bytes, "target");
}

struct NoFileRow {
  const char* name;
  void (*make)(const fs::path& path);
};

const NoFileRow kNoFileRows[] = {
    {"Missing", [](const fs::path&) {}},
    {"DanglingLink", [](const fs::path& path) { fs::create_symlink("nowhere.ini", path); }},
    {"Folder", [](const fs::path& path) { fs::create_directory(path); }},
    {"Fifo", [](const fs::path& path) { MakeFifo(path); }},
    {"CharacterDevice", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
};

class ReadNoRegularFileTest : public testing::TestWithParam<NoFileRow> {};

TEST_P(ReadNoRegularFileTest, GivesNothing) {
  const TempDir dir;
  GetParam().make(dir / "file.ini");
  const Watchdog watchdog;
  EXPECT_FALSE(ReadRegularFile(dir / "file.ini"));
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadNoRegularFileTest, testing::ValuesIn(kNoFileRows),
                         RowName<NoFileRow>);

}  // namespace
