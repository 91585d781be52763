#include "plan_window/name_field.h"

#include <QRegularExpressionValidator>

#include "plan/plan_limits.h"

namespace plan_window {

NameField::NameField(QWidget* parent) : QLineEdit(parent) {
  // In UTF-16 units, so never more characters than the file takes.
  setMaxLength(static_cast<int>(plan::kMostNameCharacters));
  // C0, DEL and C1 controls would break a line of the report.
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[^\\x{0}-\\x{1f}\\x{7f}-\\x{9f}]+")), this));
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!hasAcceptableInput()) return;
    kept_ = text;
    Q_EMIT NameEdited(text.toStdString());
  });
}

void NameField::ShowName(const std::string& name) {
  kept_ = QString::fromStdString(name);
  setText(kept_);
}

void NameField::focusOutEvent(QFocusEvent* event) {
  if (!hasAcceptableInput()) setText(kept_);
  QLineEdit::focusOutEvent(event);
}

}  // namespace plan_window
