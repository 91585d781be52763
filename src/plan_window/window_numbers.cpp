#include "plan_window/window_numbers.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace plan_window {
namespace {

constexpr QChar kPoint = QLatin1Char('.');
constexpr QChar kComma = QLatin1Char(',');

// Digits, then optionally the file's "." and digits: nothing else.
bool IsFileNumber(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return digits(whole) && (point == std::string_view::npos || digits(fraction));
}

}  // namespace

WindowNumbers WindowNumbers::OfLanguage(const char* code) {
  const QLocale language(QString::fromLatin1(code).toLower());
  return WindowNumbers(language.decimalPoint() == QString(kComma) ? kComma : kPoint);
}

QString WindowNumbers::Show(double value, int decimals) const {
  std::array<char, 64> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::fixed, decimals);
  return ShowFileNumber(std::string(text.data(), end.ptr));
}

QString WindowNumbers::ShowShortest(double value) const {
  std::array<char, 400> text{};
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return ShowFileNumber(std::string(text.data(), end.ptr));
}

QString WindowNumbers::ShowFileNumber(const std::string& text) const {
  QString shown = QString::fromStdString(text);
  if (IsFileNumber(text)) shown.replace(kPoint, mark_);
  return shown;
}

QString WindowNumbers::ShowAnswer(double value, int decimals) const {
  QString shown = Show(value, decimals);
  const QChar separator = mark_ == kPoint ? kComma : kPoint;
  qsizetype whole = shown.indexOf(mark_);
  if (whole < 0) whole = shown.size();
  const qsizetype first = shown.startsWith(QLatin1Char('-')) ? 1 : 0;
  for (qsizetype at = whole - 3; at > first; at -= 3) shown.insert(at, separator);
  return shown;
}

QValidator::State WindowNumbers::Check(const QString& text, int decimals, double most) const {
  const QChar other = mark_ == kPoint ? kComma : kPoint;
  qsizetype marks = 0;
  qsizetype fraction = 0;
  for (const QChar c : text) {
    if (c == other || (c == mark_ && (decimals == 0 || ++marks > 1)))
      return QValidator::Intermediate;
    if (c == mark_) continue;
    if (!c.isDigit() || c.unicode() > 0x7F) return QValidator::Invalid;
    if (marks > 0 && ++fraction > decimals) return QValidator::Invalid;
  }
  const std::optional<double> value = Read(text, decimals);
  if (!value) return QValidator::Intermediate;
  return *value > most ? QValidator::Invalid : QValidator::Acceptable;
}

std::optional<double> WindowNumbers::Read(const QString& text, int decimals) const {
  std::string digits = text.toStdString();
  const std::size_t mark = digits.find(static_cast<char>(mark_.unicode()));
  if (mark != std::string::npos) {
    if (decimals == 0 || mark == 0 || mark + 1 == digits.size()) return std::nullopt;
    digits[mark] = '.';
  }
  if (!IsFileNumber(digits)) return std::nullopt;
  double value = 0;
  const auto end = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (end.ec != std::errc() || end.ptr != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace plan_window
