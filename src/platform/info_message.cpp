/*
 * Passes each message to the one handler held in g_handler; installing an empty handler turns
 * messages off again.
 */
#include "platform/info_message.h"

#include <utility>

namespace platform {

namespace {

InfoMessageHandler g_handler;

}  // namespace

void ShowInfoMessage(std::string_view text, std::string_view caption) {
  if (g_handler) g_handler(text, caption);
}

InfoMessageHandler SetInfoMessageHandler(InfoMessageHandler handler) {
  return std::exchange(g_handler, std::move(handler));
}

}  // namespace platform
