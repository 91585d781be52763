// Writes a site plan of many recorders (site_plan_file.h) for the
// benchmarks of whole processes:
//   write_site_plan FILE RECORDERS
#include <charconv>
#include <cstdio>
#include <string_view>

#include "site_plan_file.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  int recorders = 0;
  if (argc == 3) {
    const std::string_view count = argv[2];
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), recorders);
    if (error != std::errc() || end != count.data() + count.size()) recorders = 0;
  }
  if (recorders < 1) {
    std::fputs("usage: write_site_plan FILE RECORDERS\n", stderr);
    return 2;
  }
  WriteBytes(argv[1], site_plan_file::SiteFile(recorders));
  return 0;
}
