// PlanWindow, the site plan window: a second window on the site plan's
// engine (src/plan), beside the calculator, which opens it from its window
// menu and with `vardex --plan`.
//
// Where each concern lives:
//   plan_window.cpp        the window's parts, their texts in the
//                          calculator's language, the title, and the
//                          answers, message and chart that follow each edit
//   recorder_list.cpp      the list of the recorders' names
//   answers_model.cpp      the answers of each recorder and the totals, as
//                          the answers table shows them
//   answers_table.cpp      that table, its columns fitted to their texts
//   plan_window_files.cpp  New, Open, Save, Save As, the exports and Print,
//                          the question before unsaved changes go, and the
//                          changes kept when the program ends unasked
//   recorder_editor.cpp    the fields of the recorder chosen in the list
//   group_table.cpp        its camera groups, as a table with editors
//   name_field.cpp         the fields of names
//   number_fields.cpp      the fields of numbers, which read and show them
//                          as window_numbers.cpp says, in the window's
//                          language
//   plan_state.cpp         which recorders the answers take, and the lines
//                          of those that are wrong
//   days_chart.cpp         the chart of the days each recorder's drives
//                          hold, which days_chart_paint.cpp paints for the
//                          window and the report alike, in the colours of
//                          recorder_colours.cpp
//   plan_report.cpp        the one-page report of the PDF and the printer
//
// How an edit travels: a field writes its value into the plan at once and
// signals it; the window marks itself modified and has the answers worked
// out again for the recorder that changed, which the answers table, the
// message line and the chart then show. Adding, removing and opening
// recorders go the same way: the window changes the plan's list, then
// tells the list, the answers and the colours what it changed.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

#include "plan/plan.h"
#include "plan_window/plan_report.h"
#include "plan_window/recorder_colours.h"
#include "plan_window/site_plan_window.h"
#include "plan_window/window_numbers.h"
#include "platform/file_io.h"
#include "texts/language.h"
#include "ui/prompts.h"

class QAction;
class QLabel;
class QListView;
class QPushButton;

namespace plan_window {

class AnswersModel;
class AnswersTable;
class DaysChart;
class NameField;
class RecorderListModel;
class RecorderEditor;
struct PlanState;

class PlanWindow : public SitePlanWindow {
  Q_OBJECT

public:
  // A window of a new plan. Closed, it only hides: its owner makes a new
  // one.
  PlanWindow(const PlanWindowStart& start, QWidget* parent);
  ~PlanWindow() override;

  bool OpenFile(const QString& path) override;
  void SetLanguage(const LanguageTexts& language) override;
  void KeepUnsavedChanges() override;
  void OfferKeptChanges() override;

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // plan_window.cpp
  void MakeMenu();
  QWidget* MakeRecorderList();
  void MakeLayout();
  void SetTabOrder();
  void ApplyTexts();
  QString PlanText(PlanTextId id) const;
  void UpdateTitle();
  void ShowPlan();
  // The recorder that Add recorder adds, numbered after the others.
  plan::Recorder NewRecorder() const;
  int CurrentRow() const;
  void ChooseRecorder(int row);
  void AddRecorder();
  void RemoveRecorder();
  void RecorderEdited();
  void Modified();
  // The message line and the chart, from the answers.
  void ShowAnswers();

  // plan_window_files.cpp
  void NewPlan();
  void Open();
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& path);
  void ExportCsv();
  void ExportPdf();
  void Print();
  bool MayDiscardChanges();
  // The changes the window kept are dealt with: saved or discarded.
  void ForgetKeptChanges();
  bool MayWrite(const PlanState& state);
  QString AskFileToWrite(PlanTextId caption, PlanTextId filter, const QString& suffix);
  ReportContent ReportOf(const PlanState& state) const;
  // Whether the file may be written; false after a box that says why not.
  bool MayWriteFile(const QString& path);
  // Saves the bytes at path as every file is saved; false after a box that
  // says why they were not.
  bool WriteFileAt(const QString& path, std::string_view bytes);
  void TellWriteFailed(const QString& path, platform::WriteFailure failure);

  ui::Boxes boxes_;
  ui::Prompts& prompts_;
  PlanTexts texts_;
  ReportTexts reportTexts_;
  WindowNumbers numbers_;
  plan::Plan plan_;
  QString path_;  // as ui/path_text.h holds it; empty for a plan never saved
  std::optional<std::filesystem::path> keptFolder_;
  // Where the changes not saved were kept, by an end of the program that
  // asked nothing or by an earlier run: the window's to remove once they
  // are dealt with.
  std::optional<std::filesystem::path> kept_;
  // The session is ending the program: closing asks nothing.
  bool sessionEnds_ = false;

  QAction* new_;
  QAction* open_;
  QAction* save_;
  QAction* saveAs_;
  QAction* exportCsv_;
  QAction* exportPdf_;
  QAction* print_;
  QAction* close_;
  QMenu* fileMenu_;

  QLabel* nameLabel_;
  NameField* name_;
  QLabel* recordersLabel_;
  RecorderListModel* recorderList_;
  QListView* recorders_;
  QPushButton* addRecorder_;
  QPushButton* removeRecorder_;
  RecorderEditor* editor_;
  QLabel* answersLabel_;
  AnswersModel* answersModel_;
  AnswersTable* answers_;
  QLabel* message_;
  DaysChart* chart_;
  RecorderColours colours_;
};

}  // namespace plan_window
