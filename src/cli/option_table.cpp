#include "cli/option_table.h"

#include <array>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "calc/storage_calc.h"
#include "cli/disk_size.h"
#include "texts/picture_size_texts.h"
#include "texts/text_table.h"

namespace {

std::string Largest() { return std::to_string(kLargestInput); }

// Each unit on a line of its own.
std::string DiskHelp() {
  std::string units;
  for (const DiskUnit& unit : kDiskUnits)
    units += "  " + std::string(unit.suffix) + ": " + std::string(unit.meaning) + "\n";
  return "The days of recording a disk of SIZE holds. SIZE is a whole number\n"
         "from 0 to " +
         Largest() +
         ": alone, in the GB of the window, each 2^30\n"
         "bytes; or with a unit, in either case, as a drive's label or the\n"
         "system gives it:\n" +
         units +
         "A drive sold as 4TB holds 3725.29 GB of the window: typed as 4000,\n"
         "it would overstate the days by 7.4 %. A comma list gives one answer\n"
         "per value, in order.\n";
}

std::string DaysHelp() {
  return "The disk size in GB that N days of recording need; N as for --disk.\n"
         "Give exactly one of --disk and --days.\n";
}

// The names of the options, a comma between two, in lines of at most 70
// characters.
std::string NameList(std::span<const Option> options) {
  constexpr std::size_t kLineWidth = 70;
  std::string list;
  std::size_t lineStart = 0;
  for (const Option option : options) {
    const std::string name(RowOf(option).name);
    if (!list.empty()) list += ",";
    if (list.size() - lineStart + name.size() + 1 > kLineWidth) {
      list += "\n";
      lineStart = list.size();
    } else if (!list.empty()) {
      list += " ";
    }
    list += name;
  }
  return list;
}

std::string PlanHelp() {
  return "The report of a site plan: for each recorder of the plan file FILE\n"
         "what it writes a day and what its drives hold, and the totals (see\n"
         "Site plans below). FILE - reads the plan from the standard input, and\n"
         "so does /dev/stdin on a pipe, at most 1 MiB as a file.\n"
         "The plan gives what these options would, so none of them goes with it:\n" +
         NameList(OptionsOfAPlan()) + ".\n";
}

std::string ModelHelp() {
  std::string list;
  for (const RecorderModel& model : kRecorderModels)
    list += std::string(list.empty() ? "" : ", ") + std::string(model.name) + " (" +
            std::to_string(model.cameras) + ")";
  return "The recorder model, exactly as written, with the cameras it takes:\n" + list + "\n";
}

std::string CamerasHelp() { return "The cameras recording, from 1 to the model's number.\n"; }

std::string HoursHelp() { return "The hours of recording a day, from 1 to 24.\n"; }

// Names the sizes by the current table texts.
std::string PictureHelp() {
  std::string list;
  for (const PictureSize& size : kPictureSizes)
    list += "  " + std::string(size.key) + ": " + Text(PictureSizeText(size)) + "\n";
  return "The average picture size by its key, the same in every language:\n" + list;
}

std::string MotionHelp() {
  return "Smart recording by motion: the share of the time with motion, in\n"
         "percent from 10 to 90 in steps of ten.\n";
}

std::string EventsHelp() {
  return "Smart recording by events: N events a day, from 0 to " + Largest() +
         ".\nAlways with --minutes; the pair wins over --motion.\n";
}

std::string MinutesHelp() {
  return "How long an event lasts, in minutes from 0 to " + Largest() +
         ".\nAlways with --events. Events that last longer than the hours of\n"
         "recording count as the window counts them, with a warning.\n";
}

std::string LangHelp() {
  return "The language of the answer: the file Vardex_CODE.ini beside the\n"
         "program, CODE being two letters in either case. Without it English.\n"
         "A file that cannot be read, or lacks a text the answer shows, is a\n"
         "mistake: no answer in English or in a mix of the two languages.\n"
         "With --plan, the language of the report's headings and notes.\n";
}

std::string JsonHelp() {
  return "A JSON array instead of the lines: for each value an object with\n"
         "mode, input, value, exact, unit and text. With --plan, the report as\n"
         "one object.\n";
}

std::string CsvHelp() {
  return "A CSV table (RFC 4180) instead of the lines: the header\n"
         "mode,input,value,exact,unit,text and a row for each value. With\n"
         "--plan, a row of column names, one row for each recorder and a last\n"
         "row of totals. A text that begins with =, +, -, @, a tab or a CR gets\n"
         "a ' before it, so that a spreadsheet does not run it as a formula.\n"
         "Give at most one of --json and --csv.\n";
}

std::string HelpHelp() { return "This text.\n"; }

std::string VersionHelp() { return "The version: vardex-calc (Vardex) and the number.\n"; }

// clang-format off
constexpr std::array<OptionRow, kOptionCount> kOptions{{
    {kDisk,    "--disk",    "",   "SIZE[,SIZE...]", DiskHelp,    "--disk 500,4TB"},
    {kDays,    "--days",    "",   "N[,N...]",       DaysHelp,    "--days 7,14,30"},
    {kPlan,    "--plan",    "",   "FILE",           PlanHelp,    "--plan warehouse.json"},
    {kModel,   "--model",   "",   "NAME",           ModelHelp,   "--model RX-C"},
    {kCameras, "--cameras", "",   "N",              CamerasHelp, "--cameras 8"},
    {kHours,   "--hours",   "",   "H",              HoursHelp,   "--hours 24"},
    {kPicture, "--picture", "",   "KEY",            PictureHelp, "--picture 20"},
    {kMotion,  "--motion",  "",   "PCT",            MotionHelp,  "--motion 30"},
    {kEvents,  "--events",  "",   "N",              EventsHelp,  "--events 10"},
    {kMinutes, "--minutes", "",   "M",              MinutesHelp, "--minutes 6"},
    {kLang,    "--lang",    "",   "CODE",           LangHelp,    "--lang DE"},
    {kJson,    "--json",    "",   "",               JsonHelp,    "--json"},
    {kCsv,     "--csv",     "",   "",               CsvHelp,     "--csv"},
    {kHelp,    "--help",    "-h", "",               HelpHelp,    "-h"},
    {kVersion, "--version", "-V", "",               VersionHelp, "--version"},
}};
// clang-format on

constexpr bool EachRowAtItsIndex() {
  for (std::size_t i = 0; i < kOptions.size(); ++i)
    if (kOptions[i].option != i) return false;
  return true;
}
static_assert(EachRowAtItsIndex(), "the rows of kOptions stand in the order of Option");

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptions; }

std::span<const Option> OptionsOfAPlan() {
  static constexpr Option kOfAPlan[] = {kDisk,    kDays,   kModel,  kCameras, kHours,
                                        kPicture, kMotion, kEvents, kMinutes};
  return kOfAPlan;
}
