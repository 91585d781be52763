// Texts and numbers as JSON writes them, for vardex-calc's JSON answers and
// reports.
#pragma once

#include <string>
#include <string_view>

// A JSON string: control characters, the quote and the backslash escaped;
// all else, UTF-8 included, as it is.
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& json, std::string_view text);

// The shortest text that reads back as the same double ("0.1", "1e+300"),
// and for a whole number below 2^53 its digits ("54000000"); null for
// infinity and NaN, which JSON has not.
std::string JsonNumber(double value);
void AppendJsonNumber(std::string& json, double value);
