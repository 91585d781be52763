#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/named_rows.h"
#include "support/other_user.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::FileAttributes;
using platform::MayReplace;
using platform::ReadRegularFile;
using platform::SaveFile;
using platform::WriteFailure;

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
  EXPECT_EQ(file->attributes.owner, geteuid());
  EXPECT_EQ(file->attributes.group, getegid());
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
  EXPECT_FALSE(ReadRegularFile(dir / "file.ini", 100));
  EXPECT_FALSE(platform::ReadRegularFileInPieces(dir / "file.ini", 16,
                                                 [](std::string_view) { return true; }));
  EXPECT_FALSE(platform::RegularFileAttributes(dir / "file.ini"));
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadNoRegularFileTest, testing::ValuesIn(kNoFileRows),
                         RowName<NoFileRow>);

// The pieces a large file is read in.
std::vector<std::string> PiecesOf(const fs::path& path, std::size_t pieceBytes,
                                  std::size_t mostPieces = SIZE_MAX) {
  std::vector<std::string> pieces;
  const bool read =
      platform::ReadRegularFileInPieces(path, pieceBytes, [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return pieces.size() < mostPieces;
      });
  EXPECT_TRUE(read);
  return pieces;
}

TEST(ReadRegularFileInPieces, GivesEveryByteInFullPieces) {
  const TempDir dir;
  std::string bytes(100000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  WriteBytes(dir / "file.ini", bytes);

  const std::vector<std::string> pieces = PiecesOf(dir / "file.ini", 4096);

  ASSERT_EQ(pieces.size(), 25u);
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  EXPECT_EQ(joined, bytes);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_EQ(pieces[i].size(), 4096u);
}

TEST(ReadRegularFileInPieces, StopsWhenTold) {
  const TempDir dir;
  WriteBytes(dir / "file.ini", std::string(10000, 'x'));
  EXPECT_EQ(PiecesOf(dir / "file.ini", 4096, 1), std::vector<std::string>{std::string(4096, 'x')});
}

TEST(ReadRegularFileInPieces, EmptyFileGivesNone) {
  const TempDir dir;
  WriteBytes(dir / "file.ini", "");
  EXPECT_TRUE(PiecesOf(dir / "file.ini", 4096).empty());
}

TEST(ReadRegularFile, UpToItsLimitOnly) {
  const TempDir dir;
  WriteBytes(dir / "file.json", std::string(100, 'x'));

  EXPECT_EQ(ReadRegularFile(dir / "file.json", 100)->bytes, std::string(100, 'x'));
  EXPECT_FALSE(ReadRegularFile(dir / "file.json", 99));
}

TEST(RegularFileAttributes, AsReadingTellsThem) {
  const TempDir dir;
  WriteBytes(dir / "target.json", "{}");
  fs::permissions(dir / "target.json", fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink("target.json", dir / "link.json");

  const std::optional<FileAttributes> attributes =
      platform::RegularFileAttributes(dir / "link.json");

  ASSERT_TRUE(attributes);
  const FileAttributes read = ReadRegularFile(dir / "target.json")->attributes;
  EXPECT_EQ(attributes->mode, 0440u);
  EXPECT_EQ(attributes->mode, read.mode);
  EXPECT_EQ(attributes->owner, read.owner);
  EXPECT_EQ(attributes->group, read.group);
  EXPECT_EQ(attributes->links, read.links);
}

// ---------------------------------------------------------------------------
// Saving: the new file has the old one's mode, owner and group.

constexpr fs::perms Mode(unsigned bits) { return static_cast<fs::perms>(bits); }

// Sets the process's umask while it lives.
class Umask {
public:
  explicit Umask(mode_t mask) : previous_(umask(mask)) {}
  ~Umask() { umask(previous_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

private:
  mode_t previous_;
};

struct ModeRow {
  const char* name;
  std::optional<fs::perms> before;  // nothing: a new file
  mode_t umask;
  fs::perms after;
};

const ModeRow kModeRows[] = {
    {"PrivateModeKept", Mode(0600), 022, Mode(0600)},
    {"GroupReadableKept", Mode(0640), 022, Mode(0640)},
    {"WhatTheUmaskWouldTakeKept", Mode(0666), 077, Mode(0666)},
    {"NewFileTakesTheUmask", std::nullopt, 027, Mode(0640)},
    {"NewFileWithoutUmaskOpenToAll", std::nullopt, 0, Mode(0666)},
};

class SaveModeTest : public testing::TestWithParam<ModeRow> {};

TEST_P(SaveModeTest, NewFileHasTheMode) {
  const ModeRow& row = GetParam();
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  if (row.before) {
    WriteBytes(file, "old");
    fs::permissions(file, *row.before);
  }
  {
    const Umask mask(row.umask);
    ASSERT_EQ(SaveFile(file, "new"), WriteFailure::kNone);
  }

  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), row.after);
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveModeTest, testing::ValuesIn(kModeRows), RowName<ModeRow>);

TEST(SaveFile, KeepsOwnerAndGroup) {
  if (!CanBecomeOtherUser()) GTEST_SKIP() << "only root may give a file to another user";
  const TempDir dir;
  const fs::path file = dir / "Vardex.ini";
  WriteBytes(file, "old");
  ASSERT_EQ(chown(file.c_str(), kOtherUser, kOtherGroup), 0);

  ASSERT_EQ(SaveFile(file, "new"), WriteFailure::kNone);

  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kOtherUser);
  EXPECT_EQ(info.st_gid, kOtherGroup);
}

// A user who may write a shared file of his group, but not give it back to
// its owner, keeps the group: its members keep their access.
TEST(SaveFile, KeepsGroupWhereOwnerCannotBeKept) {
  if (!CanBecomeOtherUser()) GTEST_SKIP() << "needs root to act as two users";
  constexpr gid_t kSharedGroup = 12345;
  const TempDir dir;
  fs::permissions(dir.path(), fs::perms::all);
  const fs::path file = dir / "Vardex.ini";
  WriteBytes(file, "old");
  ASSERT_EQ(chown(file.c_str(), 0, kSharedGroup), 0);
  fs::permissions(file, Mode(0664));

  EXPECT_EQ(AsOtherUser([&] { return SaveFile(file, "new") == WriteFailure::kNone ? 0 : 1; },
                        kSharedGroup),
            0);

  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(info.st_uid, kOtherUser);
  EXPECT_EQ(info.st_gid, kSharedGroup);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
}

// ---------------------------------------------------------------------------
// A save that cannot be made says why, and leaves the path as it was: a
// FIFO or a device is never opened, let alone replaced by a file.

// A character device of the test's own with the numbers of the null device:
// only root may make one.
bool MakeNullDevice(const fs::path& path) {
  return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

struct RefusalRow {
  const char* name;
  // Makes folder / "site.json", or says it cannot.
  bool (*make)(const fs::path& folder);
  WriteFailure failure;
};

bool MakeOldFile(const fs::path& folder) {
  WriteBytes(folder / "site.json", "old");
  return true;
}

const RefusalRow kRefusalRows[] = {
    {"Fifo",
     [](const fs::path& folder) {
       MakeFifo(folder / "site.json");
       return true;
     },
     WriteFailure::kNotAFile},
    {"LinkToAFifo",
     [](const fs::path& folder) {
       MakeFifo(folder / "pipe");
       fs::create_symlink("pipe", folder / "site.json");
       return true;
     },
     WriteFailure::kNotAFile},
    {"Device", [](const fs::path& folder) { return MakeNullDevice(folder / "site.json"); },
     WriteFailure::kNotAFile},
    {"LinkToADevice",
     [](const fs::path& folder) {
       fs::create_symlink("null", folder / "site.json");
       return MakeNullDevice(folder / "null");
     },
     WriteFailure::kNotAFile},
    {"Folder", [](const fs::path& folder) { return fs::create_directory(folder / "site.json"); },
     WriteFailure::kNotAFile},
    {"HardLink",
     [](const fs::path& folder) {
       MakeOldFile(folder);
       fs::create_hard_link(folder / "site.json", folder / "backup.json");
       return true;
     },
     WriteFailure::kOtherNames},
    // The owner's write bit binds root too.
    {"ReadOnlyFile",
     [](const fs::path& folder) {
       MakeOldFile(folder);
       fs::permissions(folder / "site.json", Mode(0444));
       return true;
     },
     WriteFailure::kReadOnlyFile},
};

class SaveRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(SaveRefusalTest, SaysWhyAndChangesNothing) {
  const TempDir dir;
  if (!GetParam().make(dir.path())) GTEST_SKIP() << "only root may make a device node";
  const fs::file_type before = fs::symlink_status(dir / "site.json").type();
  const Watchdog watchdog;

  EXPECT_EQ(platform::WhyNotWritable(dir / "site.json"), GetParam().failure);
  EXPECT_EQ(SaveFile(dir / "site.json", "new"), GetParam().failure);

  EXPECT_EQ(fs::symlink_status(dir / "site.json").type(), before);
  if (before == fs::file_type::regular) {
    EXPECT_EQ(ReadBytes(dir / "site.json"), "old");
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveRefusalTest, testing::ValuesIn(kRefusalRows),
                         RowName<RefusalRow>);

// A folder the runner may not write takes neither a new file nor the
// replacement of an old one; root writes every folder, so he plays
// another user.
TEST(SaveFile, FolderThatCannotBeWritten) {
  const TempDir dir;
  fs::permissions(dir.path(), Mode(0755));
  MakeOldFile(dir.path());
  fs::permissions(dir / "site.json", Mode(0666));
  const auto saves = [&] {
    return static_cast<int>(SaveFile(dir / "site.json", "new")) * 10 +
           static_cast<int>(SaveFile(dir / "new.json", "new"));
  };
  const int expected = static_cast<int>(WriteFailure::kReadOnlyFolder) * 11;
  if (CanBecomeOtherUser()) {
    EXPECT_EQ(AsOtherUser(saves), expected);
  } else {
    fs::permissions(dir.path(), Mode(0555));
    EXPECT_EQ(saves(), expected);
  }
  EXPECT_EQ(ReadBytes(dir / "site.json"), "old");
  EXPECT_FALSE(fs::exists(dir / "new.json"));
}

// A full disk keeps the old file whole and leaves no part of the new one.
TEST(SaveFile, FullDiskKeepsTheOldFile) {
  const SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "only root may mount a small disk";
  WriteBytes(disk / "site.json", "old");

  EXPECT_EQ(SaveFile(disk / "site.json", std::string(64 * 1024, 'x')), WriteFailure::kDiskFull);
  EXPECT_EQ(SaveFile(disk / "new.json", std::string(64 * 1024, 'x')), WriteFailure::kDiskFull);

  EXPECT_EQ(ReadBytes(disk / "site.json"), "old");
  EXPECT_FALSE(fs::exists(disk / "new.json"));
  EXPECT_EQ(std::distance(fs::directory_iterator(disk / ""), fs::directory_iterator()), 1);
}

// ---------------------------------------------------------------------------
// A replacement killed before its rename leaves its temporary file; the next
// one removes exactly such files, and nothing else.

struct LeftoverRow {
  const char* name;
  std::string entry;
  void (*make)(const fs::path& path);
  bool removed;
};

void MakeFile(const fs::path& path) { WriteBytes(path, "left over"); }
void MakeFolder(const fs::path& path) { fs::create_directory(path); }
void MakeLink(const fs::path& path) {
  WriteBytes(path.parent_path() / "kept.txt", "kept");
  fs::create_symlink("kept.txt", path);
}
void MakeFifoEntry(const fs::path& path) { MakeFifo(path); }

const LeftoverRow kLeftoverRows[] = {
    {"OneDigit", "Vardex.ini.tmp-0", MakeFile, true},
    {"SixteenDigits", "Vardex.ini.tmp-0123456789abcdef", MakeFile, true},
    {"NoDigits", "Vardex.ini.tmp-", MakeFile, false},
    {"SeventeenDigits", "Vardex.ini.tmp-0123456789abcdef0", MakeFile, false},
    {"UpperCaseDigits", "Vardex.ini.tmp-AB", MakeFile, false},
    {"NoHexDigit", "Vardex.ini.tmp-1g", MakeFile, false},
    {"Suffix", "Vardex.ini.tmp-12.bak", MakeFile, false},
    {"OtherFilesNaming", "Other.ini.tmp-12", MakeFile, false},
    {"NameInsideAnother", "xVardex.ini.tmp-12", MakeFile, false},
    {"OtherMark", "Vardex.ini.bak-12", MakeFile, false},
    {"FolderOfTheNaming", "Vardex.ini.tmp-12", MakeFolder, false},
    {"LinkOfTheNaming", "Vardex.ini.tmp-12", MakeLink, false},
    {"FifoOfTheNaming", "Vardex.ini.tmp-12", MakeFifoEntry, false},
};

class LeftoverTest : public testing::TestWithParam<LeftoverRow> {};

TEST_P(LeftoverTest, OnlyOwnLeftoversRemoved) {
  const LeftoverRow& row = GetParam();
  const TempDir dir;
  WriteBytes(dir / "Vardex.ini", "old");
  row.make(dir / row.entry);

  ASSERT_EQ(SaveFile(dir / "Vardex.ini", "new"), WriteFailure::kNone);

  EXPECT_EQ(fs::exists(fs::symlink_status(dir / row.entry)), !row.removed);
  EXPECT_EQ(ReadBytes(dir / "Vardex.ini"), "new");
  if (fs::exists(dir / "kept.txt")) {
    EXPECT_EQ(ReadBytes(dir / "kept.txt"), "kept");
  }
}

INSTANTIATE_TEST_SUITE_P(Names, LeftoverTest, testing::ValuesIn(kLeftoverRows),
                         RowName<LeftoverRow>);

// ---------------------------------------------------------------------------
// Whether the runner may replace a file: his rights as the system sees them,
// and a file made read-only stays so even for root.

struct MayReplaceRow {
  const char* name;
  fs::perms folder;
  // Makes the file "Vardex.ini" in the folder, or leaves it missing.
  void (*make)(const fs::path& folder);
  bool asOtherUser;
  bool may;
};

void MakeNothing(const fs::path&) {}
void MakeFileOfMode(const fs::path& file, fs::perms mode) {
  WriteBytes(file, "text");
  fs::permissions(file, mode);
}

const MayReplaceRow kMayReplaceRows[] = {
    {"MissingFileInOwnFolder", Mode(0755), MakeNothing, false, true},
    {"OwnFile", Mode(0755),
     [](const fs::path& folder) { MakeFileOfMode(folder / "Vardex.ini", Mode(0644)); }, false,
     true},
    {"ReadOnlyFile", Mode(0755),
     [](const fs::path& folder) { MakeFileOfMode(folder / "Vardex.ini", Mode(0444)); }, false,
     false},
    {"LinkToReadOnlyFile", Mode(0755),
     [](const fs::path& folder) {
       MakeFileOfMode(folder / "real.ini", Mode(0444));
       fs::create_symlink("real.ini", folder / "Vardex.ini");
     },
     false, false},
    {"OthersFileInWritableFolder", Mode(0777),
     [](const fs::path& folder) { MakeFileOfMode(folder / "Vardex.ini", Mode(0644)); }, true,
     false},
    {"OthersFileOpenToAll", Mode(0777),
     [](const fs::path& folder) { MakeFileOfMode(folder / "Vardex.ini", Mode(0666)); }, true, true},
    {"MissingFileInOthersFolder", Mode(0755), MakeNothing, true, false},
    {"OthersFileOpenToAllInOthersFolder", Mode(0755),
     [](const fs::path& folder) { MakeFileOfMode(folder / "Vardex.ini", Mode(0666)); }, true,
     false},
    // The replacement happens beside the link's target, not beside the link.
    {"LinkIntoOthersFolder", Mode(0777),
     [](const fs::path& folder) {
       fs::create_directory(folder / "sub");
       MakeFileOfMode(folder / "sub" / "real.ini", Mode(0666));
       fs::create_symlink("sub/real.ini", folder / "Vardex.ini");
     },
     true, false},
};

class MayReplaceTest : public testing::TestWithParam<MayReplaceRow> {};

TEST_P(MayReplaceTest, AsTheSystemDecides) {
  const MayReplaceRow& row = GetParam();
  if (row.asOtherUser && !CanBecomeOtherUser())
    GTEST_SKIP() << "needs root to make files of another user";
  const TempDir dir;
  const fs::path folder = dir / "folder";
  fs::create_directory(folder);
  row.make(folder);
  fs::permissions(folder, row.folder);

  if (row.asOtherUser) {
    EXPECT_EQ(AsOtherUser([&] { return MayReplace(folder / "Vardex.ini") ? 1 : 0; }),
              row.may ? 1 : 0);
  } else {
    EXPECT_EQ(MayReplace(folder / "Vardex.ini"), row.may);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, MayReplaceTest, testing::ValuesIn(kMayReplaceRows),
                         RowName<MayReplaceRow>);

}  // namespace
