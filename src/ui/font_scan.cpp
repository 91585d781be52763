#include "ui/font_scan.h"

#include <system_error>
#include <thread>

#ifdef VARDEX_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ui {
namespace {

// Ended at the latest as the program ends, however it ends.
struct Scan {
  std::thread thread;
  ~Scan() { FinishFontScan(); }
};
Scan g_scan;

}  // namespace

// FcInit loads fontconfig's one configuration, the one Qt's font database
// loads with the same call; Qt's call then finds it loaded. Two calls at
// once would each load one, so Qt's must wait for this one to end.
void BeginFontScan() {
#ifdef VARDEX_FONTCONFIG
  try {
    g_scan.thread = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt scans the fonts itself, as it always can.
  }
#endif
}

void FinishFontScan() {
  if (g_scan.thread.joinable()) g_scan.thread.join();
}

}  // namespace ui
