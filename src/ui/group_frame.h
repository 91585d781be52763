// A group box drawn as Windows draws one: an etched frame whose top line
// runs through the middle of the caption. Qt's own group box puts the
// caption above the frame, which moves the frame away from the controls
// that the template lays out inside it.
#pragma once

#include <QWidget>

namespace ui {

class GroupFrame : public QWidget {
  Q_OBJECT

public:
  GroupFrame(const QString& title, QWidget* parent);

  QString title() const { return title_; }
  void setTitle(const QString& title);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString title_;
};

}  // namespace ui
