/*
 * Checks the reading of a decimal number from the start of a text into 64 bits. Each row pairs a
 * text with its expected value, and one parameterized test runs them all. Between them they cover
 * blanks and signs before the digits, texts without a number, and values at and beyond both
 * limits.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// One further from zero than kMax: 9223372036854775808 fits with a minus sign and saturates
// without one. A reader that built the positive value first and then negated it would overflow on
// the Smallest row.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct DecimalRow {
  const char* name;
  std::string text;
  std::int64_t value;
};

const DecimalRow kRows[] = {
    {"StopsAtPercentSign", "30%", 30},
    {"LeadingSpace", " 9", 9},
    {"Empty", "", 0},
    {"PlusSign", "+7", 7},
    {"MinusSign", "-12", -12},
    {"NoDigits", "abc", 0},
    {"StopsAtLetter", "12abc", 12},
    {"AllCWhiteSpace", "\t\n\v\f\r 5", 5},
    {"OnlyWhiteSpace", " \t", 0},
    {"BlankAfterSign", "- 5", 0},
    {"TwoSigns", "+-5", 0},
    {"SignAlone", "-", 0},
    {"LeadingZerosDoNotCount", "0000000000000000000012", 12},
    // A field holds up to 15 digits: far beyond 32 bits, each read as it is.
    {"Largest32Bits", "2147483647", 2'147'483'647},
    {"Above32Bits", "2147483648", 2'147'483'648},
    {"Below32Bits", "-2147483649", -2'147'483'649},
    {"ElevenDigits", "99999999999", 99'999'999'999},
    {"FifteenDigits", "999999999999999", 999'999'999'999'999},
    {"Largest", "9223372036854775807", kMax},
    {"Smallest", "-9223372036854775808", kMin},
    {"AboveLargestSaturates", "9223372036854775808", kMax},
    {"BelowSmallestSaturates", "-9223372036854775809", kMin},
    // Nineteen digits below the limit, then one more.
    {"LastDigitOverflowsSaturates", "92233720368547758000", kMax},
    {"ThousandsOfDigitsSaturate", std::string(5000, '9'), kMax},
    {"ThousandsOfNegativeDigitsSaturate", "-" + std::string(5000, '9'), kMin},
};

class DecimalTest : public testing::TestWithParam<DecimalRow> {};

// Nothing is reported as an error: a text without digits gives 0, and one too large gives the
// nearer limit.
TEST_P(DecimalTest, ReadsAsStrtollWould) {
  EXPECT_EQ(platform::ToInt64(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalTest, testing::ValuesIn(kRows), RowName<DecimalRow>);

}  // namespace
