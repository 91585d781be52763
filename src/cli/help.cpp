#include "cli/help.h"

#include <string_view>
#include <vector>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "calc/storage_calc.h"
#include "texts/text_table.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: vardex-calc (--disk GB[,GB...] | --days N[,N...]) --model NAME --cameras N\n"
    "                   --hours H --picture KEY [--motion PCT | --events N --minutes M]\n"
    "                   [--lang CODE] [--json] [--help] [--version]\n"
    "\n"
    "Prints the answer of the Vardex window's Calculate button: how many days of\n"
    "recording a disk holds, or how large a disk some days of recording need.\n"
    "Each option takes its value as --option value or as --option=value.\n";

constexpr std::string_view kExamples =
    "A mistake prints one line on standard error and ends with status 2.\n"
    "\n"
    "Examples:\n"
    "  vardex-calc --disk 500 --model RX-A --cameras 4 --hours 24 --picture full\n"
    "      Recording time capacity in days: 20.23 Days\n"
    "  vardex-calc --days=14,7 --model=RX-D --cameras=12 --hours=12 --picture=30 --motion=50\n"
    "      Minimal needed hard disk size: 726.75 GB\n"
    "      Minimal needed hard disk size: 363.37 GB\n"
    "  vardex-calc --disk 500 --model RX-C --cameras 8 --hours 24 --picture 20 --events 10 --minutes 6 --lang DE\n"
    "      Aufnahmedauer in Tagen: 37.47 Tage\n";

struct OptionHelp {
  std::string_view synopsis;
  std::string text;  // lines ended by line feeds
  std::string_view example;
};

std::string ModelList() {
  std::string list;
  for (const RecorderModel& model : kRecorderModels)
    list += std::string(list.empty() ? "" : ", ") + std::string(model.name) + " (" +
            std::to_string(model.cameras) + ")";
  return list;
}

std::string PictureList() {
  std::string list;
  for (const PictureSize& size : kPictureSizes)
    list += "  " + std::string(size.key) + ": " + Text(size.text) + "\n";
  return list;
}

std::vector<OptionHelp> Options() {
  const std::string largest = std::to_string(kLargestInput);
  return {
      {"--disk GB[,GB...]",
       "The days of recording a disk of GB gigabytes holds; GB from 0 to\n" + largest +
           ". A comma list gives one answer per value, in order.\n",
       "--disk 500,1000"},
      {"--days N[,N...]",
       "The disk size in GB that N days of recording need; N as for --disk.\n"
       "Give exactly one of --disk and --days.\n",
       "--days 7,14,30"},
      {"--model NAME",
       "The recorder model, exactly as written, with the cameras it takes:\n" + ModelList() +
           "\n",
       "--model RX-C"},
      {"--cameras N", "The cameras recording, from 1 to the model's number.\n", "--cameras 8"},
      {"--hours H", "The hours of recording a day, from 1 to 24.\n", "--hours 24"},
      {"--picture KEY",
       "The average picture size by its key, the same in every language:\n" + PictureList(),
       "--picture 20"},
      {"--motion PCT",
       "Smart recording by motion: the share of the time with motion, in\n"
       "percent from 10 to 90 in steps of ten.\n",
       "--motion 30"},
      {"--events N",
       "Smart recording by events: N events a day, from 0 to " + largest +
           ".\nAlways with --minutes; the pair wins over --motion.\n",
       "--events 10"},
      {"--minutes M",
       "How long an event lasts, in minutes from 0 to " + largest +
           ".\nAlways with --events.\n",
       "--minutes 6"},
      {"--lang CODE",
       "The language of the answer: the file Vardex_CODE.ini beside the\n"
       "program, CODE being two letters in either case. Without it English.\n"
       "A file that cannot be read, or lacks a text the answer shows, is a\n"
       "mistake: no answer in English or in a mix of the two languages.\n",
       "--lang DE"},
      {"--json",
       "A JSON array instead of the lines: for each value an object with\n"
       "mode, input, value, exact, unit and text.\n",
       "--json"},
      {"--help", "This text.\n", "--help"},
      {"--version", "The version line.\n", "--version"},
  };
}

// Each line of text indented under its option.
std::string Indented(std::string_view text) {
  std::string indented;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    indented += "      " + std::string(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  return indented;
}

}  // namespace

std::string HelpText() {
  std::string help = std::string(kUsage) + "\nOptions:\n";
  for (const OptionHelp& option : Options())
    help += "  " + std::string(option.synopsis) + "\n" + Indented(option.text) +
            "      Example: " + std::string(option.example) + "\n";
  return help + "\n" + std::string(kExamples);
}
