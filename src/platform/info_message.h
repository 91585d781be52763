// The information box with one OK button, for the core's one message.
//
// The core has no user interface of its own: the program installs a handler
// that shows a real box, tests install one that records the message.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

using InfoMessageHandler = std::function<void(std::string_view text, std::string_view caption)>;

// Shows text with caption and returns when the user has closed the box.
// Without a handler nothing is shown.
void ShowInfoMessage(std::string_view text, std::string_view caption);

// Installs handler; returns the one it replaces.
InfoMessageHandler SetInfoMessageHandler(InfoMessageHandler handler);

}  // namespace platform
