// The banner across the top links to the maker's home page: a hand cursor
// and a tooltip over it, and a press there opens the page. The picture
// itself lets the mouse through; the dialog does the work against a fixed
// zone of client pixels.
#include "dialog/planner_dlg.h"
#include "link/home_page.h"
#include "texts/text_table.h"
#include "ui/shell_open.h"
#include "ui/table_text.h"

bool CPlannerDlg::IsInBanner(QPoint point) {
  // 600 x 85 pixels, the banner's size; fixed pixels, not dialog units.
  return point.x() > 10 && point.x() <= 610 && point.y() >= 13 && point.y() <= 97;
}

int CPlannerDlg::OnCreate() {
  if (ui::CDialog::OnCreate() == -1) return -1;
  // One tool, the dialog window itself: the tip shows only for moves over
  // the dialog's own area, never for those over its controls.
  m_bannerTip.Create(this);
  m_bannerTip.AddTool(this, ui::FromTableText(Text(TELVARA_LNK_INFOTXT)));
  m_bannerTip.Activate(true);
  return 0;
}

void CPlannerDlg::OnMouseMove(QPoint point) {
  if (IsInBanner(point)) {
    setCursor(m_hHandCursor);
    m_bOverBanner = 1;
  } else {
    setCursor(m_hArrowCursor);
    m_bOverBanner = 0;
  }
}

// Runs before the move is dispatched, so it goes by where the previous
// move left the pointer: the first move into the zone still deactivates the
// tip, the first move out of it is still relayed.
bool CPlannerDlg::PreTranslateMessage(const ui::MouseMessage& message) {
  if (m_bOverBanner) {
    m_bannerTip.Activate(true);
    m_bannerTip.RelayEvent(message);
  } else {
    m_bannerTip.Activate(false);
  }
  m_bannerTip.Update();
  return ui::CDialog::PreTranslateMessage(message);
}

// The page opens when the button goes down, not when it comes up.
void CPlannerDlg::OnLButtonDown(QPoint point) {
  if (IsInBanner(point)) ui::ShellOpen(kHomePage);
}
