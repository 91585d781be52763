#include "link/hyper_link.h"

#include "ui/accessible_link.h"
#include "ui/shell_open.h"
#include "ui/table_text.h"

void CHyperLink::SetURL(const std::string& url) { m_strURL = url; }

void CHyperLink::SetLinkText(const std::string& text) {
  m_strText = text;
  SetWindowText(text);
}

void CHyperLink::EnableToolTip(bool enable) { m_bTipEnabled = enable; }

void CHyperLink::SetToolTipText(const char* text) {
  if (m_bTipEnabled) m_toolTip.UpdateTipText(ui::FromTableText(text), GetSafeHwnd(), IDT_LINKTIP);
}

bool CHyperLink::OpenURL(const std::string& url) { return ui::ShellOpen(url); }

void CHyperLink::PreSubclassWindow() {
  ui::StaticText* control = GetSafeHwnd();
  if (!control) return;
  control->SetNotify(true);
  if (GetWindowText(260).empty()) SetWindowText(m_strText);
  m_fontLink = control->font();
  m_fontLink.setUnderline(true);
  control->setFont(m_fontLink);
  ui::CStatic::PreSubclassWindow();
  // Its own tip shows even while its window is not the active one.
  m_toolTip.Create(control, ui::TTS_ALWAYSTIP);
  m_toolTip.AddTool(control, QString(), control->rect(), IDT_LINKTIP);
  ui::MakeAccessibleLink(control, [this] { OnClicked(); });
}

// Every message meant for the link feeds its tooltip, whether tips are
// enabled or not: a tool without text shows nothing.
bool CHyperLink::PreTranslateMessage(const ui::MouseMessage& message) {
  m_toolTip.RelayEvent(message);
  return ui::CStatic::PreTranslateMessage(message);
}

// While hovering the link holds the mouse, so the move that leaves it comes
// here too and ends the hover.
void CHyperLink::OnMouseMove(QPoint point) {
  if (m_bHover) {
    if (GetClientRect().contains(point)) return;
    m_bHover = false;
    ReleaseCapture();
    RedrawWindow();
  } else {
    m_bHover = true;
    RedrawWindow();
    SetCapture();
  }
}

bool CHyperLink::OnSetCursor() {
  if (ui::StaticText* control = GetSafeHwnd()) control->setCursor(m_hLinkCursor);
  return true;
}

// Visited even when the address did not open.
bool CHyperLink::OnClicked() {
  OpenURL(m_strURL);
  m_bVisited = true;
  Invalidate();
  return true;
}

const QBrush* CHyperLink::CtlColor(ui::CDC& dc) {
  dc.SetTextColor(m_bVisited ? m_crVisited : m_bHover ? m_crHover : m_crLink);
  dc.SetBkMode(true);
  return ui::NullBrush();
}
