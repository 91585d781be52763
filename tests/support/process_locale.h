// The process's locale, as Qt and the C library take it from LC_ALL at the
// start, set for as long as the object lives: the tests' main pins "C".
#pragma once

#include <QLocale>
#include <QString>
#include <clocale>
#include <string>

class ProcessLocale {
public:
  // name as LC_ALL gives it: "de_DE.UTF-8".
  explicit ProcessLocale(const char* name) : set_(std::setlocale(LC_ALL, name) != nullptr) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0)));
  }
  ~ProcessLocale() {
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
  }
  ProcessLocale(const ProcessLocale&) = delete;
  ProcessLocale& operator=(const ProcessLocale&) = delete;

  // False where the machine lacks the locale.
  bool set() const { return set_; }

private:
  bool set_;
};
