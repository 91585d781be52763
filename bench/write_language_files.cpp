// Writes the large language files of language_layouts.h for language_files.sh:
//   write_language_files FOLDER GERMAN_FILE
// puts Vardex_<code>.ini for every layout and size into FOLDER, the German
// texts of GERMAN_FILE last in each, and prints the codes, one a line.
#include <cstdio>
#include <filesystem>
#include <string>

#include "language_layouts.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: write_language_files FOLDER GERMAN_FILE\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string german = ReadBytes(argv[2]);
  if (german.empty()) {
    std::fprintf(stderr, "write_language_files: %s holds no texts\n", argv[2]);
    return 1;
  }
  for (const LanguageLayout& layout : LanguageLayouts()) {
    for (const int mebibytes : kLanguageFileMebibytes) {
      const std::string code = LanguageFileCode(layout, mebibytes);
      WriteBytes(folder / ("Vardex_" + code + ".ini"), LanguageFile(layout, mebibytes, german));
      std::printf("%s\n", code.c_str());
    }
  }
  return 0;
}
