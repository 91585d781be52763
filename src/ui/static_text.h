// Static text controls (labels and the result field). Before each painting
// a static asks its dialog for its colours, as a Windows static does with
// WM_CTLCOLORSTATIC: the dialog may choose the font and the background.
#pragma once

#include <QFont>
#include <QLabel>
#include <functional>

namespace ui {

// The drawing context a static hands to its dialog with the colour request.
class CDC {
public:
  explicit CDC(QFont font) : font_(std::move(font)) {}

  void SelectObject(const QFont& font) { font_ = font; }
  void SetBkMode(bool transparent) { transparent_ = transparent; }

  const QFont& font() const { return font_; }
  bool transparent() const { return transparent_; }

private:
  QFont font_;
  bool transparent_ = false;
};

class StaticText : public QLabel {
public:
  // Answers a colour request with the background brush, or null for the
  // default look.
  using ColourRequest = std::function<const QBrush*(CDC&, QWidget*)>;

  StaticText(QWidget* parent, ColourRequest request);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  ColourRequest request_;
};

}  // namespace ui
