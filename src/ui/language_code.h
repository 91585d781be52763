// The language code the flags chose last. The application keeps it in its
// m_szLanguage, which start-up fills from the settings file and shut-down
// saves; while the window runs, the flags change it here alone, and what
// follows the language follows Changed.
#pragma once

#include <QObject>

namespace ui {

class LanguageCode : public QObject {
  Q_OBJECT

public:
  // code: two letters and the terminating zero.
  explicit LanguageCode(char (&code)[3]) : code_(code) {}

  const char* Get() const { return code_; }
  // Takes the code, cut to two characters, and tells of it.
  void Set(const char* code);

Q_SIGNALS:
  void Changed();

private:
  char (&code_)[3];
};

}  // namespace ui
