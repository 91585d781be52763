// What is wrong with a plan, and where.
#pragma once

#include <string>

namespace plan {

struct PlanError {
  // The key path of the value, as "recorders[0].groups[1].cameras", or a
  // place in the text, as "line 3, column 7"; empty for the file itself.
  std::string where;
  std::string problem;
};

// One line: "where: problem".
inline std::string Describe(const PlanError& error) {
  return error.where.empty() ? error.problem : error.where + ": " + error.problem;
}

}  // namespace plan
