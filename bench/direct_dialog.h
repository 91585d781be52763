// The calculator window written directly in Qt, as a Qt developer would
// write it from a picture of the window: the same 34 controls at the same
// places, with the same texts, font and images, as plain Qt widgets, the
// images PNGs of a Qt resource. It calculates nothing: it is the yardstick
// of what the window itself costs to start (startup.sh), beside the
// minimal dialog. A test checks that it shows what the program's window
// shows.
#pragma once

#include <QDialog>
#include <QFont>

class DirectDialog : public QDialog {
  Q_OBJECT

public:
  explicit DirectDialog(QWidget* parent = nullptr);

  // The font the window is drawn in; the program makes it the
  // application's before the window is made.
  static QFont WindowFont();

private:
  void MakeModeGroup();
  void MakeLanguageGroup();
  void MakeOptionsGroup();
  void MakeSmartGroup();
  void MakeResultGroup();
};
