#include "ui/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/table_text.h"

namespace ui {

bool ShellOpen(std::string_view address) {
  QString text = FromTableText(address);
  if (text.isEmpty()) return false;
  // The desktop's opener needs a full URL where the Windows shell takes a
  // bare host name.
  if (!text.contains(QLatin1String("://"))) text.prepend(QLatin1String("https://"));
  const QUrl url(text, QUrl::StrictMode);
  return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace ui
