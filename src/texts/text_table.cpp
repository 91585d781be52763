#include "texts/text_table.h"

// constinit: the texts are there before any code runs, so even the first
// message of the program has its caption.
constinit TextEntry g_textTable[TEXT_COUNT] = {
    {"MAIN_WINDOWTITLE", "Telvara Vardex"},
    {"OPTION_CALCULATE_TIME", "Calculate Time"},
    {"OPTION_CALCULATE_DISK_SPACE", "Calculate Disk Space"},
    {"GROUP_LANGUAGE", "Select a Language"},
    {"GROUP_OPTIONS_FIELD", "Options"},
    {"COMBO_PRODUCT", "Product:"},
    {"COMBO_CAM_COUNT", "Cameras:"},
    {"EDIT_FIELD_DURATION", "Duration (days):"},
    {"EDIT_FIELD_HD", "Disk Size (GB):"},
    {"COMBO_MODE", "Mode (average picture size):"},
    {"COMBO_MODE_FULLSIZE", "Full Size (25KB)"},
    {"COMBO_MODE_SMALL", "15 KB"},
    {"COMBO_MODE_MIDDLE", "20 KB"},
    {"COMBO_MODE_BIG", "30 KB"},
    {"COMBO_MODE_LARGE", "35 KB"},
    {"COMBO_MODE_HUGESIZE", "Huge Size"},
    {"GROUP_SMART_RECORDING", "Smart recording"},
    {"CHECKBOX_SMART_RECORDING", "Use smart recording"},
    {"COMBO_AVERAGE_MOTION", "Average Motion:"},
    {"EDIT_FIELD_EVENTCOUNT", "Event count:"},
    {"EDIT_FIELD_EVENTDURATION", "Average event duration in minutes:"},
    {"COMBO_HOURS_PER_DAY", "Recording hours per day"},
    {"UNIT_CALC_TIME", "Days"},
    // The result field is centred: the leading line feed puts the answer on
    // its second line.
    {"TXT_TIME_RESULT", "\nRecording time capacity in days:"},
    {"TXT_HD_SIZE_RESULT", "\nMinimal needed hard disk size:"},
    {"BUTTON_OK", "OK"},
    {"BUTTON_CALCULATE", "Calculate"},
    {"CONTEXT_MENU_ABOUT", "About Telvara Vardex..."},
    {"TELVARA_LNK_INFOTXT", "Visite the Telvara Systems Home Page"},
    {"ERROR_NO_HARDDISK_SIZE", "Please enter a hard disk size."},
    {"ERROR_NO_RECORDING_DURATION", "Please enter a recording duration."},
};
