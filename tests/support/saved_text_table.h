// Tests change the global text table and the language loaded beside it;
// this puts them back when a test ends.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "texts/language_files.h"
#include "texts/text_table.h"

class SavedTextTable {
public:
  SavedTextTable() : language_(g_loadedLanguage) {
    std::memcpy(saved_, g_textTable, sizeof saved_);
  }
  ~SavedTextTable() { Restore(); }
  SavedTextTable(const SavedTextTable&) = delete;
  SavedTextTable& operator=(const SavedTextTable&) = delete;

  // Puts the saved texts back at once.
  void Restore() const {
    std::memcpy(g_textTable, saved_, sizeof saved_);
    g_loadedLanguage = language_;
  }

  // The text an entry had when the test began.
  const char* Text(int index) const { return saved_[index].text; }

private:
  TextEntry saved_[TEXT_COUNT];
  LoadedLanguage language_;
};

// Sets an entry's text as a language file would, cut to fit.
inline void SetText(TextId id, std::string_view text) {
  char* target = g_textTable[id].text;
  const std::size_t length = std::min(text.size(), sizeof g_textTable[id].text - 1);
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
}
