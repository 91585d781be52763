// The widgets of the template's kinds of control, where Qt's own behave
// otherwise than the Windows controls the dialogs were laid out for.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

// A Windows radio button or check box takes a click anywhere in its
// rectangle; Qt's take it only over the mark and the text.
class RadioButton : public QRadioButton {
  Q_OBJECT

public:
  using QRadioButton::QRadioButton;

protected:
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

class CheckBox : public QCheckBox {
  Q_OBJECT

public:
  using QCheckBox::QCheckBox;

protected:
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

// A flat button that shows a picture. Qt's styles draw the focus of a flat
// button too faintly to see over a picture: the flag with the keyboard
// focus gets Windows' dotted rectangle.
class FlagButton : public QPushButton {
  Q_OBJECT

public:
  explicit FlagButton(QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

// A drop-down list as Windows has one: its template height is its height
// with the list dropped, whose items scroll where they do not fit, and the
// user changes the selection only by choosing another item.
class DropDownList : public QComboBox {
  Q_OBJECT

public:
  // droppedHeight: in pixels, the closed field included.
  DropDownList(QWidget* parent, int droppedHeight);

  void showPopup() override;

Q_SIGNALS:
  // The user chose an item other than the one selected (CBN_SELCHANGE);
  // never sent for a selection the program makes.
  void selectionChanged();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  // The selection before the user's choice, to tell a new choice from the
  // old one chosen again.
  void NoteSelection() { choiceStartIndex_ = currentIndex(); }

  int droppedHeight_;
  int choiceStartIndex_ = -1;
};

// A field that takes whole numbers only. Typing takes digits alone; a paste
// or a drop keeps what the calculation would read of the text (blanks and a
// "+" before the digits skipped, the digits up to the first other
// character), so that nothing pasted is lost without a sign: a paste with
// no such digits, or more than fit, is refused with a beep.
class NumberField : public QLineEdit {
  Q_OBJECT

public:
  explicit NumberField(QWidget* parent);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void PasteNumber(const QString& text);
};

}  // namespace ui
