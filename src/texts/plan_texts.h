// The texts of the site plan window: its menu, fields, messages and the
// item of the calculator's window menu that opens it, in English unless a
// language file gives them.
//
// They stand in a language file's section "SYSTEM" after the window's
// table and the report's texts (report_texts.h), under keys of their own,
// read with them (language.h). "&" marks the letter of a shortcut, as in
// Qt; "%1" to "%4" stand for what the comment names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/picture_sizes.h"

enum PlanTextId : int {
  PLAN_MENU_ITEM,
  PLAN_TITLE,
  PLAN_UNTITLED,
  PLAN_NEW_PLAN_NAME,
  PLAN_FILE_MENU,
  PLAN_NEW,
  PLAN_OPEN,
  PLAN_SAVE,
  PLAN_SAVE_AS,
  PLAN_EXPORT_CSV,
  PLAN_EXPORT_PDF,
  PLAN_PRINT,
  PLAN_CLOSE,
  PLAN_NAME,
  PLAN_RECORDERS,
  PLAN_ADD_RECORDER,
  PLAN_REMOVE_RECORDER,
  PLAN_RECORDER_NAME,
  PLAN_MODEL,
  PLAN_TARGET,
  PLAN_DRIVES,
  PLAN_DRIVE_COUNT,
  PLAN_DRIVE_SIZE,
  PLAN_RAID,
  PLAN_RAID_NONE,
  PLAN_SPARES,
  PLAN_GROUPS,
  PLAN_ADD_GROUP,
  PLAN_REMOVE_GROUP,
  PLAN_CAMERAS,
  PLAN_HOURS,
  PLAN_PICTURE,
  PLAN_MEASURED,
  PLAN_KBPS,
  PLAN_MOTION,
  PLAN_EVENTS,
  PLAN_MINUTES,
  PLAN_ANSWERS,
  PLAN_CHART,
  PLAN_CHART_TARGET,
  PLAN_CHART_SHORT,
  PLAN_CHART_NO_DRIVES,
  PLAN_CHART_SUMMARY,
  PLAN_TOO_MANY_CAMERAS,
  PLAN_BAD_LAYOUT,
  PLAN_EVENTS_TOO_LONG,
  PLAN_SAVE_CHANGES,
  PLAN_CANNOT_SAVE,
  PLAN_OPEN_FAILED,
  PLAN_WRITE_FAILED,
  PLAN_PLAN_FILES,
  PLAN_CSV_FILES,
  PLAN_PDF_FILES,
  PLAN_DATE,
  PLAN_NOT_A_FILE,
  PLAN_OTHER_NAMES,
  PLAN_READ_ONLY_FILE,
  PLAN_READ_ONLY_FOLDER,
  PLAN_DISK_FULL,
  PLAN_WRITE_REFUSED,
  PLAN_MODULE_FAILED,
  PLAN_MODULE_FOLDER_UNKNOWN,
  PLAN_NO_SUCH_FILE,
  PLAN_MODULE_NOT_WHOLE,
  PLAN_MODULE_NO_ENTRY,
  PLAN_KEPT_PLAN,
  PLAN_EDIT_MENU,
  PLAN_UNDO,
  PLAN_REDO,
  PLAN_PRINT_PREVIEW,
  PLAN_DUPLICATE_RECORDER,
  PLAN_MOVE_UP,
  PLAN_MOVE_DOWN,
  PLAN_COPY_NAME,
  PLAN_GB_PER_DAY,
  PLAN_SUMMARY,
  PLAN_SUMMARY_NONE,
  PLAN_UNITS,
  PLAN_MOTION_STEPS,
  PLAN_PAGE,
  PLAN_RESERVE,
  PLAN_RESERVE_TIP,
  PLAN_PRE_EVENT,
  PLAN_POST_EVENT,
  PLAN_OBSERVED,
  PLAN_TEXT_COUNT
};

struct PlanTextEntry {
  std::string_view key;
  std::string_view english;
};

inline constexpr std::array<PlanTextEntry, PLAN_TEXT_COUNT> kPlanTextEntries{{
    {"PLAN_MENU_ITEM", "Site plan..."},
    {"PLAN_TITLE", "Site plan"},
    // The file name of a plan never saved.
    {"PLAN_UNTITLED", "Untitled"},
    {"PLAN_NEW_PLAN_NAME", "New site"},
    {"PLAN_FILE_MENU", "&File"},
    {"PLAN_NEW", "&New"},
    {"PLAN_OPEN", "&Open..."},
    {"PLAN_SAVE", "&Save"},
    {"PLAN_SAVE_AS", "Save &As..."},
    {"PLAN_EXPORT_CSV", "Export as CS&V..."},
    {"PLAN_EXPORT_PDF", "Export as P&DF..."},
    {"PLAN_PRINT", "&Print..."},
    {"PLAN_CLOSE", "&Close"},
    {"PLAN_NAME", "Plan &name:"},
    {"PLAN_RECORDERS", "&Recorders:"},
    {"PLAN_ADD_RECORDER", "&Add recorder"},
    {"PLAN_REMOVE_RECORDER", "Remo&ve recorder"},
    {"PLAN_RECORDER_NAME", "Re&corder name:"},
    {"PLAN_MODEL", "&Model:"},
    // A check box: the recorder must keep so many days.
    {"PLAN_TARGET", "&Target days"},
    // A check box: the recorder's drives are known.
    {"PLAN_DRIVES", "&With drives"},
    {"PLAN_DRIVE_COUNT", "Dr&ives:"},
    {"PLAN_DRIVE_SIZE", "Si&ze (TB):"},
    {"PLAN_RAID", "RAI&D:"},
    // The layout without RAID.
    {"PLAN_RAID_NONE", "none"},
    {"PLAN_SPARES", "S&pares:"},
    {"PLAN_GROUPS", "Camera &groups:"},
    {"PLAN_ADD_GROUP", "Add gro&up"},
    {"PLAN_REMOVE_GROUP", "Rem&ove group"},
    {"PLAN_CAMERAS", "Cameras"},
    {"PLAN_HOURS", "Hours a day"},
    {"PLAN_PICTURE", "Picture"},
    // A picture of the list: the bit rate was measured instead.
    {"PLAN_MEASURED", "measured"},
    {"PLAN_KBPS", "Measured kbit/s"},
    {"PLAN_MOTION", "Motion %"},
    {"PLAN_EVENTS", "Events a day"},
    {"PLAN_MINUTES", "Minutes each"},
    {"PLAN_ANSWERS", "An&swers:"},
    {"PLAN_CHART", "Days the drives hold"},
    {"PLAN_CHART_TARGET", "Target days"},
    {"PLAN_CHART_SHORT", "Short of the target"},
    {"PLAN_CHART_NO_DRIVES", "No recorder has drives yet."},
    // The counts of the recorders with drives and of those short of their
    // target.
    {"PLAN_CHART_SUMMARY", "Recorders with drives: %1; short of their target days: %2."},
    // %1 the recorder's name, %2 its cameras, %3 the most its model takes,
    // %4 the model.
    {"PLAN_TOO_MANY_CAMERAS", "%1: its groups hold %2 cameras, more than the %3 that %4 takes"},
    // %1 the recorder's name, %2 the drives besides the spares, %3 the RAID.
    {"PLAN_BAD_LAYOUT", "%1: %2 drives besides the spares do not make RAID %3"},
    // %1 the recorder's name, %2 the group's number, %3 its events a day,
    // %4 their minutes each, %5 its hours a day.
    {"PLAN_EVENTS_TOO_LONG",
     "%1: the %3 events of %4 minutes of group %2 last longer than its %5 hours a day"},
    {"PLAN_SAVE_CHANGES", "The plan has changes that are not saved. Save them?"},
    // Followed by the line that says which recorder is wrong.
    {"PLAN_CANNOT_SAVE", "The plan cannot be saved while a recorder is wrong:"},
    // Followed by the file and what is wrong where.
    {"PLAN_OPEN_FAILED", "The plan could not be opened:"},
    // Followed by the file.
    {"PLAN_WRITE_FAILED", "The file could not be written:"},
    {"PLAN_PLAN_FILES", "Site plans (*.json)"},
    {"PLAN_CSV_FILES", "CSV files (*.csv)"},
    {"PLAN_PDF_FILES", "PDF files (*.pdf)"},
    {"PLAN_DATE", "Date:"},
    // Why a file was not written or a module not loaded, each a sentence
    // after the file's path.
    {"PLAN_NOT_A_FILE", "It is a folder, a FIFO or a device, not a file."},
    {"PLAN_OTHER_NAMES",
     "The file has other names (hard links), which would keep its old contents."},
    {"PLAN_READ_ONLY_FILE", "The file is read-only."},
    {"PLAN_READ_ONLY_FOLDER", "The folder cannot be written."},
    {"PLAN_DISK_FULL", "The disk is full."},
    {"PLAN_WRITE_REFUSED", "The system did not let the file be written."},
    // Followed by why. %1 the module's file.
    {"PLAN_MODULE_FAILED",
     "The site plan window cannot be opened: its module %1 could not be loaded:"},
    // %1 the module's name.
    {"PLAN_MODULE_FOLDER_UNKNOWN",
     "The site plan window cannot be opened: the program's own folder, where its module %1 lies, "
     "is unknown."},
    {"PLAN_NO_SUCH_FILE", "There is no such file."},
    {"PLAN_MODULE_NOT_WHOLE", "The file is not whole: it ends before the parts it says it holds."},
    {"PLAN_MODULE_NO_ENTRY", "It is a library, but not the site plan window's."},
    // Asked as the window opens; answered with Open, Discard or Cancel,
    // which asks again the next time.
    {"PLAN_KEPT_PLAN",
     "Vardex ended while a site plan had changes that were not saved. The plan was kept: open it "
     "now?"},
    {"PLAN_EDIT_MENU", "&Edit"},
    {"PLAN_UNDO", "&Undo"},
    {"PLAN_REDO", "&Redo"},
    {"PLAN_PRINT_PREVIEW", "Print Previe&w..."},
    {"PLAN_DUPLICATE_RECORDER", "Dup&licate recorder"},
    // Buttons that show an arrow: what a screen reader and the tip say.
    {"PLAN_MOVE_UP", "Move up"},
    {"PLAN_MOVE_DOWN", "Move down"},
    // The name of a duplicated recorder; %1 the name of the first.
    {"PLAN_COPY_NAME", "%1 (copy)"},
    // The answers' column of what the recorder writes a day.
    {"PLAN_GB_PER_DAY", "GB a day"},
    // The line above the answers: %1 of the %2 recorders with drives and
    // target days.
    {"PLAN_SUMMARY", "%1 of %2 recorders meet their target days."},
    {"PLAN_SUMMARY_NONE", "No recorder has both drives and target days yet."},
    {"PLAN_UNITS",
     "GB are 2^30 bytes (1,024 x 1,024 KB), as systems count them; TB are 10^12 bytes, as drives "
     "are sold."},
    // Said where a motion typed is not one of the steps.
    {"PLAN_MOTION_STEPS", "Motion goes in steps of 10 %, from 10 to 90 %."},
    // At the foot of each page of the report: %1 the page, %2 the pages.
    {"PLAN_PAGE", "Page %1 of %2"},
    // The share of the data drives that the recorder keeps free, and what
    // it is for.
    {"PLAN_RESERVE", "&Kept free %:"},
    {"PLAN_RESERVE_TIP",
     "The share of the data drives kept free: file systems and recorders keep part of a drive, "
     "and recordings are deleted in whole files."},
    // The seconds a recorder keeps before and after each event.
    {"PLAN_PRE_EVENT", "Seconds before"},
    {"PLAN_POST_EVENT", "Seconds after"},
    // What the recorder's own screen showed, as the plan's file has it: %1
    // the GB in use, %2 the days of recordings they hold, %3 what that says
    // (REPORT_WRITES_MORE and the others, as vardex-calc's notes).
    {"PLAN_OBSERVED", "Its own screen shows %1 GB in use and %2 days of recordings; it %3."},
}};

// Each text in UTF-8.
struct PlanTexts {
  std::array<std::string, PLAN_TEXT_COUNT> texts;  // by PlanTextId
  // The picture sizes, in the order of kPictureSizes, as the calculator's
  // text table words them: the window names them so.
  std::array<std::string, kPictureSizes.size()> pictureSizes;

  const std::string& operator[](PlanTextId id) const { return texts[static_cast<std::size_t>(id)]; }
  bool operator==(const PlanTexts&) const = default;
};

// The English texts, and the picture sizes as the table words them now.
PlanTexts EnglishPlanTexts();
