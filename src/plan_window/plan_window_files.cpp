// The plan's files: New, Open, Save and Save As, the CSV and PDF exports
// and Print, each asking through the window's prompts (ui/prompts.h) and writing as every
// file of the program is written (platform::SaveFile); the question before
// unsaved changes are lost, and the changes kept when the program ends
// without one.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "plan/kept_plans.h"
#include "plan/plan_reader.h"
#include "plan/plan_writer.h"
#include "plan_window/days_chart.h"
#include "plan_window/plan_report.h"
#include "plan_window/plan_state.h"
#include "plan_window/plan_text.h"
#include "plan_window/plan_window.h"
#include "platform/file_io.h"
#include "report/plan_csv.h"
#include "ui/path_text.h"

namespace plan_window {
namespace {

constexpr int kPdfDotsPerInch = 300;
constexpr QMarginsF kPdfMargins{15, 15, 15, 15};

// The path's own bytes, a name that is not UTF-8 too.
std::filesystem::path FilePath(const QString& path) { return ui::PathOfText(path); }

// A menu item's text as a box's caption: no shortcut mark, no dots.
QString Caption(const QString& item) { return Unmarked(item).remove(QStringLiteral("...")); }

PlanTextId WhyText(platform::WriteFailure failure) {
  switch (failure) {
    case platform::WriteFailure::kNotAFile: return PLAN_NOT_A_FILE;
    case platform::WriteFailure::kOtherNames: return PLAN_OTHER_NAMES;
    case platform::WriteFailure::kReadOnlyFile: return PLAN_READ_ONLY_FILE;
    case platform::WriteFailure::kReadOnlyFolder: return PLAN_READ_ONLY_FOLDER;
    case platform::WriteFailure::kDiskFull: return PLAN_DISK_FULL;
    case platform::WriteFailure::kNone:
    case platform::WriteFailure::kOther: break;
  }
  return PLAN_WRITE_REFUSED;
}

std::string_view Bytes(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The report as a PDF file's bytes, laid out on the page; nothing when it
// could not be painted.
std::optional<QByteArray> ReportPdf(const QPageLayout& page, int dotsPerInch, const QString& title,
                                    const ReportContent& content) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(page);
    writer.setResolution(dotsPerInch);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vardex"));
    if (!PaintPlanReport(writer, content)) return std::nullopt;
  }
  return pdf.data();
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
  const QString path = prompts_.AskFileName({this, ui::FileUse::kOpen, Caption(PlanText(PLAN_OPEN)),
                                             QFileInfo(path_).path(), PlanText(PLAN_PLAN_FILES),
                                             QStringLiteral("json")});
  if (!path.isEmpty()) OpenFile(path);
}

bool PlanWindow::OpenFile(const QString& path) {
  platform::Result<plan::Plan, plan::PlanError> opened = plan::OpenPlan(FilePath(path));
  if (!opened) {
    prompts_.Inform(this,
                    PlanText(PLAN_OPEN_FAILED) + QLatin1Char('\n') +
                        QString::fromStdString(
                            plan::Describe(ui::ShownPath(path).toStdString(), opened.error())),
                    PlanText(PLAN_TITLE));
    return false;
  }
  plan_ = std::move(*opened);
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
  if (const platform::WriteFailure failure = plan::SavePlan(FilePath(path), plan_);
      failure != platform::WriteFailure::kNone) {
    TellWriteFailed(path, failure);
    return false;
  }
  path_ = path;
  edits_.setClean();
  setWindowModified(false);
  UpdateTitle();
  ForgetKeptChanges();
  return true;
}

void PlanWindow::ExportCsv() {
  const PlanState state = StateOf(plan_, texts_);
  if (!MayWrite(state)) return;
  const QString path = AskFileToWrite(PLAN_EXPORT_CSV, PLAN_CSV_FILES, QStringLiteral("csv"));
  if (!path.isEmpty()) WriteFileAt(path, PlanCsv(state.passing, state.answers));
}

// Into memory first, then saved as a plan is: the file is replaced in one
// step, or not at all.
void PlanWindow::ExportPdf() {
  const PlanState state = StateOf(plan_, texts_);
  if (!MayWrite(state)) return;
  const QString path = AskFileToWrite(PLAN_EXPORT_PDF, PLAN_PDF_FILES, QStringLiteral("pdf"));
  if (path.isEmpty()) return;
  const std::optional<QByteArray> pdf =
      ReportPdf(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPdfMargins,
                            QPageLayout::Millimeter),
                kPdfDotsPerInch, QString::fromStdString(plan_.name), ReportOf(state));
  if (!pdf) return TellWriteFailed(path, platform::WriteFailure::kOther);
  WriteFileAt(path, Bytes(*pdf));
}

// A printout to a file is a PDF saved as the export's is: the printer never
// opens the path, which may name a FIFO or a device.
void PlanWindow::Print() {
  const PlanState state = StateOf(plan_, texts_);
  if (!MayWrite(state)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(plan_.name));
  if (!prompts_.AskPrinter(this, printer,
                           [this](const QString& file) { return MayWriteFile(file); }))
    return;
  const ReportContent content = ReportOf(state);
  const QString file = printer.outputFileName();
  if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
    const std::optional<QByteArray> pdf =
        ReportPdf(printer.pageLayout(), printer.resolution(), printer.docName(), content);
    if (!pdf) return TellWriteFailed(file, platform::WriteFailure::kOther);
    WriteFileAt(file, Bytes(*pdf));
    return;
  }
  if (!PaintPlanReport(printer, content))
    prompts_.Warn(this, PlanText(PLAN_WRITE_FAILED) + QLatin1Char('\n') + printer.printerName(),
                  PlanText(PLAN_TITLE));
}

// The report's pages as they would print, through the window's prompts;
// the preview's own Print goes on as Print does.
void PlanWindow::PrintPreview() {
  const PlanState state = StateOf(plan_, texts_);
  if (!MayWrite(state)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(plan_.name));
  const ReportContent content = ReportOf(state);
  if (prompts_.ShowPrintPreview(this, printer,
                                [&content](QPrinter& pages) { PaintPlanReport(pages, content); }))
    Print();
}

bool PlanWindow::MayDiscardChanges() {
  if (!isWindowModified()) return true;
  switch (prompts_.AskToSaveChanges({this, PlanText(PLAN_SAVE_CHANGES), PlanText(PLAN_TITLE)})) {
    case ui::SaveAnswer::kSave: return Save();
    case ui::SaveAnswer::kDiscard: ForgetKeptChanges(); return true;
    case ui::SaveAnswer::kCancel: break;
  }
  return false;
}

void PlanWindow::ForgetKeptChanges() {
  if (!kept_) return;
  std::error_code ignored;
  std::filesystem::remove(*kept_, ignored);
  kept_.reset();
}

void PlanWindow::KeepUnsavedChanges() {
  if (!isWindowModified()) return;
  if (!kept_ && keptFolder_) kept_ = plan::NewKeptPlanFile(*keptFolder_);
  if (kept_) plan::KeepPlan(*kept_, plan_);
}

// A plan kept while the user was still mending a recorder opens as it was,
// the recorder named on the window's line.
void PlanWindow::OfferKeptChanges() {
  if (!keptFolder_ || isWindowModified()) return;
  const std::vector<std::filesystem::path> files = plan::KeptPlanFiles(*keptFolder_);
  if (files.empty()) return;
  const std::filesystem::path& file = files.front();
  switch (prompts_.AskToOpenKeptChanges({this, PlanText(PLAN_KEPT_PLAN), PlanText(PLAN_TITLE)})) {
    case ui::KeptAnswer::kOpen: break;
    case ui::KeptAnswer::kDiscard: {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
      return;
    }
    case ui::KeptAnswer::kLater: return;
  }
  platform::Result<plan::Plan, plan::PlanError> opened =
      plan::OpenPlan(file, plan::RecorderRules::kLeftToTheWindow);
  if (!opened) {
    prompts_.Inform(
        this,
        PlanText(PLAN_OPEN_FAILED) + QLatin1Char('\n') +
            QString::fromStdString(plan::Describe(
                ui::ShownPath(ui::PathText(file.string())).toStdString(), opened.error())),
        PlanText(PLAN_TITLE));
    return;
  }
  plan_ = std::move(*opened);
  path_.clear();
  kept_ = file;
  ShowPlan();
  // Changes not saved, with nothing to undo.
  edits_.resetClean();
}

// A plan with a wrong recorder would not open again, and its answers would
// leave that recorder out.
bool PlanWindow::MayWrite(const PlanState& state) {
  if (state.wrong.isEmpty()) return true;
  prompts_.Inform(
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
  return prompts_.AskFileName(
      {this, ui::FileUse::kWrite, Caption(PlanText(caption)), proposed, PlanText(filter), suffix});
}

ReportContent PlanWindow::ReportOf(const PlanState& state) const {
  return {state.passing,  state.answers,       texts_, reportTexts_, numbers_,
          chart_->Bars(), QDate::currentDate()};
}

bool PlanWindow::MayWriteFile(const QString& path) {
  const platform::WriteFailure failure = platform::WhyNotWritable(FilePath(path));
  if (failure == platform::WriteFailure::kNone) return true;
  TellWriteFailed(path, failure);
  return false;
}

bool PlanWindow::WriteFileAt(const QString& path, std::string_view bytes) {
  const platform::WriteFailure failure = platform::SaveFile(FilePath(path), bytes);
  if (failure == platform::WriteFailure::kNone) return true;
  TellWriteFailed(path, failure);
  return false;
}

// A file the user asked for and did not get: a warning that says why.
void PlanWindow::TellWriteFailed(const QString& path, platform::WriteFailure failure) {
  prompts_.Warn(this,
                PlanText(PLAN_WRITE_FAILED) + QLatin1Char('\n') + path + QLatin1Char('\n') +
                    PlanText(WhyText(failure)),
                PlanText(PLAN_TITLE));
}

}  // namespace plan_window
