// The site plan window as the calculator knows it. The window lives in a
// module of its own beside the program (vardex-plan), loaded the first time
// the calculator opens it, so that no start of the calculator loads the
// window's libraries (Qt Print Support). The module and the program each
// link the core and the Qt stand-ins of their own;
// all the calculator asks of the window goes through this class, whose
// methods are virtual, and through the window's Qt base.
#pragma once

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <optional>

#include "texts/language.h"
#include "ui/prompts.h"

namespace plan_window {

class SitePlanWindow : public QMainWindow {
public:
  using QMainWindow::QMainWindow;

  // Opens the plan file, its path in the form of ui/path_text.h, which
  // keeps any name's bytes; a file that cannot be read or is wrong gets one
  // box that says what and where, and leaves the window as it was.
  virtual bool OpenFile(const QString& path) = 0;

  // The texts and numbers of the language.
  virtual void SetLanguage(const LanguageTexts& language) = 0;

  // For an end of the program that asks nothing, a signal's or the desktop
  // session's: the plan's changes not saved go where the window offers them
  // the next time it opens, the first time into a file of their own, and
  // again into the same file.
  virtual void KeepUnsavedChanges() = 0;

  // Offers the changes that an earlier run kept, the oldest first, one a
  // call: opened, they are the window's unsaved changes.
  virtual void OfferKeptChanges() = 0;
};

// What the program gives a site plan window: its language, which the
// program has read from its file; the folder where it keeps a plan that the
// program ends on without a question (none when the program's folder is
// unknown); and what it asks the user through, its own real boxes when
// null. The window takes nothing else of the program's: its module holds
// its own copies of the program's statics.
struct PlanWindowStart {
  const LanguageTexts& language;
  std::optional<std::filesystem::path> keptFolder;
  ui::Prompts* prompts = nullptr;
};

// The module's one entry, found by its name: a window of a new plan.
using MakeSitePlanWindow = SitePlanWindow*(const PlanWindowStart& start, QWidget* parent);
inline constexpr char kMakeSitePlanWindowEntry[] = "vardex_make_site_plan_window";

}  // namespace plan_window
