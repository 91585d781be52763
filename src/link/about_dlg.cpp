#include "link/about_dlg.h"

#include "link/about_box_template.h"
#include "link/home_page.h"
#include "resource.h"
#include "texts/text_table.h"

CAboutDlg::CAboutDlg() : ui::CDialog(kAboutBoxTemplate, nullptr) {}

CAboutDlg::~CAboutDlg() { DestroyWindow(); }

// The box has no handlers of its own: OK, Escape and the close box end it.
bool CAboutDlg::OnCommand(ui::Notification /*notification*/, int /*controlId*/) { return false; }

void CAboutDlg::DoDataExchange() { DDX_Control(IDC_WEBLINK, m_link); }

bool CAboutDlg::OnInitDialog() {
  ui::CDialog::OnInitDialog();
  SetWindowText(Text(MAIN_WINDOWTITLE));
  m_link.SetURL(kHomePage);
  m_link.SetLinkText(kHomePage);
  m_link.EnableToolTip(true);
  m_link.SetToolTipText(Text(TELVARA_LNK_INFOTXT));
  return true;
}
