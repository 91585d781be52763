// Records of comma-separated values as RFC 4180 writes them, for any of
// vardex-calc's tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The field as it is, or in double quotes, each quote doubled, when it
// holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// A text field, such as a name, as a spreadsheet shows it: one that begins
// with "=", "+", "-", "@", a tab or a CR gets a "'" before it, which a
// spreadsheet takes for the mark of a text, or it would run the field as a
// formula (OWASP's rule against CSV injection). Numbers need no mark.
std::string CsvText(std::string_view text);

// The fields, each by CsvField, joined by commas and ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);
