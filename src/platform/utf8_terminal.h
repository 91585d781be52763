// The command line's text in UTF-8 on every system. Windows hands a
// program its arguments in the ANSI code page, which cannot hold every
// file name, and shows a console's bytes in the console's code page: there
// the arguments come from the UTF-16 command line instead, and a console
// is told that the program writes UTF-8. Elsewhere the bytes pass as they
// are.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The arguments after the program's name: on Windows those of the UTF-16
// command line, in UTF-8; elsewhere those of argv.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// On Windows, makes a console that shows standard output or standard
// error read the program's bytes as UTF-8, until the program ends; a file
// or a pipe gets them unchanged whatever the code page. Nothing elsewhere.
void ShowUtf8OnConsole();

// The path that UTF-8 text names, such as an argument of Utf8Arguments: on
// Windows its UTF-16 form, elsewhere its bytes.
std::filesystem::path PathOfUtf8(std::string_view text);

}  // namespace platform
