#include "ui/short_date.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>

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
// format counts as unpadded), or not at all; the year in four digits or two.
QString compactFormat(const Order& order, int yearDigits, bool padded) {
  QStringList parts;
  for (const Field& f : order.fields) {
    const bool pad = padded && f.length == 2;
    parts << (f.letter == u'y' ? QString(yearDigits, u'y') : QString(pad ? 2 : 1, f.letter));
  }
  return parts.join("'" + order.separator + "'");
}

// Whether the label's face, or a face that stands in for it, draws a character; the answers
// are kept, as a year's dates ask about the same few characters again and again.
class Drawn {
 public:
  explicit Drawn(const QFontMetrics& metrics) : metrics_(metrics) {}

  bool operator()(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
      if (QChar::category(c) == QChar::Other_Format) continue;  // direction marks draw nothing
      auto known = drawn_.find(c);
      if (known == drawn_.end()) known = drawn_.insert(c, metrics_.inFontUcs4(c));
      if (!*known) return false;
    }
    return true;
  }

 private:
  const QFontMetrics& metrics_;
  QHash<char32_t, bool> drawn_;
};

// Every date of the year in this form stands whole on one line within the width, its ink too:
// the ink of a last "7" reaches the pixel just past its advance, which the label would cut off.
bool fitsAllYear(const DateForm& form, int year, const QFontMetrics& metrics, int width, Drawn& drawn) {
  for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
    const QString text = form.write(date);
    if (metrics.horizontalAdvance(text) > width || !drawn(text) || breakAtBlanks(text, metrics, width).size() != 1 ||
        metrics.tightBoundingRect(text).right() >= width)
      return false;
  }
  return true;
}

// The width of the year's widest date in this form; none where a character is not drawn.
std::optional<int> widestOfYear(const DateForm& form, int year, const QFontMetrics& metrics, Drawn& drawn) {
  int widest = 0;
  for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
    const QString text = form.write(date);
    if (!drawn(text)) return std::nullopt;
    widest = std::max(widest, metrics.horizontalAdvance(text));
  }
  return widest;
}
}  // namespace

DateForm dateFormThatFits(const QLocale& locale, int year, const QFontMetrics& metrics, int width) {
  Drawn drawn(metrics);
  const DateForm own{locale, locale.dateFormat(QLocale::ShortFormat)};
  if (fitsAllYear(own, year, metrics, width, drawn)) return own;

  const Order order = orderOf(own.format);
  QList<DateForm> compact;
  QList<QLocale> digits{locale};
  if (locale.zeroDigit() != QLocale::c().zeroDigit()) digits << QLocale::c();
  for (const QLocale& d : digits)
    for (const int yearDigits : {4, 2})
      for (const bool padded : {true, false}) {
        const DateForm form{d, compactFormat(order, yearDigits, padded)};
        if (!compact.contains(form)) compact << form;
      }
  for (const DateForm& form : compact)
    if (fitsAllYear(form, year, metrics, width, drawn)) return form;

  // None fits: the narrowest of those drawn, whole though it overflows.
  DateForm narrowest = compact.last();
  int narrowestWidth = std::numeric_limits<int>::max();
  for (const DateForm& form : compact) {
    const std::optional<int> widest = widestOfYear(form, year, metrics, drawn);
    if (widest && *widest < narrowestWidth) narrowest = form, narrowestWidth = *widest;
  }
  return narrowest;
}

}  // namespace ui
