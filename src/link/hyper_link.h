// CHyperLink turns a static text of a dialog into a web link: underlined,
// blue, red under the pointer and dark blue once clicked, with a hand
// cursor and a tooltip of its own; a click opens its address. Attach it to
// the template's static (DDX_Control), then call SetURL, SetLinkText,
// EnableToolTip(true) and SetToolTipText, in that order.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <string>

#include "ui/static_control.h"
#include "ui/tool_tip_ctrl.h"

// The one tool of the link's tooltip.
inline constexpr unsigned IDT_LINKTIP = 1001;

class CHyperLink : public ui::CStatic {
  Q_OBJECT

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

  bool PreTranslateMessage(const ui::MouseMessage& message) override;
  // The click reflected by the dialog: opens the address.
  bool OnClicked() override;
  const QBrush* CtlColor(ui::CDC& dc) override;

  const ui::CToolTipCtrl& toolTip() const { return m_toolTip; }

protected:
  void PreSubclassWindow() override;
  void OnMouseMove(QPoint point) override;
  bool OnSetCursor() override;

private:
  QCursor m_hLinkCursor{Qt::PointingHandCursor};
  bool m_bTipEnabled = false;
  bool m_bHover = false;    // the pointer is over the link, which holds the mouse
  bool m_bVisited = false;  // clicked since the object was made
  QFont m_fontLink;
  ui::CToolTipCtrl m_toolTip;
  std::string m_strText;
  std::string m_strURL;
  const QColor m_crHover{255, 0, 0};     // red, while hovering over a link not yet visited
  const QColor m_crLink{0, 0, 255};      // blue, a link not yet visited
  const QColor m_crVisited{5, 34, 143};  // dark blue, once clicked
};
