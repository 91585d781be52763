// The site plan typed into the window as a user types it: the answers of
// each recorder and the totals follow every key, to the numbers of the plan
// worked in the README; the editors keep each value within its range; a
// recorder that breaks a rule is named on a line and left out.
#include <QSpinBox>

#include "plan_window/plan_window_fixture.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

const QStringList kHallA{"Hall A",  "66603000.00", "11175.87", "175.95",
                         "1905.53", "3",           "16.71",    "6.31"};
const QStringList kGate{"Gate",     "259200000.00", "1862.65", "7.54",
                        "90225.22", "none",         "24.58",   "24.58"};
const QStringList kTotals{"Total", "325803000.00", "13038.52", "", "92130.75",
                          "",      "41.29",        "30.89"};

TEST_F(PlanWindowTest, AnswersAndTotalsFollowTheKeys) {
  ASSERT_TRUE(Open());
  TypeHallA();
  ASSERT_EQ(Answers().size(), 2u);
  EXPECT_EQ(Answers().front(), kHallA);
  EXPECT_EQ(Answers().back().mid(0, 2), (QStringList{"Total", "66603000.00"}));

  TypeGate();

  EXPECT_EQ(Answers(), (std::vector<QStringList>{kHallA, kGate, kTotals}));
  EXPECT_EQ(Message(), QString());
  EXPECT_TRUE(window()->isWindowModified());
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
