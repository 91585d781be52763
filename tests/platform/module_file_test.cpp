// A module is looked at before the loader maps it: one cut short is
// refused instead of ending the program, and a FIFO is not waited on.
#include "platform/module_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/named_rows.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace fs = std::filesystem;
using platform::ModuleFileProblem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// This test program stands in for a module: an ELF file of the system's
// own kind, whose parts reach far beyond its first 300,000 bytes.
void CopyOfThisProgram(const fs::path& path, std::uintmax_t bytes) {
  const std::string whole = ReadBytes("/proc/self/exe");
  ASSERT_GT(whole.size(), 300'000u);
  WriteBytes(path, std::string_view(whole).substr(0, bytes));
}

struct ModuleRow {
  const char* name;
  std::function<void(const fs::path& path)> make;
  ModuleFileProblem problem;
};

const ModuleRow kModuleRows[] = {
    {"Whole", [](const fs::path& path) { CopyOfThisProgram(path, std::string::npos); },
     ModuleFileProblem::kNone},
    {"CutAt4096", [](const fs::path& path) { CopyOfThisProgram(path, 4096); },
     ModuleFileProblem::kNotWhole},
    {"CutAt100000", [](const fs::path& path) { CopyOfThisProgram(path, 100'000); },
     ModuleFileProblem::kNotWhole},
    {"CutAt300000", [](const fs::path& path) { CopyOfThisProgram(path, 300'000); },
     ModuleFileProblem::kNotWhole},
    // Cut inside the table of its parts.
    {"CutAt100", [](const fs::path& path) { CopyOfThisProgram(path, 100); },
     ModuleFileProblem::kNotWhole},
    // Too short to be one, or another kind of file: the loader reads that
    // much and refuses it without mapping anything.
    {"CutInsideItsFirstHeader", [](const fs::path& path) { CopyOfThisProgram(path, 20); },
     ModuleFileProblem::kNone},
    {"Text", [](const fs::path& path) { WriteBytes(path, "not a library\n"); },
     ModuleFileProblem::kNone},
    {"Missing", [](const fs::path&) {}, ModuleFileProblem::kMissing},
    {"Folder", [](const fs::path& path) { fs::create_directory(path); },
     ModuleFileProblem::kNotAFile},
    {"Fifo", [](const fs::path& path) { MakeFifo(path); }, ModuleFileProblem::kNotAFile},
    {"LinkToAFifo",
     [](const fs::path& path) {
       MakeFifo(path.parent_path() / "pipe");
       fs::create_symlink("pipe", path);
     },
     ModuleFileProblem::kNotAFile},
};

class ModuleFileTest : public testing::TestWithParam<ModuleRow> {};

TEST_P(ModuleFileTest, TellsWhatTheLoaderCouldNot) {
  const TempDir dir;
  GetParam().make(dir / "vardex-plan.so");
  const Watchdog watchdog;

  EXPECT_EQ(platform::CheckModuleFile(dir / "vardex-plan.so"), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Files, ModuleFileTest, testing::ValuesIn(kModuleRows), RowName<ModuleRow>);

}  // namespace
