#include "dialog/planner_dlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <span>
#include <string>
#include <utility>

#include <QLabel>
#include <array>

#include "calc/storage_calc.h"
#include "dialog/languages.h"
#include "dialog/main_dialog_template.h"
#include "link/about_dlg.h"
#include "link/home_page.h"
#include "resource.h"
#include "texts/text_table.h"
#include "ui/accessible_link.h"
#include "ui/bitmaps.h"
#include "ui/combo_box.h"
#include "ui/shell_open.h"
#include "ui/table_text.h"

using ui::BN_CLICKED;
using ui::CBN_SELCHANGE;
using ui::EN_CHANGE;

namespace {

// The icon sizes a title bar and a task bar show.
constexpr int kSmallIconsUpTo = 48;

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

// The notifications of the Windows message map, in its order. Its window
// messages are the overrides of ui::CDialog's virtual methods: OnSysCommand,
// OnCtlColor, OnDestroy, OnMouseMove, OnCreate and OnLButtonDown. A
// minimized window shows its window icon here, so WM_PAINT and
// WM_QUERYDRAGICON need none (paintEvent only hands the window manager the
// icon's large sizes after the first frame), and the window menu stands in
// for the default handling of WM_CONTEXTMENU.
const ui::MessageEntry<CPlannerDlg> CPlannerDlg::kMessageMap[] = {
    {BN_CLICKED, IDC_MODE_TIME, &CPlannerDlg::OnModeTime},
    {BN_CLICKED, IDC_MODE_DISK, &CPlannerDlg::OnModeDisk},
    {BN_CLICKED, IDC_SMART, &CPlannerDlg::OnSmartRecording},
    {CBN_SELCHANGE, IDC_PRODUCT, &CPlannerDlg::OnProductChanged},
    {BN_CLICKED, IDC_CALCULATE, &CPlannerDlg::OnCalculate},
    {BN_CLICKED, IDC_LANG_EN, &CPlannerDlg::OnLangEn},
    {BN_CLICKED, IDC_LANG_DE, &CPlannerDlg::OnLangDe},
    {BN_CLICKED, IDC_LANG_ES, &CPlannerDlg::OnLangEs},
    {EN_CHANGE, IDC_EVENTCOUNT, &CPlannerDlg::OnEventFieldChanged},
    {EN_CHANGE, IDC_EVENTDURATION, &CPlannerDlg::OnEventFieldChanged},
    {CBN_SELCHANGE, IDC_CAMERAS, &CPlannerDlg::ClearResult},
    {EN_CHANGE, IDC_DISKSIZE, &CPlannerDlg::ClearResult},
    {EN_CHANGE, IDC_DURATION, &CPlannerDlg::ClearResult},
    {CBN_SELCHANGE, IDC_HOURS, &CPlannerDlg::ClearResult},
    {CBN_SELCHANGE, IDC_MOTION, &CPlannerDlg::ClearResult},
    {CBN_SELCHANGE, IDC_PICSIZE, &CPlannerDlg::ClearResult},
};

CPlannerDlg::CPlannerDlg(QWidget* parent, ui::LanguageCode& language, ui::Prompts* prompts,
                         PlanWindowMaker makePlanWindow)
    : ui::CDialog(kMainDialogTemplate, parent),
      language_(language),
      prompts_(prompts),
      makePlanWindow_(makePlanWindow) {
  connect(&language_, &ui::LanguageCode::Changed, this, &CPlannerDlg::FollowLanguage);
}

CPlannerDlg::~CPlannerDlg() { DestroyWindow(); }

bool CPlannerDlg::OnCommand(ui::Notification notification, int controlId) {
  return ui::Dispatch<CPlannerDlg>(*this, kMessageMap, notification, controlId);
}

bool CPlannerDlg::OnInitDialog() {
  ui::CDialog::OnInitDialog();

  for (const Language& language : kLanguages) {
    if (auto* flag = Item<QAbstractButton>(language.button)) {
      const QPixmap image = ui::LoadBitmap(language.flag, devicePixelRatio());
      flag->setIcon(image);
      flag->setIconSize(image.deviceIndependentSize().toSize());
    }
  }

  // No more digits than the calculation takes exactly.
  for (const int field : {IDC_DISKSIZE, IDC_DURATION, IDC_EVENTCOUNT, IDC_EVENTDURATION})
    if (auto* edit = Item<QLineEdit>(field)) edit->setMaxLength(kMaxInputDigits);

  ApplyTexts();
  SetUpAccessibility();

  if (ui::SystemMenu* menu = GetSystemMenu()) {
    menu->AppendSeparator();
    AppendPlanItem();
    menu->AppendItem(IDM_ABOUTBOX, ui::FromTableText(Text(CONTEXT_MENU_ABOUT)));
  }

  // The large sizes follow the first frame.
  setWindowIcon(ui::LoadIcon(IDR_MAINFRAME, kSmallIconsUpTo));
  return true;
}

// Only task switchers and docks show the icon's large sizes: they are
// decoded, and on X11 sent to the server, once the first frame is out.
void CPlannerDlg::paintEvent(QPaintEvent* event) {
  ui::CDialog::paintEvent(event);
  if (std::exchange(largeIconsDue_, false))
    QMetaObject::invokeMethod(this, &CPlannerDlg::SetLargeIcons, Qt::QueuedConnection);
}

// A window closed as its first frame came out needs no icon any more.
void CPlannerDlg::SetLargeIcons() {
  if (isVisible()) setWindowIcon(ui::LoadIcon(IDR_MAINFRAME));
}

void CPlannerDlg::OnSysCommand(unsigned command) {
  if ((command & 0xFFF0u) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
  } else if ((command & 0xFFF0u) == IDM_SITEPLAN) {
    OpenPlanWindow({});
  } else {
    ui::CDialog::OnSysCommand(command);
  }
}

// A signal ends the window without closing the plan window, whose plan not
// saved is kept now.
void CPlannerDlg::OnDestroy() {
  KeepUnsavedPlan();
  m_pResultFont.reset();
  m_hResultBrush.reset();
}

// The window's own ends, OK, Escape, the close box and the window menu's
// Close, close the plan window first, which asks about changes not saved:
// Cancel keeps both windows open.
void CPlannerDlg::done(int result) {
  if (PlanWindowMayClose()) ui::CDialog::done(result);
}

std::string CPlannerDlg::GetComboText(int id) const {
  auto* list = Item<QComboBox>(id);
  return list ? ui::ItemBytes(list, list->currentIndex()) : std::string();
}

void CPlannerDlg::ClearResult() { SetDlgItemText(IDC_RESULT, ""); }

void CPlannerDlg::EnableItem(int id, bool enable) {
  if (QWidget* control = GetDlgItem(id)) control->setEnabled(enable);
}

// What a screen reader says of the window. Each field and list is named by
// the label beside it, which follows the language; each flag by its
// language, in that language; and the banner is the link to the home page
// that it is for the mouse.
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
