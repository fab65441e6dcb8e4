/*
 * Answers questions about regional formats from one QLocale: the override when set, otherwise the
 * system's, fetched anew on each call. Number signs come straight from it, while date and time
 * separators are cut out of its short patterns.
 */
#include "engine/device/Culture.h"

#include <QLocale>
#include <optional>

namespace engine {
namespace {

// Empty means that the device's own locale applies.
std::optional<QLocale>& LocaleOverride() {
  static std::optional<QLocale> locale;
  return locale;
}

QLocale CurrentLocale() { return LocaleOverride() ? *LocaleOverride() : QLocale::system(); }

// The first character between two pattern letters that is not a letter or a quote.
std::string SeparatorOf(const QString& pattern, const char* fallback) {
  // "dd.MM.yyyy" gives "." and "h:mm" gives ":". Marks before the first letter are passed over,
  // and a pattern without any mark between or after its letters gives the fallback.
  bool seenField = false;
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c.isLetter()) {
      seenField = true;
      continue;
    }
    if (!seenField || c == u'\'' || c.isSpace()) continue;
    QString sep(c);
    // Adjoining marks are kept together as one separator; a space ends it, so "d. M. yyyy" gives
    // "." alone.
    while (i + 1 < pattern.size() && !pattern[i + 1].isLetter() && !pattern[i + 1].isSpace() && pattern[i + 1] != u'\'')
      sep += pattern[++i];
    return sep.toStdString();
  }
  return fallback;
}

}  // namespace

std::string Culture::name() { return CurrentLocale().name().toStdString(); }

void Culture::SetForTests(const std::string& localeName) {
  if (localeName.empty())
    LocaleOverride().reset();
  else
    LocaleOverride() = QLocale(QString::fromStdString(localeName));
}

std::string Culture::decimalSeparator() { return CurrentLocale().decimalPoint().toStdString(); }
std::string Culture::groupSeparator() { return CurrentLocale().groupSeparator().toStdString(); }
std::string Culture::negativeSign() { return CurrentLocale().negativeSign().toStdString(); }

std::string Culture::dateSeparator() { return SeparatorOf(CurrentLocale().dateFormat(QLocale::ShortFormat), "/"); }
std::string Culture::timeSeparator() { return SeparatorOf(CurrentLocale().timeFormat(QLocale::ShortFormat), ":"); }

// Only Sunday needs converting, from 0 to 7; 1 (Monday) to 6 (Saturday) already agree with Qt.
std::string Culture::dayName(int dayOfWeek) {
  // Qt counts Monday as 1 and Sunday as 7.
  const int qtDay = dayOfWeek == 0 ? 7 : dayOfWeek;
  return CurrentLocale().dayName(qtDay, QLocale::LongFormat).toStdString();
}

std::string Culture::monthName(int month) {
  return CurrentLocale().standaloneMonthName(month, QLocale::LongFormat).toStdString();
}

}  // namespace engine
