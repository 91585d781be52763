#include "cli/help.h"

#include <string_view>

#include "cli/option_table.h"
#include "texts/version_line.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: vardex-calc (--disk SIZE[,SIZE...] | --days N[,N...]) --model NAME\n"
    "                   --cameras N --hours H --picture KEY\n"
    "                   [--motion PCT | --events N --minutes M]\n"
    "                   [--lang CODE] [--json | --csv]\n"
    "       vardex-calc --plan FILE [--json | --csv] [--lang CODE]\n"
    "       vardex-calc -h | --help | -V | --version\n"
    "\n"
    "Prints the answer of the Vardex window's Calculate button: how many days of\n"
    "recording a disk holds, or how large a disk some days of recording need;\n"
    "or the report of a site plan's recorders.\n"
    "Each option takes its value as --option value or as --option=value;\n"
    "-- ends the options, and the command line with them.\n";

constexpr std::string_view kExamples =
    "A mistake prints one line on standard error and ends with status 2; an\n"
    "answer that cannot be written ends with status 1, quietly when the\n"
    "reader of a pipe has gone.\n"
    "\n"
    "Examples:\n"
    "  vardex-calc --disk 500 --model RX-A --cameras 4 --hours 24 --picture full\n"
    "      Recording time capacity in days: 20.23 Days\n"
    "  vardex-calc --disk 4TB,3725GiB --model RX-A --cameras 4 --hours 24 --picture full\n"
    "      Recording time capacity in days: 150.70 Days\n"
    "      Recording time capacity in days: 150.69 Days\n"
    "  vardex-calc --days=14,7 --model=RX-D --cameras=12 --hours=12 --picture=30 --motion=50\n"
    "      Minimal needed hard disk size: 726.75 GB\n"
    "      Minimal needed hard disk size: 363.37 GB\n"
    "  vardex-calc --disk 500 --model RX-C --cameras 8 --hours 24 --picture 20 --events 10 "
    "--minutes 6 --lang DE\n"
    "      Aufnahmedauer in Tagen: 37.47 Tage\n";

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
  for (const OptionRow& option : OptionTable()) {
    const std::string names = option.shortName.empty()
                                  ? std::string(option.name)
                                  : std::string(option.shortName) + ", " + std::string(option.name);
    const std::string synopsis =
        names + (option.valueName.empty() ? "" : " ") + std::string(option.valueName);
    help += "  " + synopsis + "\n" + Indented(option.help()) +
            "      Example: " + std::string(option.example) + "\n";
  }
  return help + "\n" + std::string(kExamples) + "\n" + kBugReportLine;
}
