#include "ui/short_date.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

#include "ui/label_text.h"

namespace ui {

namespace {
struct Field {
  QChar letter;  // 'd', 'M' or 'y'
  qsizetype length;
};

// The day, month and year of a date format in their order, and what stands between the first
// two. Weekday names are passed over.
struct Order {
  QList<Field> fields;
  QString separator;

  bool has(QChar letter) const {
    return std::any_of(fields.begin(), fields.end(), [letter](const Field& f) { return f.letter == letter; });
  }
};

Order orderOf(const QString& format) {
  Order order;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    qsizetype end = i + 1;
    if (c == u'\'') {
      while (end < format.size() && format[end] != u'\'') ++end;
      ++end;
    } else if (c.isLetter()) {
      while (end < format.size() && format[end] == c) ++end;
    }
    const bool weekday = c == u'd' && end - i > 2;
    const bool field = (c == u'd' || c == u'M' || c == u'y') && !weekday;
    if (field) {
      if (!order.has(c)) order.fields.append({c, end - i});
    } else if (order.fields.size() == 1) {
      order.separator += format.mid(i, end - i);
    }
    i = end;
  }
  for (const QChar letter : {u'd', u'M', u'y'})
    if (!order.has(letter)) order.fields.append({letter, 1});
  // A mark such as "." or "/" (with the direction mark some scripts put before it); blanks
  // would break the line, and words or none at all give the usual slash.
  order.separator.removeIf([](QChar c) { return c.isSpace() || c == u'\''; });
  const bool mark = !order.separator.isEmpty() &&
                    std::none_of(order.separator.begin(), order.separator.end(), [](QChar c) { return c.isLetterOrNumber(); });
  if (!mark) order.separator = "/";
  return order;
}

// The date's numbers in the locale's order: padded as the locale pads (a month named in the
// format counts as unpadded), or not at all; the year always in two digits.
QString compactFormat(const Order& order, bool padded) {
  QStringList parts;
  for (const Field& f : order.fields) {
    const bool pad = padded && f.length == 2;
    parts << (f.letter == u'y' ? QString("yy") : QString(pad ? 2 : 1, f.letter));
  }
  return parts.join("'" + order.separator + "'");
}

// Every date of the year in this format stands on one line within the width, uncut.
bool fitsAllYear(const QLocale& locale, const QString& format, int year, const QFontMetrics& metrics, int width) {
  for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
    const QString text = locale.toString(date, format);
    if (metrics.horizontalAdvance(text) > width || breakAtBlanks(text, metrics, width).size() != 1) return false;
  }
  return true;
}
}  // namespace

QString dateFormatThatFits(const QLocale& locale, int year, const QFontMetrics& metrics, int width) {
  const QString own = locale.dateFormat(QLocale::ShortFormat);
  if (fitsAllYear(locale, own, year, metrics, width)) return own;
  const Order order = orderOf(own);
  const QString padded = compactFormat(order, true);
  if (fitsAllYear(locale, padded, year, metrics, width)) return padded;
  return compactFormat(order, false);
}

}  // namespace ui
