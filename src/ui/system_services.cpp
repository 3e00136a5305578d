#include "ui/system_services.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTime>

namespace ui {

void SystemBeeper::beep() { QApplication::beep(); }

std::string LocaleCalendar::timeOfDay() {
  const QLocale locale = QLocale::system();
  // The short format keeps the locale's order and AM/PM, but some locales leave the seconds out;
  // the long one would add the time zone's name.
  QString format = locale.timeFormat(QLocale::ShortFormat);
  if (!format.contains(u's')) format.replace("mm", "mm:ss");
  return locale.toString(QTime::currentTime(), format).toStdString();
}

std::string LocaleCalendar::shortDate() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

}  // namespace ui
