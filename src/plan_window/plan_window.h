// PlanWindow, the site plan window: a second window on the site plan's
// engine (src/plan), beside the calculator, which opens it from its window
// menu and with `vardex --plan`.
//
// Where each concern lives:
//   plan_window.cpp        the window's parts, their texts in the
//                          calculator's language, its size on the screen,
//                          the title, and the answers, summary, message and
//                          chart that follow each edit
//   plan_window_edits.cpp  the edits as the undo stack does and undoes them
//                          (plan_edits.cpp): a recorder added, duplicated,
//                          removed, moved, and its fields
//   recorder_list.cpp      the list of the recorders' names
//   answers_model.cpp      the answers of each recorder and the totals, as
//                          the answers table shows them (answer_cells.cpp),
//                          and whether each recorder's drives hold its
//                          target days (target_status.cpp)
//   answers_table.cpp      that table, its columns fitted to their texts,
//                          its totals in a row that stays in view
//   plan_window_files.cpp  New, Open, Save, Save As, the exports, Print and
//                          its preview, the question before unsaved changes
//                          go, and the changes kept when the program ends
//                          unasked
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
//   plan_report.cpp        the report's pages, for the PDF, the printer and
//                          the print preview
//
// How an edit travels: a field writes its value into the plan at once and
// signals it; the window puts the edit on its undo stack, whose clean state
// the title's mark follows, and has the answers worked out again for the
// recorder that changed, which the answers table, the summary, the message
// line and the chart then show. Adding, duplicating, removing and moving
// recorders are edits of the stack that change the plan's list when they
// are done and undone, and tell the list, the answers and the colours what
// they changed.
#pragma once

#include <QString>
#include <QUndoStack>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "plan/plan.h"
#include "plan_window/plan_edits.h"
#include "plan_window/plan_report.h"
#include "plan_window/recorder_colours.h"
#include "plan_window/site_plan_window.h"
#include "plan_window/window_numbers.h"
#include "platform/file_io.h"
#include "texts/language.h"
#include "ui/prompts.h"

class QAction;
class QKeyEvent;
class QLabel;
class QListView;
class QPushButton;
class QSplitter;
class QToolButton;
class QVBoxLayout;

namespace plan_window {

class AnswersModel;
class AnswersTable;
class TotalsModel;
class DaysChart;
class NameField;
class RecorderListModel;
class RecorderEditor;
struct PlanState;

class PlanWindow : public SitePlanWindow, private PlanEditing {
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
  QAction* AddAction(QMenu* menu, const char* name, const QList<QKeySequence>& keys,
                     const std::function<void()>& slot);
  QWidget* MakeRecorderList();
  QWidget* MakeAnswers();
  void MakeLayout();
  void FitToScreen();
  void SetTabOrder();
  void ApplyTexts();
  QString PlanText(PlanTextId id) const;
  void UpdateTitle();
  void ShowPlan();
  // The recorder that Add recorder adds, numbered after the others.
  plan::Recorder NewRecorder() const;
  int CurrentRow() const;
  void ChooseRecorder(int row);
  // The summary, the message line and the chart, from the answers.
  void ShowAnswers();
  // What the chosen recorder's own screen showed, where the plan says.
  void ShowObserved();
  void ShowMessage(const QString& wrong);
  // Whether the key is Undo's or Redo's, which the window's stack takes
  // from every field: a field's own undo would undo apart from it.
  bool IsUndoKey(const QKeyEvent& key) const;

  // plan_window_edits.cpp
  void AddRecorder();
  void DuplicateRecorder();
  void RemoveRecorder();
  void MoveRecorder(int by);
  void EnableRecorderButtons();
  void PlanNameEdited(const std::string& name);
  void RecorderEdited(int field);
  void PutPlanName(const std::string& name) override;
  void PutRecorder(std::size_t index, const plan::Recorder& recorder) override;
  void InsertRecorder(std::size_t index, const plan::Recorder& recorder,
                      std::size_t colour) override;
  std::size_t EraseRecorder(std::size_t index) override;
  // The recorder at index chosen in the list and shown.
  void ShowRecorder(std::size_t index);

  // plan_window_files.cpp
  void NewPlan();
  void Open();
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& path);
  void ExportCsv();
  void ExportPdf();
  void Print();
  void PrintPreview();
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
  QUndoStack edits_;
  // The chosen recorder as it was after the last edit, which an edit's
  // undo puts back.
  plan::Recorder shown_;
  // Counts the moves of the focus: keys typed while it stays in a field
  // are one edit.
  int focusMoves_ = 0;

  QAction* new_;
  QAction* open_;
  QAction* save_;
  QAction* saveAs_;
  QAction* exportCsv_;
  QAction* exportPdf_;
  QAction* print_;
  QAction* printPreview_;
  QAction* close_;
  QAction* undo_;
  QAction* redo_;
  QMenu* fileMenu_;
  QMenu* editMenu_;

  QLabel* nameLabel_;
  NameField* name_;
  QLabel* recordersLabel_;
  RecorderListModel* recorderList_;
  QListView* recorders_;
  QPushButton* addRecorder_;
  QPushButton* duplicateRecorder_;
  QPushButton* removeRecorder_;
  QToolButton* moveUp_;
  QToolButton* moveDown_;
  RecorderEditor* editor_;
  QLabel* answersLabel_;
  QLabel* summary_;
  AnswersModel* answersModel_;
  TotalsModel* totalsModel_;
  AnswersTable* answers_;
  // The lines of the recorders that are wrong: there only while there are
  // some, so that a screen reader finds no empty line.
  QLabel* message_ = nullptr;
  QVBoxLayout* answersLayout_;
  QLabel* units_;
  QLabel* observed_;
  QSplitter* splitter_;
  DaysChart* chart_;
  RecorderColours colours_;
};

}  // namespace plan_window
