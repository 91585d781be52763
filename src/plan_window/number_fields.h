// The window's number fields, which read and show their numbers as the
// window does (window_numbers.h), whatever the process's locale.
//
// A text that the field cannot read, one with the other decimal mark for
// one, stays as it was typed while the user edits, and when the editing
// ends the field goes back to the value it had before it: never to the
// value of the part typed before the mark, which would be 1 for "1.5" and
// 36 for "36.500".
#pragma once

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

#include "plan_window/window_numbers.h"

namespace plan_window {

class WholeNumberBox : public QSpinBox {
  Q_OBJECT

public:
  WholeNumberBox(const WindowNumbers& numbers, QWidget* parent);

  // Shows the value again, after the window's numbers changed.
  void ShowAgain();

protected:
  QValidator::State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  void focusInEvent(QFocusEvent* event) override;

private:
  const WindowNumbers& numbers_;
  int before_ = 0;
};

// The motion of a group: none (the box's special text), or 10 to 90 % in
// steps of 10, which the arrows step by. A number typed between the steps
// is shown as typed but never taken: when the editing ends the box goes
// back to its value and says in a tip which numbers it takes, so that 55
// never silently becomes 50.
class MotionBox : public WholeNumberBox {
  Q_OBJECT

public:
  MotionBox(const WindowNumbers& numbers, QString refusal, QWidget* parent);

protected:
  QValidator::State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;
  int valueFromText(const QString& text) const override;

private:
  QString refusal_;
};

class DecimalNumberBox : public QDoubleSpinBox {
  Q_OBJECT

public:
  DecimalNumberBox(const WindowNumbers& numbers, QWidget* parent);

  void ShowAgain();

protected:
  QValidator::State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;
  double valueFromText(const QString& text) const override;
  QString textFromValue(double value) const override;
  void focusInEvent(QFocusEvent* event) override;

private:
  const WindowNumbers& numbers_;
  double before_ = 0;
};

// Whole numbers of a field that may also be empty; a text that does not
// read goes back to the one set before.
class WholeNumberValidator : public QValidator {
  Q_OBJECT

public:
  WholeNumberValidator(const WindowNumbers& numbers, double most, QObject* parent);

  void SetBefore(const QString& text) { before_ = text; }

  State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;

private:
  const WindowNumbers& numbers_;
  double most_;
  QString before_;
};

// A field of whole numbers that may also be empty, such as the events of a
// group; a text it cannot read goes back to the one it had before.
class WholeNumberField : public QLineEdit {
  Q_OBJECT

public:
  WholeNumberField(const WindowNumbers& numbers, double most, QWidget* parent);

protected:
  void focusInEvent(QFocusEvent* event) override;

private:
  WholeNumberValidator* validator_;
};

}  // namespace plan_window
