// Loads one language file once, as the program does at its start, and ends:
//   load_language_file CODE
// reads Vardex_<CODE>.ini beside itself into the text table. Ends with 0
// when the file gave every text. language_files.sh times it as a whole.
#include <cstdio>

#include "texts/language_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: load_language_file CODE\n", stderr);
    return 2;
  }
  return LoadLanguageFile(argv[1], 0) == 1 ? 0 : 1;
}
