// A disk that fills up at once: a tmpfs of a few pages, mounted on a folder
// of the test's own and taken away when the test ends. Only root may mount
// one, and only where the system lets him (not in every container); a test
// without it skips.
#pragma once

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

class SmallDisk {
public:
  explicit SmallDisk(std::size_t bytes = 16 * 1024) {
#ifndef _WIN32
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = geteuid() == 0 &&
               mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                     options.c_str()) == 0;
#else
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
  std::filesystem::path operator/(const std::filesystem::path& name) const {
    return folder_ / name;
  }

private:
  TempDir folder_;
  bool mounted_ = false;
};
