// The site plan as the README, the man page of vardex-calc and its --help
// describe it: every member of the plan file (each that its JSON Schema
// names) and every answer of the report (each that the report of a plan
// with all of them gives), and the worked example of each part of version
// 2; and the README's plans and reports are those of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_run.h"
#include "support/named_rows.h"

namespace fs = std::filesystem;

namespace {

using named_rows::PrintTo;
using named_rows::RowName;
using Json = nlohmann::ordered_json;

const fs::path kPlans = VARDEX_PLAN_FIXTURES;

// The text with every run of white space as one blank: a document breaks
// its lines where it likes.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!blank)
      line += c;
    else if (!line.empty() && line.back() != ' ')
      line += ' ';
  }
  return line;
}

struct DocumentRow {
  const char* name;
  std::string (*text)();
};

const DocumentRow kDocumentRows[] = {
    {"Readme", [] { return OneLine(ReadBytes(VARDEX_README)); }},
    {"ManPage",
     [] { return OneLine(ReadBytes(fs::path(VARDEX_PACKAGING_DIR) / "man" / "vardex-calc.1")); }},
    {"Help", [] { return OneLine(RunCli(VARDEX_CALC, {"--help"}).out); }},
};

bool IsKeyCharacter(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Whether the key stands in the text as a word of its own.
bool Names(const std::string& text, const std::string& key) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const bool before = at > 0 && IsKeyCharacter(text[at - 1]);
    const bool after = at + key.size() < text.size() && IsKeyCharacter(text[at + key.size()]);
    if (!before && !after) return true;
  }
  return false;
}

void CollectProperties(const Json& schema, std::set<std::string>& members) {
  if (schema.is_object()) {
    if (schema.contains("properties") && schema["properties"].is_object())
      for (const auto& [key, value] : schema["properties"].items()) members.insert(key);
    for (const auto& [key, value] : schema.items()) CollectProperties(value, members);
  } else if (schema.is_array()) {
    for (const Json& item : schema) CollectProperties(item, members);
  }
}

std::set<std::string> PlanMembers() {
  std::set<std::string> members;
  CollectProperties(Json::parse(ReadBytes(VARDEX_PLAN_SCHEMA)), members);
  return members;
}

// The README's plan of version 2 has each answer in one recorder or the
// other.
std::set<std::string> ReportAnswers() {
  const CliResult report =
      RunCli(VARDEX_CALC, {"--plan", (kPlans / "readme-depot.json").string(), "--json"});
  std::set<std::string> answers;
  const Json json = Json::parse(report.out);
  for (const Json& recorder : json["recorders"])
    for (const auto& [key, value] : recorder.items()) answers.insert(key);
  for (const auto& [key, value] : json["totals"].items()) answers.insert(key);
  return answers;
}

class PlanDocument : public testing::TestWithParam<DocumentRow> {};

TEST_P(PlanDocument, NamesEveryMemberAndAnswer) {
  const std::string text = GetParam().text();
  const std::set<std::string> members = PlanMembers();
  const std::set<std::string> answers = ReportAnswers();
  ASSERT_GT(members.size(), 20u);
  ASSERT_EQ(answers.size(), 18u);

  for (const std::string& member : members) EXPECT_TRUE(Names(text, member)) << member;
  for (const std::string& answer : answers) EXPECT_TRUE(Names(text, answer)) << answer;
}

// One worked example of each part of version 2, of the README's plan.
TEST_P(PlanDocument, WorksEachPartOfVersion2ByHand) {
  const std::string text = GetParam().text();

  for (const std::string_view worked :
       {"met", "short by 48.33 days", "no count holds it", "465.66 x 0.9 = 419.10",
        "2 + 30 / 60 = 2.5", "37800000", "46872000",
        "writes 37 % more than planned: holds 22.1 days, not 30"})
    EXPECT_NE(text.find(worked), std::string::npos) << worked;
}

INSTANTIATE_TEST_SUITE_P(Documents, PlanDocument, testing::ValuesIn(kDocumentRows),
                         RowName<DocumentRow>);

// ---------------------------------------------------------------------------
// The README's plans, and what it shows of their reports, are the program's.

// The blocks of the README's code, fences left out.
std::vector<std::string> CodeBlocks() {
  std::vector<std::string> blocks;
  std::istringstream lines(ReadBytes(VARDEX_README));
  std::string block;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("```")) {
      if (inside) blocks.push_back(block);
      inside = !inside;
      block.clear();
    } else if (inside) {
      block += line + "\n";
    }
  }
  return blocks;
}

// The block that begins so.
std::string BlockStarting(const std::string& start) {
  for (const std::string& block : CodeBlocks())
    if (block.starts_with(start)) return block;
  ADD_FAILURE() << "no block of the README begins with " << start;
  return {};
}

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

struct ReadmePlanRow {
  const char* name;
  std::string plan;      // the fixture of the README's plan
  std::string start;     // how the README's block of the plan begins
  std::string command;   // the line of the README's block of the table
  std::string jsonName;  // how the README's block of the JSON report begins
};

const ReadmePlanRow kReadmePlanRows[] = {
    {"Warehouse", "readme-warehouse.json",
     R"({"format": "vardex-plan", "version": 1, "name": "Warehouse",)",
     "$ build/vardex-calc --plan warehouse.json\n", R"({"name": "Warehouse",)"},
    {"Depot", "readme-depot.json", R"({"format": "vardex-plan", "version": 2, "name": "Depot",)",
     "$ build/vardex-calc --plan depot.json\n", R"({"name": "Depot",)"},
};

class ReadmePlan : public testing::TestWithParam<ReadmePlanRow> {};

TEST_P(ReadmePlan, IsTheTestsPlanAndItsReportsTheProgramsOwn) {
  const ReadmePlanRow& row = GetParam();
  const fs::path plan = kPlans / row.plan;

  EXPECT_EQ(Json::parse(BlockStarting(row.start)), Json::parse(ReadBytes(plan)));
  EXPECT_EQ(BlockStarting(row.command),
            row.command + RunCli(VARDEX_CALC, {"--plan", plan.string()}).out);
  EXPECT_EQ(BlockStarting(row.jsonName),
            RunCli(VARDEX_CALC, {"--plan", plan.string(), "--json"}).out);
}

INSTANTIATE_TEST_SUITE_P(Plans, ReadmePlan, testing::ValuesIn(kReadmePlanRows),
                         RowName<ReadmePlanRow>);

TEST(ReadmePlan, CsvOfTheWarehouseIsTheProgramsOwn) {
  const CliResult csv =
      RunCli(VARDEX_CALC, {"--plan", (kPlans / "readme-warehouse.json").string(), "--csv"});

  EXPECT_EQ(BlockStarting("name,kb_per_day,"), WithoutCarriageReturns(csv.out));
}

}  // namespace
