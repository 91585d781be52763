// CAboutDlg, the About box of the window menu.
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog {
public:
  explicit CAboutDlg(QWidget* parent = nullptr);

  // Runs the box modally; returns how it ended.
  int DoModal();
};
