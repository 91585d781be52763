// The language-file load on arbitrary files, and the saved language code
// that names the file to load.
//
// The input is both the language file Vardex_DE.ini and the settings file
// Vardex.ini of a program that lies in a folder of the target's own. Each
// run starts from the built-in texts, puts them back at its end, and checks
// the promises of text_table.h after every load, that the load's one pass
// gives what one read a key gives, and that the site plan's texts of the
// same pass are lines of UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/executable_path.h"
#include "platform/profile_file.h"
#include "require.h"
#include "support/saved_text_table.h"
#include "support/temp_dir.h"
#include "texts/language_files.h"
#include "texts/text_table.h"
#include "texts/utf8.h"

namespace {

// A program in a folder of the target's own, whose settings file is a second
// name of its language file: one write a run gives both the input's bytes.
struct Program {
  Program() {
    platform::OverrideExecutablePath(folder / "vardex");
    std::filesystem::create_symlink("Vardex_DE.ini", folder / "Vardex.ini");
  }
  const TempDir folder;
};

// Every text is zero-terminated inside its bytes and never empty.
void CheckTable() {
  for (const TextEntry& entry : g_textTable) {
    FUZZ_REQUIRE(std::memchr(entry.text, '\0', sizeof entry.text) != nullptr);
    FUZZ_REQUIRE(entry.text[0] != '\0');
  }
}

// The load walks the table with one read a key, stops at the first that is
// missing, empty or "VALUENOTFOUND", and leaves the rest as they were.
void CheckAgainstSeparateReads(const SavedTextTable& before, const std::filesystem::path& file,
                               int loaded) {
  int entry = 0;
  for (; entry < TEXT_COUNT; ++entry) {
    char value[sizeof g_textTable[entry].text];
    const int length = platform::GetPrivateProfileString(
        "SYSTEM", g_textTable[entry].key, "VALUENOTFOUND", value, sizeof value, file);
    if (length == 0 || std::strcmp(value, "VALUENOTFOUND") == 0) break;
    UnescapeNewlines(value);
    FUZZ_REQUIRE(std::strcmp(g_textTable[entry].text, value) == 0);
  }
  for (int rest = entry; rest < TEXT_COUNT; ++rest)
    FUZZ_REQUIRE(std::strcmp(g_textTable[rest].text, before.Text(rest)) == 0);
  FUZZ_REQUIRE(loaded == (entry == TEXT_COUNT ? 1 : 0));
  FUZZ_REQUIRE(g_loadedLanguage.tableTexts == entry);
}

// Each a line of UTF-8, whatever the file's bytes.
void CheckLine(std::string_view text) {
  FUZZ_REQUIRE(IsValidUtf8(text));
  FUZZ_REQUIRE(text.find('\n') == std::string_view::npos);
}

void CheckPlanTexts() {
  const LanguageTexts& texts = g_loadedLanguage.texts;
  for (const std::string& text : texts.plan.texts) CheckLine(text);
  for (const std::string& text : texts.report) CheckLine(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Program program;
  const SavedTextTable builtIn;
  WriteBytes(program.folder / "Vardex_DE.ini",
             std::string_view(reinterpret_cast<const char*>(data), size));

  const int loaded = LoadLanguageFile("DE", 1);
  CheckTable();
  CheckAgainstSeparateReads(builtIn, program.folder / "Vardex_DE.ini", loaded);
  CheckPlanTexts();

  // The program loads the saved language at start: a code of at most two
  // bytes, "EN" when none is saved.
  char code[3];
  std::memset(code, '#', sizeof code);
  const int saved = ReadLanguageId(code);
  FUZZ_REQUIRE(std::memchr(code, '\0', sizeof code) != nullptr);
  if (!saved) FUZZ_REQUIRE(std::strcmp(code, "EN") == 0);
  LoadLanguageFile(code, 1);
  CheckTable();
  return 0;
}
