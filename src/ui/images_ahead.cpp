#include "ui/images_ahead.h"

#include <QImageReader>
#include <future>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace ui {

struct ImagesAhead::Decodings {
  struct Image {
    QString path;
    std::future<QImage> image;
  };
  std::vector<Image> images;
  std::thread thread;
};

namespace {

// The one that lives; only the GUI thread reads or sets it.
ImagesAhead::Decodings* g_imagesAhead = nullptr;

}  // namespace

ImagesAhead::ImagesAhead(const QStringList& paths) : decodings_(std::make_unique<Decodings>()) {
  std::vector<std::packaged_task<QImage()>> tasks;
  for (const QString& path : paths) {
    tasks.emplace_back([path] { return DecodePng(path); });
    decodings_->images.push_back({path, tasks.back().get_future()});
  }
  try {
    decodings_->thread = std::thread([tasks = std::move(tasks)]() mutable {
      for (auto& task : tasks) task();
    });
  } catch (const std::system_error&) {
    // No thread to be had: every image decodes when it is asked for.
    decodings_->images.clear();
  }
  g_imagesAhead = decodings_.get();
}

ImagesAhead::~ImagesAhead() {
  g_imagesAhead = nullptr;
  if (decodings_->thread.joinable()) decodings_->thread.join();
}

// Every image of the resources is a PNG. Saying so, and not letting the
// reader guess, spares loading each image-format plugin (and libjpeg) at
// start-up only to ask it whether it reads PNG.
QImage DecodePng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

std::optional<QImage> TakeImageAhead(const QString& path) {
  if (!g_imagesAhead) return std::nullopt;
  for (auto& [aheadPath, image] : g_imagesAhead->images)
    if (aheadPath == path && image.valid()) return image.get();
  return std::nullopt;
}

}  // namespace ui
