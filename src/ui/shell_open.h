// The shell's "open" for a web address: hands it to the desktop's opener,
// which starts the user's browser.
#pragma once

#include <string_view>

namespace ui {

// Opens the address; one without a scheme, such as "www.example.com", is
// opened as https. False when the address is empty or not a URL, or the
// opener refused it.
bool ShellOpen(std::string_view address);

}  // namespace ui
