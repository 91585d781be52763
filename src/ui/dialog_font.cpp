#include "ui/dialog_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "ui/font_scan.h"

namespace ui {
namespace {

// The Windows dialog font under its two names, then fonts of its metrics.
// A missing family at the head of a list sends Qt to fontconfig for the
// fallbacks, and a list of several families sends it there once more as the
// font loads: the first family installed, named alone, finds the same font
// without either search.
QStringList DialogFontFamilies() {
  QStringList wanted = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
  FinishFontScan();
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : wanted)
    if (installed.contains(family, Qt::CaseInsensitive)) return {family};
  return wanted;
}

}  // namespace

QFont DialogFont() {
  // Looked up once: the installed fonts stay as they are while the program
  // runs.
  static const QStringList families = DialogFontFamilies();
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(11);
  // Whole-pixel glyphs, as Windows draws a dialog's text: crisp at this
  // small size, and each glyph is drawn once where a finer hinting would
  // draw it again for every quarter-pixel position it takes.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace ui
