// Writes a site plan of many recorders for the benchmarks of large plans:
//   write_site_plan FILE RECORDERS
// The plan is plan_builders::SitePlan, each recorder of two groups with
// drives and a target, written as the program writes it and then laid out
// a recorder a line, as a tool that makes plans may: at about 250 bytes a
// recorder, 1,000 recorders take a quarter of the file's bound.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "plan/plan_builders.h"
#include "plan/plan_writer.h"
#include "support/temp_dir.h"

namespace {

using Json = plan::FileMembers;

// The value on one line, with a blank after each colon and comma.
std::string OneLine(const Json& value) {
  if (!value.is_structured()) return value.dump();
  std::string text(1, value.is_object() ? '{' : '[');
  for (auto member = value.begin(); member != value.end(); ++member) {
    if (member != value.begin()) text += ", ";
    if (value.is_object()) text += Json(member.key()).dump() + ": ";
    text += OneLine(member.value());
  }
  return text + (value.is_object() ? '}' : ']');
}

// The plan's members on its first line, then a recorder a line.
std::string SiteFile(int recorders) {
  Json plan = Json::parse(plan::WritePlan(plan_builders::SitePlan(recorders)));
  const Json list = std::move(plan["recorders"]);
  plan.erase("recorders");
  std::string text = OneLine(plan);
  text.replace(text.size() - 1, 1, ", \"recorders\": [\n");
  for (std::size_t i = 0; i < list.size(); ++i)
    text += "  " + OneLine(list[i]) + (i + 1 < list.size() ? ",\n" : "\n");
  return text + "]}\n";
}

}  // namespace

int main(int argc, char** argv) {
  int recorders = 0;
  if (argc == 3) {
    const std::string_view count = argv[2];
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), recorders);
    if (error != std::errc() || end != count.data() + count.size()) recorders = 0;
  }
  if (recorders < 1) {
    std::fputs("usage: write_site_plan FILE RECORDERS\n", stderr);
    return 2;
  }
  WriteBytes(argv[1], SiteFile(recorders));
  return 0;
}
