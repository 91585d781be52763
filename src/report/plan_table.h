// The site plan's report as people read it: the plan's name, a table of a
// row for each recorder and one of the totals, and a note that names, a
// line each, the recorders whose target no count of drives holds.
//
// A plan of version 2 gets the answers of that version too: a column that
// says whether the drives hold the target days, or by how many days they
// fall short, and a note of what each recorder whose own screen was read
// writes and holds at that rate. A plan of version 1 gets the report it
// always had.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "texts/report_texts.h"

// The smallest shortfall the table shows, so that one of minutes is no
// "short by 0.00 days"; the site plan window says it as the table does.
inline constexpr double kLeastShownShortDays = 0.01;

// A line of the table, a text a column.
using TableRow = std::vector<std::string>;

// The table's rows: the headings, a row for each recorder and the totals.
// Numbers with two decimals, as the calculator window shows its answers;
// "-" for an answer the recorder has not (no drives, no target). The site
// plan window and its printed report show the same rows.
std::vector<TableRow> PlanTableRows(const plan::Plan& plan, const plan::PlanAnswers& answers,
                                    const ReportTexts& texts);

// Its rows one by one, for a table that shows each as it changes; a plan
// of version 2 has the target's column too.
TableRow PlanTableHeadings(const ReportTexts& texts, bool version2);
TableRow PlanTableRecorderRow(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                              const ReportTexts& texts, bool version2);
TableRow PlanTableTotalsRow(const plan::PlanTotals& totals, const ReportTexts& texts,
                            bool version2);

// A number of the words with so many decimals: the report's own have
// neither separators nor trailing zeros of a whole number, the site plan
// window's are in its language.
using NumberWords = std::function<std::string(double value, int decimals)>;
std::string PlainNumberWords(double value, int decimals);

// What the recorder's own screen says of it, in words, as "writes 37 %
// more than planned: holds 22.1 days, not 30"; empty without observed.
std::string ObservedWords(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                          const ReportTexts& texts, const NumberWords& number = PlainNumberWords);

// The rows laid out in UTF-8, names and texts padded by their characters,
// then the notes.
std::string PlanTable(const plan::Plan& plan, const plan::PlanAnswers& answers,
                      const ReportTexts& texts);
