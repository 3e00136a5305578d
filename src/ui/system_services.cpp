#include "ui/system_services.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>

namespace ui {

namespace {
// The text of the current second, made again only when the second has changed.
template <typename Make>
const std::string& ofThisSecond(std::int64_t& second, std::string& text, Make make) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (now / 1000 != second) {
    second = now / 1000;
    text = make(QDateTime::fromMSecsSinceEpoch(now)).toStdString();
  }
  return text;
}

// The C locale writes its short date with the month's name ("14 Dec 2026"), which breaks at its
// blanks on the tombstone's narrow date labels; there the usual numeric date stands instead.
QLocale dateLocale() {
  const QLocale system = QLocale::system();
  return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}
}  // namespace

void SystemBeeper::beep() { QApplication::beep(); }

std::string LocaleCalendar::timeOfDay() {
  return ofThisSecond(time_.second, time_.text, [](const QDateTime& now) {
    const QLocale locale = QLocale::system();
    // The short format keeps the locale's order and AM/PM, but some locales leave the seconds
    // out; the long one would add the time zone's name.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(u's')) format.replace("mm", "mm:ss");
    return locale.toString(now.time(), format);
  });
}

std::string LocaleCalendar::shortDate() {
  return ofThisSecond(date_.second, date_.text, [](const QDateTime& now) {
    return dateLocale().toString(now.date(), QLocale::ShortFormat);
  });
}

}  // namespace ui
