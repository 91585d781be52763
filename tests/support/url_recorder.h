// Takes every web address the program opens, in place of the desktop's
// opener, while the object lives: no test ever starts a browser.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject {
  Q_OBJECT

public:
  UrlRecorder() {
    for (const char* scheme : kSchemes)
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
  ~UrlRecorder() override {
    for (const char* scheme : kSchemes)
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  UrlRecorder(const UrlRecorder&) = delete;
  UrlRecorder& operator=(const UrlRecorder&) = delete;

  // The addresses opened so far, in order.
  QStringList opened;

public Q_SLOTS:
  void Open(const QUrl& url) { opened << url.toString(); }

private:
  static constexpr const char* kSchemes[] = {"http", "https"};
};
