// Images decoded ahead: at start-up the window's first images decode on a
// thread of their own while the GUI thread goes on setting up (Qt's first
// look at the system's fonts takes a third of the start).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace ui {

// Decodes the PNG images of these resource paths on a thread of its own,
// one after the other. As long as it lives, the LoadBitmap and LoadIcon
// that read one of them take it from here, once, waiting for it if need
// be; others decode as always. Ending waits for the thread. One at a time,
// made and used on the GUI thread.
class ImagesAhead {
public:
  explicit ImagesAhead(const QStringList& paths);
  ~ImagesAhead();
  ImagesAhead(const ImagesAhead&) = delete;
  ImagesAhead& operator=(const ImagesAhead&) = delete;

  struct Decodings;

private:
  std::unique_ptr<Decodings> decodings_;
};

// The image of a resource path, decoded as a PNG; a null image when the
// resources lack it.
QImage DecodePng(const QString& path);

// The image of path decoded ahead, taken once; nothing when no ImagesAhead
// lives or it was not asked for.
std::optional<QImage> TakeImageAhead(const QString& path);

}  // namespace ui
