// Qt's own texts in the window's language: the edit fields' menu, the
// buttons of the message boxes and the window menu's standard items come
// from Qt's translation of the language, in the system's translations
// folder (Debian: qt6-translations-l10n).
#pragma once

#include <string_view>

namespace ui {

// Switches Qt's texts to the language of a program language code ("DE",
// "es"). English, or a language Qt has no translation of, gives Qt's own
// English texts.
void UseToolkitLanguage(std::string_view code);

// Qt's texts in the language of the code when the latest load of a language
// file took texts of the window's from it; without any they stay as they
// are, as the window's own do.
void FollowLoadedLanguage(std::string_view code);

}  // namespace ui
