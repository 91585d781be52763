// What is wrong with a plan, and where.
#pragma once

#include <string>
#include <string_view>

namespace plan {

struct PlanError {
  // The key path of the value, as "recorders[0].groups[1].cameras", or a
  // place in the text, as "2:16" (line:column, of bytes, from 1); empty
  // for the file itself.
  std::string where;
  std::string problem;
  bool inText = false;  // where is a place in the text
};

// One line: "where: problem".
inline std::string Describe(const PlanError& error) {
  return error.where.empty() ? error.problem : error.where + ": " + error.problem;
}

// The line of the file's error, its place named as compilers and editors
// name one, "site.json:2:16: problem", which an editor can jump to; a key
// path stays apart, "site.json: recorders[0].name: problem".
inline std::string Describe(std::string_view file, const PlanError& error) {
  return std::string(file) + (error.inText ? ":" : ": ") + Describe(error);
}

}  // namespace plan
