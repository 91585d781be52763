// Static text controls (labels, the result field, a web link). Before each
// painting a static asks its dialog for its colours, as a Windows static
// does with WM_CTLCOLORSTATIC: the dialog may choose the font, the text
// colour and the background.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <functional>
#include <optional>

namespace ui {

// The drawing context a static hands to its dialog with the colour request.
class CDC {
public:
  explicit CDC(const QFont& font) : font_(font) {}

  void SelectObject(const QFont& font) { font_ = font; }
  void SetBkMode(bool transparent) { transparent_ = transparent; }
  void SetTextColor(const QColor& colour) { textColour_ = colour; }

  const QFont& font() const { return font_; }
  bool transparent() const { return transparent_; }
  // The text colour chosen, or none for the control's own.
  const std::optional<QColor>& textColour() const { return textColour_; }

private:
  QFont font_;
  bool transparent_ = false;
  std::optional<QColor> textColour_;
};

// The stock hollow brush: a background drawn with it stays as it was.
const QBrush* NullBrush();

class StaticText : public QLabel {
  Q_OBJECT

public:
  // Answers a colour request with the background brush, or null for the
  // default look; a brush without a pattern leaves the background as it is.
  using ColourRequest = std::function<const QBrush*(CDC&, QWidget*)>;
  // Receives the clicks of a static with the notify style.
  using ClickSink = std::function<void()>;

  StaticText(QWidget* parent, ColourRequest request, ClickSink clicked);

  // The notify style: without it the static lets the mouse through to its
  // dialog, with it the static takes mouse input itself and reports clicks.
  void SetNotify(bool notify);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void PaintAsChosen(const CDC& dc, const QBrush& background);
  QColor TextColour(const CDC& dc, const QBrush& background) const;

  ColourRequest request_;
  ClickSink clicked_;
  bool notify_ = false;
};

}  // namespace ui
