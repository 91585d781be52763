#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/named_rows.h"

using platform::FindProfileValue;
using platform::FindProfileValues;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// Several keys of one section in one pass: the language load asks for all
// its keys at once and must get what a look-up of each would give.

struct ManyKeysRow {
  const char* name;
  std::string text;
  std::vector<std::string_view> keys;
  std::vector<std::optional<std::string_view>> values;
};

const ManyKeysRow kManyKeysRows[] = {
    {"AllInFileOrder", "[S]\nA=1\nB=2\nC=3\n", {"A", "B", "C"}, {"1", "2", "3"}},
    {"OrderOfKeysDoesNotMatter", "[S]\nA=1\nB=2\nC=3\n", {"C", "A", "B"}, {"3", "1", "2"}},
    {"MissingKeyAmongFound", "[S]\nA=1\nC=3\n", {"A", "B", "C"}, {"1", std::nullopt, "3"}},
    {"SameKeyAskedTwice", "[S]\nA=1\n", {"A", "a"}, {"1", "1"}},
    {"FirstOfRepeatedKeys", "[S]\nA=1\nB=2\na=late\n", {"A", "B"}, {"1", "2"}},
    {"EmptyValueFound", "[S]\nA=\nB= \n", {"A", "B"}, {"", ""}},
    {"MissingSection", "[T]\nA=1\n", {"A", "B"}, {std::nullopt, std::nullopt}},
    {"KeysBeforeAnySection", "A=1\n[S]\nB=2\n", {"A", "B"}, {std::nullopt, "2"}},
    {"OtherSectionsKeysNotTaken",
     "[T]\nA=t\n[S]\nB=2\n[U]\nA=u\n",
     {"A", "B"},
     {std::nullopt, "2"}},
    {"RepeatedSectionNotRead", "[S]\nA=1\n[T]\n[s]\nB=2\n", {"A", "B"}, {"1", std::nullopt}},
    {"NoKeysAsked", "[S]\nA=1\n", {}, {}},
};

class ManyKeysTest : public testing::TestWithParam<ManyKeysRow> {};

TEST_P(ManyKeysTest, GivesWhatEachLookUpGives) {
  const ManyKeysRow& row = GetParam();
  const std::vector<std::optional<std::string_view>> values =
      FindProfileValues(row.text, "S", row.keys);
  EXPECT_EQ(values, row.values);
  ASSERT_EQ(values.size(), row.keys.size());
  for (std::size_t i = 0; i < row.keys.size(); ++i)
    EXPECT_EQ(values[i], FindProfileValue(row.text, "S", row.keys[i])) << row.keys[i];
}

INSTANTIATE_TEST_SUITE_P(Texts, ManyKeysTest, testing::ValuesIn(kManyKeysRows),
                         RowName<ManyKeysRow>);

// Values are places in the text itself: looking up copies nothing.
TEST(ProfileLookUp, ValueLiesInTheText) {
  const std::string text = "[S]\nA = \"quoted\" \n";
  const std::optional<std::string_view> value = FindProfileValue(text, "S", "A");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->data(), text.data() + text.find("quoted"));
}

}  // namespace
