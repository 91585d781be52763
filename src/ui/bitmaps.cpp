#include "ui/bitmaps.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

// The resource file names each image after its identifier: ":/bitmap/130".
QPixmap LoadBitmap(int id) { return QPixmap(QStringLiteral(":/bitmap/%1").arg(id)); }

QIcon LoadIcon(int id) {
  QIcon icon;
  const QDir folder(QStringLiteral(":/icon/%1").arg(id));
  for (const QFileInfo& size : folder.entryInfoList(QDir::Files))
    icon.addFile(size.filePath());
  return icon;
}

}  // namespace ui
