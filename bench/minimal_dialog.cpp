// The yardstick for the program's start-up: the least a Qt Widgets dialog
// can be, one list and one label, run as the program runs its window.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QComboBox(&dialog);
  list->addItems({QStringLiteral("RX-A"), QStringLiteral("RX-C")});
  layout->addWidget(list);
  layout->addWidget(new QLabel(QStringLiteral("Calculate Time"), &dialog));
  dialog.exec();
  return 0;
}
