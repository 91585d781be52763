// File paths as the system has them, bytes, held in a QString without
// loss. A name need not be UTF-8 (one from an old system: "caf\xE9.json"),
// and Qt's own QFile::decodeName turns such bytes into U+FFFD, the path of
// no file. Here valid UTF-8 reads as its characters and any other byte as
// a lone surrogate, U+DC80 to U+DCFF, as Python's "surrogateescape" does:
// no valid UTF-8 holds one, so the bytes come back as they were.
#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace ui {

QString PathText(std::string_view bytes);

// The bytes again, for the system's calls.
std::filesystem::path PathOfText(const QString& text);

// The path as people read it: each byte that is no UTF-8 as U+FFFD.
QString ShownPath(const QString& text);

}  // namespace ui
