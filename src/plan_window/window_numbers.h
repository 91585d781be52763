// Numbers as the site plan window reads and shows them: in the window's
// language, "." in English and "," in German and Spanish, whatever the
// locale the program runs in. What the user types, and the fields and
// cells show him to type over, has no thousands separators, as the plan
// file holds it but for the decimal mark; the answers the window works out
// are shown and printed with them, as people read a large number
// ("22,351.74" in English, "22.351,74" in German and Spanish). Every number
// field and cell of the window, and the answers it shows and prints, go
// through here.
//
// The other mark, "," in English or "." in German, is a thousands separator
// to some readers and a decimal mark to others: a text that holds it is
// never read, so that "1.5" can become neither 15 nor 1.5 when one of them
// was meant, and "4.096" neither 4.096 nor 4096. Nor is either mark read in
// a field of whole numbers.
#pragma once

#include <QString>
#include <QValidator>
#include <optional>
#include <string>

namespace plan_window {

class WindowNumbers {
public:
  // The numbers of the language of the code ("EN", "DE", ...); a language
  // that writes no "," before its fractions writes ".".
  static WindowNumbers OfLanguage(const char* code);

  QChar mark() const { return mark_; }

  // The value with that many digits after the mark; none for 0.
  QString Show(double value, int decimals) const;
  // The value in its shortest form that reads back the same: "4096", "2,5".
  QString ShowShortest(double value) const;
  // A number as the file and the command line write it ("1862.65") in the
  // window's form; any other text, such as "-" or "none", as it stands.
  QString ShowFileNumber(const std::string& text) const;
  // An answer with that many digits after the mark and the thousands
  // separated: "1,862.65", "1.862,65".
  QString ShowAnswer(double value, int decimals) const;

  // Whether text reads as a number of at most that many decimals, from 0
  // to most: Acceptable when it does; Intermediate while more keys could
  // make it one, and for a text that holds a separator this window does
  // not read, which is shown as it was typed but never taken; Invalid for
  // any other character, a decimal too many or a number beyond most.
  QValidator::State Check(const QString& text, int decimals, double most) const;
  // The number of an Acceptable text.
  std::optional<double> Read(const QString& text, int decimals) const;

private:
  explicit WindowNumbers(QChar mark) : mark_(mark) {}

  QChar mark_;
};

}  // namespace plan_window
