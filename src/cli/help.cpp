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
    "      Aufnahmedauer in Tagen: 37.47 Tage\n"
    "  some-tool --export | vardex-calc --plan - --csv > site.csv\n"
    "      The report of the plan the tool writes, for a spreadsheet.\n";

// Every member of a plan file and every answer of its report, with its
// unit, and a worked example of each member of version 2.
constexpr std::string_view kPlans =
    "Site plans:\n"
    "  A plan file is JSON in UTF-8 (the README shows one; its JSON Schema is\n"
    "  vardex-plan.schema.json, beside the README):\n"
    "    format \"vardex-plan\"; version 1, or 2 for a plan that uses a member\n"
    "    of version 2 (marked 2 below); name, a text of 1 to 100 characters;\n"
    "    recorders, a list of one or more, each with:\n"
    "      name; model RX-A to RX-F; target_days, optional, 1 to 36500 days;\n"
    "      groups, a list of one or more, each with cameras (1 to the model's\n"
    "        number) and either hours (1 to 24 hours a day) and one way of\n"
    "        recording, or (2) periods: 1 to 8 parts of the day of 24 hours at\n"
    "        most in all, each with its hours and one way of recording;\n"
    "        a way of recording is picture (a key as for --picture) with\n"
    "        motion (10 to 90 percent) or events (0 to 999999999999999 a day)\n"
    "        and minutes (0 to 999999999999999 each), and (2)\n"
    "        pre_event_seconds and post_event_seconds (0 to 3600 seconds\n"
    "        each); or measured_kbps, 1 to 1000000 kilobits a second a camera;\n"
    "      drives, optional: count (1 to 1000 drives), size_tb (0.001 to 1000\n"
    "        TB of 10^12 bytes), raid (none, 0, 1, 5, 6 or 10), spares (fewer\n"
    "        drives than count, 0 by default) and (2) reserve_percent (0 to 50\n"
    "        percent of the data drives kept free, 0 by default);\n"
    "      (2) observed, optional, what the recorder's own screen shows:\n"
    "        used_gb (0.001 to 10000000 GB of 2^30 bytes in use) and days\n"
    "        (0.01 to 36500 days of recordings held now).\n"
    "  The answers, for each recorder: kb_per_day (KB a day); with drives\n"
    "  data_gb (GB that the data drives hold), usable_gb (GB, data_gb less\n"
    "  the reserve) and days (days they hold); with a target needed_gb (GB)\n"
    "  and, with drives too, drives_needed (drives), meets_target (true or\n"
    "  false) and short_days (days short of the target); peak_mbps and\n"
    "  average_mbps (Mbit/s of 10^6 bits); with observed observed_kb_per_day\n"
    "  (KB a day), observed_ratio (times kb_per_day) and, with drives,\n"
    "  observed_days (days) and, with a target too, observed_meets_target.\n"
    "  The totals: kb_per_day, usable_gb, needed_gb, peak_mbps, average_mbps,\n"
    "  data_gb, and recorders_with_targets, recorders_short and\n"
    "  recorders_observed_short (recorders). A plan of version 1 reports\n"
    "  the answers of version 1 alone, as it always has; one of version 2\n"
    "  all, the new ones after those, and CSV columns in the same order.\n"
    "  Worked by hand, for the README's plan Depot:\n"
    "    targets: Dock's 30.30 days meet its 30: met; Gate holds 41.67 of its\n"
    "      90 days: short by 48.33 days, and no mirror of two drives holds\n"
    "      them: no count holds it;\n"
    "    reserve: Dock's one drive of 0.5 TB holds 465.66 GB, of which 10 %\n"
    "      free leave 465.66 x 0.9 = 419.10 GB usable, 30.30 days;\n"
    "    event seconds: 97 events of 2 minutes with 10 + 20 seconds last\n"
    "      2 + 30 / 60 = 2.5 minutes each, in the window's formula;\n"
    "    periods: Gate's 6 cameras measured at 1024 kbps for 14 hours write\n"
    "      37800000 KB, of 30 KB at 20 % motion for 10 hours 9072000 KB:\n"
    "      46872000 KB a day;\n"
    "    observed: Dock's 265.3 GB after 14 days are 19870515.2 KB a day,\n"
    "      1.37 times the plan: writes 37 % more than planned: holds 22.1\n"
    "      days, not 30.\n";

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
  return help + "\n" + std::string(kPlans) + "\n" + std::string(kExamples) + "\n" + kBugReportLine;
}
