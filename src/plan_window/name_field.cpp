#include "plan_window/name_field.h"

#include <QRegularExpressionValidator>

#include "plan/plan_limits.h"

namespace plan_window {
namespace {

// One or more characters that are none of the C0, DEL and C1 controls,
// which would break a line of the report, nor a control of direction,
// which would show it in another order than it is written.
QString NameCharacters() {
  QString excluded = QStringLiteral("\\x{0}-\\x{1f}\\x{7f}-\\x{9f}");
  for (const plan::CharacterRange& range : plan::kDirectionControls)
    excluded += QStringLiteral("\\x{%1}-\\x{%2}")
                    .arg(static_cast<uint>(range.first), 0, 16)
                    .arg(static_cast<uint>(range.last), 0, 16);
  return QStringLiteral("[^") + excluded + QStringLiteral("]+");
}

}  // namespace

NameField::NameField(QWidget* parent) : QLineEdit(parent) {
  // In UTF-16 units, so never more characters than the file takes.
  setMaxLength(static_cast<int>(plan::kMostNameCharacters));
  setValidator(new QRegularExpressionValidator(QRegularExpression(NameCharacters()), this));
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
