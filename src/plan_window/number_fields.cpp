#include "plan_window/number_fields.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QToolTip>
#include <cmath>

#include "plan/plan_limits.h"

namespace plan_window {
namespace {

// A spin box shows its text anew on a change of its locale.
void ShowTextAgain(QAbstractSpinBox& box) {
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&box, &change);
}

// Below the least value while more digits could still reach it.
QValidator::State WithinRange(QValidator::State state, double value, double least) {
  return state == QValidator::Acceptable && value < least ? QValidator::Intermediate : state;
}

}  // namespace

WholeNumberBox::WholeNumberBox(const WindowNumbers& numbers, QWidget* parent)
    : QSpinBox(parent), numbers_(numbers) {
  // Once the editing ended, its value is the one to go back to.
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] { before_ = value(); });
}

void WholeNumberBox::ShowAgain() { ShowTextAgain(*this); }

QValidator::State WholeNumberBox::validate(QString& text, int& /*position*/) const {
  const QValidator::State state = numbers_.Check(text, 0, maximum());
  return WithinRange(state, numbers_.Read(text, 0).value_or(0), minimum());
}

void WholeNumberBox::fixup(QString& text) const { text = textFromValue(before_); }

int WholeNumberBox::valueFromText(const QString& text) const {
  return static_cast<int>(numbers_.Read(text, 0).value_or(before_));
}

QString WholeNumberBox::textFromValue(int value) const { return numbers_.Show(value, 0); }

void WholeNumberBox::focusInEvent(QFocusEvent* event) {
  before_ = value();
  QSpinBox::focusInEvent(event);
}

MotionBox::MotionBox(const WindowNumbers& numbers, QString refusal, QWidget* parent)
    : WholeNumberBox(numbers, parent), refusal_(std::move(refusal)) {
  setRange(0, plan::kMostMotionPercent);
  setSingleStep(plan::kMotionStep);
}

QValidator::State MotionBox::validate(QString& text, int& position) const {
  if (text.isEmpty() || text == specialValueText()) return QValidator::Acceptable;
  const QValidator::State state = WholeNumberBox::validate(text, position);
  if (state != QValidator::Acceptable) return state;
  return valueFromText(text) % plan::kMotionStep == 0 ? state : QValidator::Intermediate;
}

void MotionBox::fixup(QString& text) const {
  WholeNumberBox::fixup(text);
  QToolTip::showText(mapToGlobal(QPoint(0, height())), refusal_, const_cast<MotionBox*>(this));
}

int MotionBox::valueFromText(const QString& text) const {
  if (text.isEmpty() || text == specialValueText()) return minimum();
  return WholeNumberBox::valueFromText(text);
}

DecimalNumberBox::DecimalNumberBox(const WindowNumbers& numbers, QWidget* parent)
    : QDoubleSpinBox(parent), numbers_(numbers) {
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] { before_ = value(); });
}

void DecimalNumberBox::ShowAgain() { ShowTextAgain(*this); }

QValidator::State DecimalNumberBox::validate(QString& text, int& /*position*/) const {
  const QValidator::State state = numbers_.Check(text, decimals(), maximum());
  return WithinRange(state, numbers_.Read(text, decimals()).value_or(0), minimum());
}

void DecimalNumberBox::fixup(QString& text) const { text = textFromValue(before_); }

double DecimalNumberBox::valueFromText(const QString& text) const {
  return numbers_.Read(text, decimals()).value_or(before_);
}

QString DecimalNumberBox::textFromValue(double value) const {
  return numbers_.Show(value, decimals());
}

void DecimalNumberBox::focusInEvent(QFocusEvent* event) {
  before_ = value();
  QDoubleSpinBox::focusInEvent(event);
}

WholeNumberValidator::WholeNumberValidator(const WindowNumbers& numbers, double most,
                                           QObject* parent)
    : QValidator(parent), numbers_(numbers), most_(most) {}

QValidator::State WholeNumberValidator::validate(QString& text, int& /*position*/) const {
  return text.isEmpty() ? Acceptable : numbers_.Check(text, 0, most_);
}

void WholeNumberValidator::fixup(QString& text) const { text = before_; }

WholeNumberField::WholeNumberField(const WindowNumbers& numbers, double most, QWidget* parent)
    : QLineEdit(parent), validator_(new WholeNumberValidator(numbers, most, this)) {
  setValidator(validator_);
}

void WholeNumberField::focusInEvent(QFocusEvent* event) {
  validator_->SetBefore(text());
  QLineEdit::focusInEvent(event);
}

}  // namespace plan_window
