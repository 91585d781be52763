// Records of comma-separated values as RFC 4180 writes them, for any of
// vardex-calc's tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The field as it is, or in double quotes, each quote doubled, when it
// holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// The fields, each by CsvField, joined by commas and ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);
