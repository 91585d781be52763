#include "link/about_dlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "texts/text_table.h"
#include "ui/table_text.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("IDD_ABOUTBOX");
  setWindowTitle(ui::FromTableText(Text(MAIN_WINDOWTITLE)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buttons);
}

int CAboutDlg::DoModal() { return exec(); }
