#include "ui/bitmaps.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace ui {
namespace {

// Every image of the resources is a PNG. Saying so, and not letting the
// reader guess, spares loading each image-format plugin (and libjpeg) at
// start-up only to ask it whether it reads PNG.
QPixmap ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

// The resource file names each image after its identifier: ":/bitmap/130".
QPixmap LoadBitmap(int id) { return ReadPng(QStringLiteral(":/bitmap/%1").arg(id)); }

QIcon LoadIcon(int id) {
  QIcon icon;
  const QDir folder(QStringLiteral(":/icon/%1").arg(id));
  for (const QFileInfo& size : folder.entryInfoList(QDir::Files))
    icon.addPixmap(ReadPng(size.filePath()));
  return icon;
}

}  // namespace ui
