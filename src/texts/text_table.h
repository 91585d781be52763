// The table of every text the user sees in his language.
//
// The program starts with the built-in English texts; a language file
// overwrites them in place, entry by entry in table order, and nothing else
// writes the table. Consumers take an entry's text by its position at the
// moment they show it; the keys only serve the loader.
#pragma once

#include <cstddef>

struct TextEntry {
  char key[56];    // zero-terminated, never changes
  char text[512];  // zero-terminated 8-bit text, never empty
};

// Positions in g_textTable, named by their keys.
enum TextId : int {
  MAIN_WINDOWTITLE,
  OPTION_CALCULATE_TIME,
  OPTION_CALCULATE_DISK_SPACE,
  GROUP_LANGUAGE,
  GROUP_OPTIONS_FIELD,
  COMBO_PRODUCT,
  COMBO_CAM_COUNT,
  EDIT_FIELD_DURATION,
  EDIT_FIELD_HD,
  COMBO_MODE,
  COMBO_MODE_FULLSIZE,
  COMBO_MODE_SMALL,
  COMBO_MODE_MIDDLE,
  COMBO_MODE_BIG,
  COMBO_MODE_LARGE,
  COMBO_MODE_HUGESIZE,
  GROUP_SMART_RECORDING,
  CHECKBOX_SMART_RECORDING,
  COMBO_AVERAGE_MOTION,
  EDIT_FIELD_EVENTCOUNT,
  EDIT_FIELD_EVENTDURATION,
  COMBO_HOURS_PER_DAY,
  UNIT_CALC_TIME,
  TXT_TIME_RESULT,
  TXT_HD_SIZE_RESULT,
  BUTTON_OK,
  BUTTON_CALCULATE,
  CONTEXT_MENU_ABOUT,
  TELVARA_LNK_INFOTXT,
  ERROR_NO_HARDDISK_SIZE,
  ERROR_NO_RECORDING_DURATION,
  TEXT_COUNT
};

extern TextEntry g_textTable[TEXT_COUNT];

// The current text of an entry.
inline const char* Text(TextId id) { return g_textTable[id].text; }
