#include "language_layouts.h"

#include <array>

namespace {

constexpr int kKeysPerSection = 40;

// text over and over, until there are at least bytes of it.
std::string Repeated(std::string_view text, std::size_t bytes) {
  std::string lines;
  lines.reserve(bytes + text.size());
  while (lines.size() < bytes) lines += text;
  return lines;
}

// Glossary sections for the translators, each behind a comment, of 40 keys
// indented by a tab, each holding a quoted value of about 300 bytes with
// line escapes and umlauts; CRLF line ends.
std::string LongValues(std::size_t bytes) {
  const std::string value =
      "\"Aufzeichnung nach Bewegung: Die Kamera speichert Bilder nur, solange sich im Bild "
      "etwas bewegt.\\nDie Größe der Festplatte begrenzt die Tage, die der Rekorder "
      "zurückreicht; ältere Bilder überschreibt er.\\nGilt für alle Modelle der Reihe "
      "RX, außer wo das Datenblatt anderes nennt.\"";
  std::string lines;
  for (int section = 1; lines.size() < bytes; ++section) {
    const std::string name = "GLOSSAR_" + std::to_string(section);
    lines += "; " + name + ": nur für die Übersetzer, das Programm liest es nicht.\r\n";
    lines += "[" + name + "]\r\n";
    for (int key = 1; key <= kKeysPerSection; ++key)
      lines += "\t" + name + "_BEGRIFF_" + std::to_string(key) + " = " + value + "\r\n";
    lines += "\r\n";
  }
  return lines;
}

// A glossary of single words: sections of 40 keys of about 20 bytes a line.
std::string ShortValues(std::size_t bytes) {
  std::string lines;
  for (int section = 1; lines.size() < bytes; ++section) {
    lines += "[GLOSSAR_" + std::to_string(section) + "]\r\n";
    for (int key = 1; key <= kKeysPerSection; ++key)
      lines += "Wort_" + std::to_string(key) + "=Festplatte\r\n";
  }
  return lines;
}

// The shortest key lines, before any section.
std::string BareKeys(std::size_t bytes) { return Repeated("a=b\n", bytes); }

// A section line for every key line.
std::string TinySections(std::size_t bytes) {
  std::string lines;
  for (int section = 1; lines.size() < bytes; ++section)
    lines += "[s" + std::to_string(section) + "]\nk=v\n";
  return lines;
}

// The shortest lines there are.
std::string EmptyLines(std::size_t bytes) { return Repeated("\n", bytes); }

// A glossary in a single section, its keys all of different names.
std::string OneSection(std::size_t bytes) {
  std::string lines = "[GLOSSAR]\r\n";
  for (int key = 1; lines.size() < bytes; ++key)
    lines += "Wort_" + std::to_string(key) + "=Festplatte\r\n";
  return lines;
}

constexpr std::array kLayouts = {
    LanguageLayout{"LongValues", LongValues}, LanguageLayout{"ShortValues", ShortValues},
    LanguageLayout{"BareKeys", BareKeys},     LanguageLayout{"TinySections", TinySections},
    LanguageLayout{"EmptyLines", EmptyLines}, LanguageLayout{"OneSection", OneSection},
};

}  // namespace

std::span<const LanguageLayout> LanguageLayouts() { return kLayouts; }

std::string LanguageFileCode(const LanguageLayout& layout, int mebibytes) {
  return std::string(layout.name) + "_" + std::to_string(mebibytes) + "M";
}

std::string LanguageFile(const LanguageLayout& layout, int mebibytes, std::string_view german) {
  const std::size_t bytes = static_cast<std::size_t>(mebibytes) << 20;
  std::string file = layout.lines(bytes > german.size() ? bytes - german.size() : 0);
  file += german;
  return file;
}
