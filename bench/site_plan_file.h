// A site plan of many recorders as a file, for the benchmarks of large
// plans: plan_builders::SitePlan, each recorder of two groups with drives
// and a target, written as the program writes it and then laid out a
// recorder a line, as a tool that makes plans may. At about 250 bytes a
// recorder, 1,000 recorders take a quarter of the file's bound.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/plan_builders.h"
#include "plan/plan_writer.h"

namespace site_plan_file {

using Json = nlohmann::ordered_json;

// The value on one line, with a blank after each colon and comma.
inline std::string OneLine(const Json& value) {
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
inline std::string SiteFile(int recorders) {
  Json plan = Json::parse(plan::WritePlan(plan_builders::SitePlan(recorders)));
  const Json list = std::move(plan["recorders"]);
  plan.erase("recorders");
  std::string text = OneLine(plan);
  text.replace(text.size() - 1, 1, ", \"recorders\": [\n");
  for (std::size_t i = 0; i < list.size(); ++i)
    text += "  " + OneLine(list[i]) + (i + 1 < list.size() ? ",\n" : "\n");
  return text + "]}\n";
}

}  // namespace site_plan_file
