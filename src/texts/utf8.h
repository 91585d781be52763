// Texts of the table are bytes of an 8-bit file: a file saved by a new editor
// holds UTF-8, one saved by an old one Windows-1252.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True when bytes are well-formed UTF-8 (plain ASCII is).
bool IsValidUtf8(std::string_view bytes);

// The characters of a UTF-8 text: the bytes that start one.
std::size_t Utf8Characters(std::string_view utf8);

// The longest prefix of bytes of at most maxBytes bytes that does not cut a
// character in two: in a UTF-8 text a character spans several bytes, in any
// other text each byte is one.
std::string_view CutToCharacters(std::string_view bytes, std::size_t maxBytes);

// The text as UTF-8: valid UTF-8 stays as it is, and so does UTF-8 that the
// language load cut inside its last character, without that part; anything
// else is read as Windows-1252, so files from an old editor and from a new
// one both show.
std::string TableTextToUtf8(std::string_view bytes);
