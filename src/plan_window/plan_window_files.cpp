// The plan's files: New, Open, Save and Save As, the CSV and PDF exports
// and Print, each asking through its box's seam (ui/), and the question
// before unsaved changes are lost.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <filesystem>
#include <variant>

#include "plan/plan_reader.h"
#include "plan/plan_writer.h"
#include "plan_window/plan_report.h"
#include "plan_window/plan_state.h"
#include "plan_window/plan_text.h"
#include "plan_window/plan_window.h"
#include "report/plan_csv.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/path_text.h"
#include "ui/print_dialog.h"
#include "ui/save_question.h"

namespace plan_window {
namespace {

constexpr int kPdfDotsPerInch = 300;
constexpr QMarginsF kPdfMargins{15, 15, 15, 15};

// The path's own bytes, a name that is not UTF-8 too.
std::filesystem::path FilePath(const QString& path) { return ui::PathOfText(path); }

// A menu item's text as a box's caption: no shortcut mark, no dots.
QString Caption(const QString& item) { return Unmarked(item).remove(QStringLiteral("...")); }

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

void PlanWindow::NewPlan() {
  if (!MayDiscardChanges()) return;
  plan_ = plan::Plan{.name = texts_[PLAN_NEW_PLAN_NAME], .recorders = {}};
  plan_.recorders.push_back(NewRecorder());
  path_.clear();
  ShowPlan();
  setWindowModified(false);
}

void PlanWindow::Open() {
  if (!MayDiscardChanges()) return;
  const QString path =
      ui::AskFileName({this, ui::FileUse::kOpen, Caption(PlanText(PLAN_OPEN)),
                       QFileInfo(path_).path(), PlanText(PLAN_PLAN_FILES), QStringLiteral("json")});
  if (!path.isEmpty()) OpenFile(path);
}

bool PlanWindow::OpenFile(const QString& path) {
  std::variant<plan::Plan, plan::PlanError> opened = plan::OpenPlan(FilePath(path));
  if (const auto* error = std::get_if<plan::PlanError>(&opened)) {
    ui::InfoMessageBox(
        this,
        PlanText(PLAN_OPEN_FAILED) + QLatin1Char('\n') +
            QString::fromStdString(plan::Describe(ui::ShownPath(path).toStdString(), *error)),
        PlanText(PLAN_TITLE));
    return false;
  }
  plan_ = std::move(std::get<plan::Plan>(opened));
  path_ = path;
  ShowPlan();
  setWindowModified(false);
  return true;
}

bool PlanWindow::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool PlanWindow::SaveAs() {
  if (!MayWrite(StateOf(plan_, texts_))) return false;
  const QString path = AskFileToWrite(PLAN_SAVE_AS, PLAN_PLAN_FILES, QStringLiteral("json"));
  return !path.isEmpty() && SaveTo(path);
}

bool PlanWindow::SaveTo(const QString& path) {
  if (!MayWrite(StateOf(plan_, texts_))) return false;
  if (!plan::SavePlan(FilePath(path), plan_)) {
    TellWriteFailed(path);
    return false;
  }
  path_ = path;
  setWindowModified(false);
  UpdateTitle();
  return true;
}

void PlanWindow::ExportCsv() {
  const PlanState state = StateOf(plan_, texts_);
  if (!MayWrite(state)) return;
  const QString path = AskFileToWrite(PLAN_EXPORT_CSV, PLAN_CSV_FILES, QStringLiteral("csv"));
  if (path.isEmpty()) return;
  if (!WriteFile(path, QByteArray::fromStdString(PlanCsv(state.passing, state.answers))))
    TellWriteFailed(path);
}

void PlanWindow::ExportPdf() {
  const PlanState state = StateOf(plan_, texts_);
  if (!MayWrite(state)) return;
  const QString path = AskFileToWrite(PLAN_EXPORT_PDF, PLAN_PDF_FILES, QStringLiteral("pdf"));
  if (path.isEmpty()) return;
  // Into memory first: the file is replaced in one step, or not at all.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(kPdfMargins, QPageLayout::Millimeter);
    writer.setResolution(kPdfDotsPerInch);
    writer.setTitle(QString::fromStdString(plan_.name));
    writer.setCreator(QStringLiteral("Vardex"));
    if (!PaintPlanReport(
            writer, {state.passing, state.answers, texts_, reportTexts_, QDate::currentDate()}))
      return TellWriteFailed(path);
  }
  if (!WriteFile(path, pdf.data())) TellWriteFailed(path);
}

void PlanWindow::Print() {
  const PlanState state = StateOf(plan_, texts_);
  if (!MayWrite(state)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(plan_.name));
  if (!ui::AskPrinter(this, printer)) return;
  if (!PaintPlanReport(printer,
                       {state.passing, state.answers, texts_, reportTexts_, QDate::currentDate()}))
    TellWriteFailed(printer.outputFileName().isEmpty() ? printer.printerName()
                                                       : printer.outputFileName());
}

bool PlanWindow::MayDiscardChanges() {
  if (!isWindowModified()) return true;
  switch (ui::AskToSaveChanges(this, PlanText(PLAN_SAVE_CHANGES), PlanText(PLAN_TITLE))) {
    case ui::SaveAnswer::kSave: return Save();
    case ui::SaveAnswer::kDiscard: return true;
    case ui::SaveAnswer::kCancel: break;
  }
  return false;
}

// A plan with a wrong recorder would not open again, and its answers would
// leave that recorder out.
bool PlanWindow::MayWrite(const PlanState& state) {
  if (state.wrong.isEmpty()) return true;
  ui::InfoMessageBox(
      this, PlanText(PLAN_CANNOT_SAVE) + QLatin1Char('\n') + state.wrong.join(QLatin1Char('\n')),
      PlanText(PLAN_TITLE));
  return false;
}

// Proposes the plan's own file, or one named after the plan, with the
// suffix of the kind.
QString PlanWindow::AskFileToWrite(PlanTextId caption, PlanTextId filter, const QString& suffix) {
  const QFileInfo file(path_.isEmpty() ? QDir::home().filePath(QString::fromStdString(plan_.name))
                                       : path_);
  const QString proposed = file.dir().filePath(file.completeBaseName() + QLatin1Char('.') + suffix);
  return ui::AskFileName(
      {this, ui::FileUse::kWrite, Caption(PlanText(caption)), proposed, PlanText(filter), suffix});
}

void PlanWindow::TellWriteFailed(const QString& path) {
  ui::InfoMessageBox(this, PlanText(PLAN_WRITE_FAILED) + QLatin1Char('\n') + path,
                     PlanText(PLAN_TITLE));
}

}  // namespace plan_window
