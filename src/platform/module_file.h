// Whether a file may be handed to the system's loader as a module.
//
// The loader maps each part of a module that its headers name, as far as
// the headers say, whatever the file's length: a file cut short, by a copy
// that stopped or a disk that filled, maps past its end, and the first
// touch of that memory ends the program (SIGBUS) before the loader can
// refuse it. And opening a FIFO to read waits for a writer. So the file is
// looked at first, without waiting and without mapping it.
#pragma once

#include <filesystem>

namespace platform {

enum class ModuleFileProblem {
  kNone,      // nothing that the loader could not tell itself
  kMissing,   // there is no such file
  kNotAFile,  // a folder, a FIFO or a device
  kNotWhole,  // the file ends before a part that its headers name
};

// What is wrong with the file at path as a module of this program. A file
// in another format, or for another system, is the loader's to refuse.
ModuleFileProblem CheckModuleFile(const std::filesystem::path& path);

}  // namespace platform
