#include "dialog/planner_dlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <span>

#include "dialog/main_dialog_template.h"
#include "dialog/resource.h"
#include "link/about_dlg.h"
#include "texts/text_table.h"
#include "ui/bitmaps.h"
#include "ui/combo_box.h"
#include "ui/table_text.h"

using ui::BN_CLICKED;
using ui::CBN_SELCHANGE;
using ui::EN_CHANGE;

// In the order of the Windows message map. A minimized window shows its
// window icon here, so WM_PAINT and WM_QUERYDRAGICON need no handler.
const ui::MessageEntry<CPlannerDlg> CPlannerDlg::kMessageMap[] = {
    {ui::WM_SYSCOMMAND, 0, &CPlannerDlg::OnSysCommand},
    {BN_CLICKED, IDC_MODE_TIME, &CPlannerDlg::OnModeTime},
    {BN_CLICKED, IDC_MODE_DISK, &CPlannerDlg::OnModeDisk},
    {BN_CLICKED, IDC_SMART, &CPlannerDlg::OnSmartRecording},
    {CBN_SELCHANGE, IDC_PRODUCT, &CPlannerDlg::OnProductChanged},
    {ui::WM_CTLCOLOR, 0, &CPlannerDlg::OnCtlColor},
    {BN_CLICKED, IDC_CALCULATE, &CPlannerDlg::OnCalculate},
    {ui::WM_DESTROY, 0, &CPlannerDlg::OnDestroy},
    {BN_CLICKED, IDC_LANG_EN, &CPlannerDlg::OnLangEn},
    {BN_CLICKED, IDC_LANG_DE, &CPlannerDlg::OnLangDe},
    {ui::WM_MOUSEMOVE, 0, &CPlannerDlg::OnMouseMove},
    {ui::WM_CREATE, 0, &CPlannerDlg::OnCreate},
    {ui::WM_LBUTTONDOWN, 0, &CPlannerDlg::OnLButtonDown},
    {BN_CLICKED, IDC_LANG_ES, &CPlannerDlg::OnLangEs},
    {ui::WM_CONTEXTMENU, 0, &CPlannerDlg::OnContextMenu},
    {EN_CHANGE, IDC_EVENTCOUNT, &CPlannerDlg::OnEventFieldChanged},
    {EN_CHANGE, IDC_EVENTDURATION, &CPlannerDlg::OnEventFieldChanged},
    {CBN_SELCHANGE, IDC_CAMERAS, &CPlannerDlg::ClearResult},
    {EN_CHANGE, IDC_DISKSIZE, &CPlannerDlg::ClearResult},
    {EN_CHANGE, IDC_DURATION, &CPlannerDlg::ClearResult},
    {CBN_SELCHANGE, IDC_HOURS, &CPlannerDlg::ClearResult},
    {CBN_SELCHANGE, IDC_MOTION, &CPlannerDlg::ClearResult},
    {CBN_SELCHANGE, IDC_PICSIZE, &CPlannerDlg::ClearResult},
};

CPlannerDlg::CPlannerDlg(QWidget* parent)
    : ui::CDialog(kMainDialogTemplate, parent), m_hIcon(ui::LoadIcon(IDR_MAINFRAME)) {}

CPlannerDlg::~CPlannerDlg() { DestroyWindow(); }

bool CPlannerDlg::OnWndMsg(ui::WindowMessage& message) {
  return ui::Dispatch<CPlannerDlg>(*this, kMessageMap, message);
}

bool CPlannerDlg::OnInitDialog() {
  ui::CDialog::OnInitDialog();

  for (const auto& [button, bitmap] : {std::pair{IDC_LANG_EN, IDB_FLAG_EN},
                                      std::pair{IDC_LANG_DE, IDB_FLAG_DE},
                                      std::pair{IDC_LANG_ES, IDB_FLAG_ES}}) {
    if (auto* flag = qobject_cast<QAbstractButton*>(GetDlgItem(button))) {
      const QPixmap image = ui::LoadBitmap(bitmap, devicePixelRatio());
      flag->setIcon(image);
      flag->setIconSize(image.deviceIndependentSize().toSize());
    }
  }

  ApplyTexts();
  SetUpAccessibility();

  if (ui::SystemMenu* menu = GetSystemMenu()) {
    menu->AppendSeparator();
    menu->AppendItem(IDM_ABOUTBOX, ui::FromTableText(Text(CONTEXT_MENU_ABOUT)));
  }

  setWindowIcon(m_hIcon);
  return true;
}

void CPlannerDlg::OnSysCommand(unsigned id, long lParam) {
  if ((id & 0xFFF0u) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
  } else {
    ui::CDialog::OnSysCommand(id, lParam);
  }
}

void CPlannerDlg::OnContextMenu(QWidget* window, QPoint point) {
  ui::CDialog::OnContextMenu(window, point);
}

void CPlannerDlg::OnDestroy() {
  ui::CDialog::OnDestroy();
  m_pResultFont.reset();
  m_hResultBrush.reset();
}

std::string CPlannerDlg::GetComboText(int id) const {
  auto* list = qobject_cast<QComboBox*>(GetDlgItem(id));
  return list ? ui::ItemBytes(list, list->currentIndex()) : std::string();
}

void CPlannerDlg::ClearResult() { SetDlgItemText(IDC_RESULT, ""); }

void CPlannerDlg::EnableItem(int id, bool enable) {
  if (QWidget* control = GetDlgItem(id)) control->setEnabled(enable);
}
