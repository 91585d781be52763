#include "ui/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "texts/language_files.h"

namespace ui {

void UseToolkitLanguage(std::string_view code) {
  static std::unique_ptr<QTranslator> translation;
  if (translation) QCoreApplication::removeTranslator(translation.get());
  translation.reset();

  const QString language =
      QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())).toLower();
  if (language == QLatin1String("en")) return;
  auto loaded = std::make_unique<QTranslator>();
  if (!loaded->load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  translation = std::move(loaded);
  QCoreApplication::installTranslator(translation.get());
}

void FollowLoadedLanguage(std::string_view code) {
  if (g_loadedLanguage.tableTexts > 0) UseToolkitLanguage(code);
}

}  // namespace ui
