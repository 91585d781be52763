// CAboutDlg, the About box of the window menu: the maker's banner, the
// program icon, the version, author and notice lines, and the home page as
// a web link. A new box is made for every showing.
#pragma once

#include "link/hyper_link.h"
#include "ui/dialog.h"

class CAboutDlg : public ui::CDialog {
  Q_OBJECT

public:
  CAboutDlg();
  ~CAboutDlg() override;

  const CHyperLink& link() const { return m_link; }

protected:
  void DoDataExchange() override;
  bool OnInitDialog() override;
  bool OnCommand(ui::Notification notification, int controlId) override;

private:
  CHyperLink m_link;
};
