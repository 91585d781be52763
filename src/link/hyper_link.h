// CHyperLink turns a static text of a dialog into a web link: underlined,
// blue, red under the pointer and dark blue once clicked, with a hand
// cursor and a tooltip of its own; a click opens its address. Attach it to
// the template's static (DDX_Control), then call SetURL, SetLinkText,
// EnableToolTip(true) and SetToolTipText, in that order.
#pragma once

#include <QCursor>
#include <QFont>
#include <string>

#include "ui/message_map.h"
#include "ui/static_control.h"
#include "ui/tool_tip_ctrl.h"

// The one tool of the link's tooltip.
inline constexpr unsigned IDT_LINKTIP = 1001;

class CHyperLink : public ui::CStatic {
public:
  CHyperLink() = default;

  // The address a click opens; nothing is redrawn.
  void SetURL(const std::string& url);
  // The text shown; the address stays as it is.
  void SetLinkText(const std::string& text);
  // Whether SetToolTipText may change the tip; the tooltip itself is left
  // as it is.
  void EnableToolTip(bool enable);
  void SetToolTipText(const char* text);
  // Opens the address with the desktop's opener; false when it failed.
  bool OpenURL(const std::string& url);

  bool PreTranslateMessage(ui::WindowMessage& message) override;
  bool OnWndMsg(ui::WindowMessage& message) override;

  const ui::CToolTipCtrl& toolTip() const { return m_toolTip; }

protected:
  void PreSubclassWindow() override;

private:
  static const ui::MessageEntry<CHyperLink> kMessageMap[];

  void OnMouseMove(unsigned flags, QPoint point);
  bool OnSetCursor(QWidget* window, unsigned hitTest, unsigned message);
  void OnClicked();
  const QBrush* CtlColor(ui::CDC& dc, unsigned ctlColor);

  QCursor m_hLinkCursor{Qt::PointingHandCursor};
  bool m_bTipEnabled = false;
  bool m_bHover = false;    // the pointer is over the link, which holds the mouse
  bool m_bVisited = false;  // clicked since the object was made
  QFont m_fontLink;
  ui::CToolTipCtrl m_toolTip;
  std::string m_strText;
  std::string m_strURL;
  const ui::COLORREF m_crHover = ui::RGB(255, 0, 0);
  const ui::COLORREF m_crLink = ui::RGB(0, 0, 255);
  const ui::COLORREF m_crVisited = ui::RGB(5, 34, 143);
};
