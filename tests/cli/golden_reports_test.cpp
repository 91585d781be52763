// The reports of vardex-calc --plan, byte for byte, against the files in
// tests/fixtures/reports: each one is the report, as a released copy wrote
// it, of the plan of the same name in tests/fixtures/plans, so that a plan
// of version 1 answers as it always has, in the table, the JSON and the CSV.
//
// A report file is named PLAN.txt (the table), PLAN.LANG.txt (the table in
// that language), PLAN.json or PLAN.csv.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = VARDEX_FIXTURES_DIR;

struct GoldenRow {
  std::string name;  // of the report's file
  fs::path plan;
  std::vector<std::string> options;
  fs::path report;
};

void PrintTo(const GoldenRow& row, std::ostream* out) { *out << row.name; }

GoldenRow RowOf(const fs::path& report) {
  const std::string form = report.extension().string();
  const fs::path stem = report.stem();
  GoldenRow row{report.filename().string(), {}, {}, report};
  std::string plan = stem.string();
  if (form == ".json") row.options = {"--json"};
  if (form == ".csv") row.options = {"--csv"};
  if (form == ".txt" && !stem.extension().empty()) {
    row.options = {"--lang", stem.extension().string().substr(1)};
    plan = stem.stem().string();
  }
  row.plan = kFixtures / "plans" / (plan + ".json");
  return row;
}

std::vector<GoldenRow> GoldenRows() {
  std::vector<GoldenRow> rows;
  for (const fs::directory_entry& entry : fs::directory_iterator(kFixtures / "reports"))
    rows.push_back(RowOf(entry.path()));
  std::sort(rows.begin(), rows.end(),
            [](const GoldenRow& a, const GoldenRow& b) { return a.name < b.name; });
  return rows;
}

std::string TestName(const testing::TestParamInfo<GoldenRow>& info) {
  std::string name;
  for (const char c : info.param.name)
    name += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
  return name;
}

class GoldenReport : public testing::TestWithParam<GoldenRow> {};

TEST_P(GoldenReport, SameBytesAsBefore) {
  const GoldenRow& row = GetParam();
  ASSERT_TRUE(fs::is_regular_file(row.plan)) << row.plan;

  const CliResult result = RunCli(kBuiltCli, Plus({"--plan", row.plan.string()}, row.options));

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, ReadBytes(row.report));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenReport, testing::ValuesIn(GoldenRows()), TestName);

}  // namespace
