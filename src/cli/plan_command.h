// vardex-calc --plan: the site plan's file read, its answers worked out and
// written in the form asked for.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"
#include "platform/result.h"

// The file of a request that names the standard input, as cat takes it.
inline constexpr std::string_view kStandardInputFile = "-";

// The whole report, or the one line that says why there is none: a plan
// file that cannot be read or is wrong, or a language file that lacks a
// text of the report.
platform::Result<std::string, UsageError> PlanReport(const PlanRequest& request);
