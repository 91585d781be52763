// A full disk for writes that fail as on one: a small tmpfs of its own,
// mounted in a fresh temporary folder and filled to its last byte. Only
// root may mount one; elsewhere, and on Windows, Mounted() is false and
// the test skips. Never the machine's own /dev/full.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/mount.h>
#endif

class FullDisk {
public:
  FullDisk() {
#ifndef _WIN32
    std::filesystem::create_directory(root());
    mounted_ = mount("vardex-test", root().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                     "size=64k,mode=0700") == 0;
    if (!mounted_) return;
    // Whole pages until the file system takes no more.
    std::ofstream filler(root() / "filler", std::ios::binary);
    const std::string page(4096, 'x');
    while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) && filler.flush()) {
    }
#endif
  }
  ~FullDisk() {
#ifndef _WIN32
    if (mounted_) umount2(root().c_str(), MNT_DETACH);
#endif
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Mounted() const { return mounted_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return root() / name; }

private:
  std::filesystem::path root() const { return folder_ / "disk"; }

  TempDir folder_;
  bool mounted_ = false;
};
