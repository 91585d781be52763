#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct DecimalRow {
  const char* name;
  std::string text;
  std::int32_t value;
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
    {"Largest", "2147483647", kMax},
    {"Smallest", "-2147483648", kMin},
    {"AboveLargestSaturates", "2147483648", kMax},
    {"BelowSmallestSaturates", "-2147483649", kMin},
    {"ThousandsOfDigitsSaturate", std::string(5000, '9'), kMax},
    {"ThousandsOfNegativeDigitsSaturate", "-" + std::string(5000, '9'), kMin},
};

class DecimalTest : public testing::TestWithParam<DecimalRow> {};

TEST_P(DecimalTest, ReadsAsStrtolWould) {
  EXPECT_EQ(platform::ToInt32(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalTest, testing::ValuesIn(kRows),
                         RowName<DecimalRow>);

}  // namespace
