// Lets gtest print Qt strings and sizes in its failure messages.
#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << " x " << size.height();
}
inline void PrintTo(const QSizeF& size, std::ostream* out) {
  *out << size.width() << " x " << size.height();
}
QT_END_NAMESPACE
