// A disk that fills up at once: a tmpfs of a few pages, mounted on a folder
// of the test's own and taken away when the test ends, or one mounted
// read-only, whose folder takes no file even from root. Only root may mount
// one, and only where the system lets him (not in every container); a test
// without it skips.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

class SmallDisk {
public:
  enum Kind { kWritable, kReadOnly };

  explicit SmallDisk(Kind kind = kWritable, std::size_t bytes = 16 * 1024) {
#ifndef _WIN32
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    const unsigned long flags = MS_NOSUID | MS_NODEV | (kind == kReadOnly ? MS_RDONLY : 0);
    mounted_ = geteuid() == 0 &&
               mount("tmpfs", folder_.path().c_str(), "tmpfs", flags, options.c_str()) == 0;
#else
    static_cast<void>(kind);
    static_cast<void>(bytes);
#endif
  }
  ~SmallDisk() {
#ifndef _WIN32
    if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
#endif
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }

  // Takes up what room is left, so that the next byte written fails.
  void FillUp() const {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
  }
  std::filesystem::path operator/(const std::filesystem::path& name) const {
    return folder_ / name;
  }

private:
  TempDir folder_;
  bool mounted_ = false;
};
