#include "ui/controls.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpressionValidator>
#include <string>

#include "platform/decimal.h"
#include "ui/focus_rect.h"

namespace ui {
namespace {

// Some styles (Fusion among them) drop a list as a menu of all its items,
// however many there are; a Windows list drops a box of its own height
// whose items scroll.
class ScrollingListStyle : public QProxyStyle {
public:
  explicit ScrollingListStyle(QStyle* base) : QProxyStyle(base) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The application's style drops the lists, not a style of each list's own:
// Qt builds the dropped box of a list at once when the list's style
// changes, which cost every list its box at start-up. So the application's
// style is wrapped before the first list exists, and again whenever it has
// been replaced since.
QWidget* WithScrollingLists(QWidget* parent) {
  static QPointer<QStyle> installed;
  if (QApplication::style() != installed) {
    installed = new ScrollingListStyle(QApplication::style());
    QApplication::setStyle(installed);
  }
  return parent;
}

}  // namespace

FlagButton::FlagButton(QWidget* parent) : QPushButton(parent) { setFlat(true); }

void FlagButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (hasFocus()) DrawFocusRect(this);
}

DropDownList::DropDownList(QWidget* parent, int droppedHeight)
    : QComboBox(WithScrollingLists(parent)), droppedHeight_(droppedHeight) {
  setEditable(false);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index != choiceStartIndex_) Q_EMIT selectionChanged();
    NoteSelection();
  });
}

void DropDownList::showPopup() {
  NoteSelection();
  const int height = droppedHeight_ - this->height();
  // Qt places the box by the items it shows; it is then cut to the
  // template's height exactly.
  const int row = count() > 0 ? view()->sizeHintForRow(0) : 0;
  if (row > 0) setMaxVisibleItems(qMax(1, height / row));
  QComboBox::showPopup();
  QWidget* box = view()->window();
  if (box == this->window() || height <= 0) return;
  const QPoint field = mapToGlobal(QPoint(0, 0));
  const bool below = box->y() >= field.y();
  box->setGeometry(box->x(), below ? field.y() + this->height() : field.y() - height, box->width(),
                   height);
  view()->scrollTo(view()->currentIndex());
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
  NoteSelection();
  QComboBox::keyPressEvent(event);
}

void DropDownList::wheelEvent(QWheelEvent* event) {
  NoteSelection();
  QComboBox::wheelEvent(event);
}

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
  // What is typed: digits only, as a Windows number field takes them.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void NumberField::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) return PasteNumber(QGuiApplication::clipboard()->text());
  QLineEdit::keyPressEvent(event);
}

void NumberField::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection on X11.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    return PasteNumber(QGuiApplication::clipboard()->text(QClipboard::Selection));
  }
  QLineEdit::mouseReleaseEvent(event);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
  QPointer<QMenu> menu = createStandardContextMenu();
  // The menu's Paste goes the way of every other paste. Qt names its items
  // by their texts only, in the language of its translation.
  const QString pasteText = QLineEdit::tr("&Paste");
  for (QAction* item : menu->actions()) {
    if (item->text().section(QLatin1Char('\t'), 0, 0) != pasteText) continue;
    item->disconnect();
    connect(item, &QAction::triggered, this,
            [this] { PasteNumber(QGuiApplication::clipboard()->text()); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void NumberField::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return QLineEdit::dropEvent(event);
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  PasteNumber(event->mimeData()->text());
  event->acceptProposedAction();
}

void NumberField::PasteNumber(const QString& text) {
  const std::string bytes = text.toStdString();
  const QString digits = QString::fromStdString(std::string(platform::UnsignedDigits(bytes)));
  const int room = maxLength() - static_cast<int>(this->text().size() - selectedText().size());
  if (digits.isEmpty() || digits.size() > room) return QApplication::beep();
  insert(digits);
}

}  // namespace ui
