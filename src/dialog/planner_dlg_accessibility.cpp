// What a screen reader says of the window. Each field and list is named by
// the label beside it, which follows the language; each flag by its
// language, in that language; and the banner is the link to the home page
// that it is for the mouse.
#include <QAbstractButton>
#include <QLabel>
#include <array>
#include <utility>

#include "dialog/languages.h"
#include "dialog/planner_dlg.h"
#include "link/home_page.h"
#include "resource.h"
#include "texts/text_table.h"
#include "ui/accessible_link.h"
#include "ui/shell_open.h"
#include "ui/table_text.h"

namespace {

// The template lays labels out beside their controls but not next to them
// in its order, so the pairs are named here.
constexpr std::array<std::pair<int, int>, 9> kLabelOf{{
    {IDC_PRODUCT_LABEL, IDC_PRODUCT},
    {IDC_CAMERAS_LABEL, IDC_CAMERAS},
    {IDC_DISKSIZE_LABEL, IDC_DISKSIZE},
    {IDC_DURATION_LABEL, IDC_DURATION},
    {IDC_HOURS_LABEL, IDC_HOURS},
    {IDC_PICSIZE_LABEL, IDC_PICSIZE},
    {IDC_MOTION_LABEL, IDC_MOTION},
    {IDC_EVENTCOUNT_LABEL, IDC_EVENTCOUNT},
    {IDC_EVENTDURATION_LABEL, IDC_EVENTDURATION},
}};

}  // namespace

void CPlannerDlg::SetUpAccessibility() {
  for (const auto& [label, control] : kLabelOf)
    if (auto* text = Item<QLabel>(label)) text->setBuddy(GetDlgItem(control));
  for (const Language& language : kLanguages)
    if (QWidget* button = GetDlgItem(language.button))
      button->setAccessibleName(QString::fromUtf8(
          language.nativeName.data(), static_cast<qsizetype>(language.nativeName.size())));
  if (QWidget* banner = Banner()) {
    ui::MakeAccessibleLink(banner, [] { ui::ShellOpen(kHomePage); });
    banner->setAccessibleDescription(QString::fromUtf8(kHomePage));
  }
  NameBanner();
}

// The banner says what its tip says.
void CPlannerDlg::NameBanner() {
  if (QWidget* banner = Banner())
    banner->setAccessibleName(ui::FromTableText(Text(TELVARA_LNK_INFOTXT)));
}

QWidget* CPlannerDlg::Banner() const {
  return findChild<QWidget*>(QStringLiteral("IDC_BANNER"), Qt::FindDirectChildrenOnly);
}
