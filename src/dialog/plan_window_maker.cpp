#include "dialog/plan_window_maker.h"

#include <QLibrary>
#include <QString>
#include <filesystem>
#include <optional>

#include "platform/executable_path.h"
#include "platform/module_file.h"
#include "texts/plan_texts.h"
#include "texts/text_table.h"
#include "ui/table_text.h"

namespace {

QString PlanText(const PlanTexts& texts, PlanTextId id) {
  return QString::fromStdString(texts[id]);
}

// The loader's own words for why it refused, which Qt wraps in its own
// and names the file in twice: only what the loader says of the file.
QString LoaderReason(const QString& error, const QString& path) {
  const QString named = path + QStringLiteral(": ");
  const qsizetype at = error.lastIndexOf(named);
  if (at < 0) return error;
  QString reason = error.mid(at + named.size());
  if (reason.endsWith(QLatin1Char(')'))) reason.chop(1);
  return reason;
}

PlanTextId ProblemText(platform::ModuleFileProblem problem) {
  switch (problem) {
    case platform::ModuleFileProblem::kMissing: return PLAN_NO_SUCH_FILE;
    case platform::ModuleFileProblem::kNotAFile: return PLAN_NOT_A_FILE;
    case platform::ModuleFileProblem::kNone:
    case platform::ModuleFileProblem::kNotWhole: break;
  }
  return PLAN_MODULE_NOT_WHOLE;
}

}  // namespace

// The module is looked for beside the program and nowhere else: one found
// on a search path or in the current folder would be code that nobody
// chose to run. It stays loaded to the program's end, as its windows' code
// is in it. Only a whole regular file goes to the loader (see
// module_file.h).
plan_window::SitePlanWindow* MakePlanWindowFromModule(const plan_window::PlanWindowStart& start,
                                                      QWidget* parent) {
  ui::Boxes boxes;
  ui::Prompts& asking = start.prompts != nullptr ? *start.prompts : boxes;
  const auto tellCannotOpen = [&](const QString& text) {
    asking.Inform(parent, text, ui::FromTableText(Text(MAIN_WINDOWTITLE)));
  };
  const PlanTexts& texts = start.language.plan;
  const std::optional<std::filesystem::path> program = platform::ExecutablePath();
  if (!program) {
    tellCannotOpen(
        PlanText(texts, PLAN_MODULE_FOLDER_UNKNOWN).arg(QStringLiteral(VARDEX_PLAN_MODULE)));
    return nullptr;
  }
  const std::filesystem::path file = program->parent_path() / VARDEX_PLAN_MODULE;
  const QString path = QString::fromStdString(file.string());
  const auto cannotLoad = [&](const QString& why) {
    tellCannotOpen(PlanText(texts, PLAN_MODULE_FAILED).arg(path) + QLatin1Char('\n') + why);
    return nullptr;
  };
  if (const platform::ModuleFileProblem problem = platform::CheckModuleFile(file);
      problem != platform::ModuleFileProblem::kNone)
    return cannotLoad(PlanText(texts, ProblemText(problem)));
  QLibrary module(path);
  if (!module.load()) return cannotLoad(LoaderReason(module.errorString(), path));
  auto* make = reinterpret_cast<plan_window::MakeSitePlanWindow*>(
      module.resolve(plan_window::kMakeSitePlanWindowEntry));
  if (make == nullptr) return cannotLoad(PlanText(texts, PLAN_MODULE_NO_ENTRY));
  return make(start, parent);
}
