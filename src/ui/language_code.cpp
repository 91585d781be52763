#include "ui/language_code.h"

#include <string_view>

namespace ui {

void LanguageCode::Set(const char* code) {
  const std::size_t length = std::string_view(code).copy(code_, sizeof code_ - 1);
  code_[length] = '\0';
  Q_EMIT Changed();
}

}  // namespace ui
