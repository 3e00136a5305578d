#include "ui/system_services.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>

#include "ui/look.h"
#include "ui/pixels.h"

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
}  // namespace

void SystemBeeper::beep() { QApplication::beep(); }

void LocaleCalendar::fitDatesTo(const form::Label& dateLabel) {
  dateFont_ = gameFont(dateLabel.fontSize);
  dateWidth_ = pixelRect(dateLabel).width();
  date_ = {};
  dateFormYear_ = 0;
}

std::string LocaleCalendar::timeOfDay() {
  return ofThisSecond(time_.second, time_.text, [this](const QDateTime& now) {
    // The short format keeps the locale's order and AM/PM, but some locales leave the seconds
    // out; the long one would add the time zone's name.
    QString format = locale_.timeFormat(QLocale::ShortFormat);
    if (!format.contains(u's')) format.replace("mm", "mm:ss");
    return locale_.toString(now.time(), format);
  });
}

std::string LocaleCalendar::shortDate() {
  return ofThisSecond(date_.second, date_.text, [this](const QDateTime& now) {
    const QDate today = now.date();
    if (today.year() != dateFormYear_) {
      dateForm_ = dateFormThatFits(locale_, today.year(), QFontMetrics(dateFont_), dateWidth_);
      dateFormYear_ = today.year();
    }
    return dateForm_.write(today);
  });
}

}  // namespace ui
