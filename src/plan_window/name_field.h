// A field for the name of a plan or a recorder: 1 to kMostNameCharacters
// characters without control characters, of direction neither, as the file
// takes them. While the field is empty the name stays as it was, and
// leaving the field empty shows that name again.
#pragma once

#include <QLineEdit>
#include <string>

namespace plan_window {

class NameField : public QLineEdit {
  Q_OBJECT

public:
  explicit NameField(QWidget* parent);

  // Shows the name, which becomes the one kept.
  void ShowName(const std::string& name);

Q_SIGNALS:
  // The user made the field a name that the file takes.
  void NameEdited(const std::string& name);

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  QString kept_;
};

}  // namespace plan_window
