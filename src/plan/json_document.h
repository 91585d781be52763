// A JSON text read into a document, within bounds: nesting no deeper than
// kMostNesting, and no object that names a member twice, which readers
// would take each in their own way.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "plan/plan_error.h"
#include "platform/result.h"

namespace plan {

// The document, members in the order of the text; or what is wrong, where:
// a syntax error by its place in the text (see PlanError), a nesting too
// deep or a member named twice by its key path.
platform::Result<nlohmann::ordered_json, PlanError> ReadJsonDocument(std::string_view text);

}  // namespace plan
