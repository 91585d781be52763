#include "dialog/plan_window_maker.h"

#include <QLibrary>
#include <QString>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/executable_path.h"
#include "texts/text_table.h"
#include "ui/message_box.h"
#include "ui/table_text.h"

namespace {

void TellCannotOpen(QWidget* parent, const QString& why) {
  ui::InfoMessageBox(parent, QStringLiteral("The site plan window cannot be opened: ") + why,
                     ui::FromTableText(Text(MAIN_WINDOWTITLE)));
}

// The module is looked for beside the program and nowhere else: one found
// on a search path or in the current folder would be code that nobody
// chose to run. It stays loaded to the program's end, as its windows' code
// is in it.
plan_window::SitePlanWindow* MakeFromModule(const char* languageCode, QWidget* parent) {
  const std::optional<std::filesystem::path> program = platform::ExecutablePath();
  if (!program) {
    TellCannotOpen(parent,
                   QStringLiteral("the program's own folder, where its module " VARDEX_PLAN_MODULE
                                  " lies, is unknown."));
    return nullptr;
  }
  const QString path =
      QString::fromStdString((program->parent_path() / VARDEX_PLAN_MODULE).string());
  QLibrary module(path);
  auto* make = module.load() ? reinterpret_cast<plan_window::MakeSitePlanWindow*>(
                                   module.resolve(plan_window::kMakeSitePlanWindowEntry))
                             : nullptr;
  if (make == nullptr) {
    TellCannotOpen(
        parent,
        QStringLiteral("its module %1 could not be loaded:\n%2").arg(path, module.errorString()));
    return nullptr;
  }
  return make(languageCode, parent, g_textTable);
}

PlanWindowMaker& Maker() {
  static PlanWindowMaker maker = &MakeFromModule;
  return maker;
}

}  // namespace

plan_window::SitePlanWindow* MakePlanWindow(const char* languageCode, QWidget* parent) {
  return Maker()(languageCode, parent);
}

PlanWindowMaker SetPlanWindowMaker(PlanWindowMaker maker) { return std::exchange(Maker(), maker); }
