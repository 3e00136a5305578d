// The tombstone's dates in every locale: each fits its narrow label on one line, in the
// locale's own short form where that fits, else as compact numbers in the locale's order, in its
// digits where a face draws them and they fit, else in 0-9.

#include <QGlyphRun>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

#include "tests/support/game.h"
#include "tests/ui/ui_tests.h"
#include "ui/label_text.h"
#include "ui/look.h"
#include "ui/pixels.h"
#include "ui/short_date.h"
#include "ui/system_services.h"

namespace {
// The numbers of a date text, read in whatever digits it is written in.
QList<int> numbersIn(const QString& text) {
  QList<int> numbers;
  bool inNumber = false;
  for (const QChar c : text) {
    if (c.isDigit() && !inNumber) numbers << 0;
    if (c.isDigit()) numbers.last() = numbers.last() * 10 + c.digitValue();
    inNumber = c.isDigit();
  }
  return numbers;
}

// Measured with the face the labels are drawn with, whichever is installed: "Comic Sans MS",
// its look-alike or the default sans, and the faces that stand in for it.
struct DateLabel {
  peblet_test::Game game;
  const QFont font = ui::gameFont(game->lblDate.fontSize);
  const QFontMetrics metrics{font};
  const int width = ui::pixelRect(game->lblDate).width();

  // On one line within the label, ink included: nothing cut, nothing on a hidden second line.
  bool fits(const QString& text) const {
    return ui::breakAtBlanks(text, metrics, width) == QStringList({text}) &&
           metrics.horizontalAdvance(text) <= width && metrics.tightBoundingRect(text).right() < width;
  }

  // Laid out with no box in place of a character: no glyph is the face's "missing" glyph.
  // Each character is laid out once, as a year's dates repeat the same few.
  bool drawn(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
      auto known = drawnCharacters.find(c);
      if (known == drawnCharacters.end()) {
        QTextLayout layout(QString::fromUcs4(&c, 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        const bool box =
            std::any_of(runs.begin(), runs.end(), [](const QGlyphRun& r) { return r.glyphIndexes().contains(0); });
        known = drawnCharacters.insert(c, !box);
      }
      if (!*known) return false;
    }
    return true;
  }
  QHash<char32_t, bool> drawnCharacters;
};

// A date text cut into its numbers, read in whatever digits they are written in, and what
// stands between them.
struct DateText {
  struct Number {
    int value = 0;
    int digits = 0;
  };
  QList<Number> numbers;
  QList<QString> between{""};  // one more than the numbers
  QSet<char32_t> zeros;        // of the digits' families

  explicit DateText(const QString& text) {
    bool inNumber = false;
    for (const char32_t c : text.toUcs4()) {
      const int digit = QChar::digitValue(c);
      if (digit < 0) {
        if (inNumber) between << "";
        between.last() += QString::fromUcs4(&c, 1);
      } else {
        if (!inNumber) numbers << Number{};
        numbers.last() = {numbers.last().value * 10 + digit, numbers.last().digits + 1};
        zeros << c - char32_t(digit);
      }
      inNumber = digit >= 0;
    }
    if (inNumber) between << "";
  }

  // Whether the numbers are the date's day ('d'), month ('M') and year ('y', in four digits
  // or its last two) in this order.
  bool names(QDate date, const QString& order) const {
    if (numbers.size() != 3) return false;
    for (qsizetype i = 0; i < 3; ++i) {
      const Number n = numbers[i];
      const bool named = order[i] == u'd'   ? n.value == date.day() && n.digits <= 2
                         : order[i] == u'M' ? n.value == date.month() && n.digits <= 2
                                            : (n.digits == 4 && n.value == date.year()) ||
                                                  (n.digits == 2 && n.value == date.year() % 100);
      if (!named) return false;
    }
    return true;
  }

  // The same date written again: in the digits counted from `zero`, day and month unpadded,
  // the year (at `yearAt`) in four digits or two.
  QString rewritten(char32_t zero, qsizetype yearAt, int year, int yearDigits) const {
    QString text = between[0];
    for (qsizetype i = 0; i < numbers.size(); ++i) {
      const int value = i != yearAt ? numbers[i].value : yearDigits == 4 ? year : year % 100;
      for (const QChar c : QString::number(value).rightJustified(i == yearAt ? yearDigits : 1, u'0')) {
        const char32_t digit = zero + char32_t(c.digitValue());
        text += QString::fromUcs4(&digit, 1);
      }
      text += between[i + 1];
    }
    return text;
  }
};

// The orders of day, month and year that agree with those the locale's own short date shows
// (one that names the month in words shows the order of the other two).
QStringList ordersOf(const QLocale& locale) {
  QString own;
  for (const DateText::Number n : DateText(locale.toString(QDate(2033, 11, 22), QLocale::ShortFormat)).numbers)
    own += n.value == 22 ? "d" : n.value == 11 ? "M" : n.value % 100 == 33 ? "y" : "?";
  QStringList orders;
  for (const char* order : {"dMy", "dyM", "Mdy", "Myd", "ydM", "yMd"}) {
    qsizetype from = 0;
    bool agrees = true;
    for (const QChar field : own) {
      const qsizetype at = QString(order).indexOf(field, from);
      agrees = agrees && at >= 0;
      from = at + 1;
    }
    if (agrees) orders << order;
  }
  return orders;
}
}  // namespace

class TombstoneDates : public QObject {
  Q_OBJECT
 private slots:
  void fitTheLabelAndNameTheDay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("order");  // of day, month and year
    QTest::addColumn<bool>("ownForm");   // the locale's own short date fits and stands unchanged
    QTest::addColumn<QDate>("date");
    const struct {
      const char* locale;
      const char* order;
      bool ownForm;
    } locales[] = {{"C", "dmy", false},     {"en_US", "mdy", true},  {"en_GB", "dmy", false},
                   {"de_DE", "dmy", true},  {"fr_FR", "dmy", false}, {"ja_JP", "ymd", false},
                   {"zh_CN", "ymd", false}, {"ko_KR", "ymd", false}, {"lt_LT", "ymd", false},
                   {"hu_HU", "ymd", false}, {"ar_EG", "dmy", false}, {"he_IL", "dmy", false},
                   {"fa_IR", "ymd", false}};
    for (const auto& l : locales)
      for (const QDate date : {QDate(2026, 12, 14), QDate(2026, 1, 1)})
        QTest::addRow("%s %s", l.locale, qPrintable(date.toString(Qt::ISODate)))
            << l.locale << l.order << l.ownForm << date;
  }
  void fitTheLabelAndNameTheDay() {
    QFETCH(QString, locale);
    QFETCH(QString, order);
    QFETCH(bool, ownForm);
    QFETCH(QDate, date);
    DateLabel label;
    QCOMPARE(label.game->lblDate2.width, label.game->lblDate.width);
    const QLocale l(locale);
    const ui::DateForm form = ui::dateFormThatFits(l, date.year(), label.metrics, label.width);
    const QString text = form.write(date);
    QVERIFY2(label.fits(text), qPrintable(text));
    // So does every other date of the year, in the same form.
    for (QDate d(date.year(), 1, 1); d.year() == date.year(); d = d.addDays(1))
      QVERIFY2(label.fits(form.write(d)), qPrintable(form.write(d)));

    const QString own = l.toString(date, QLocale::ShortFormat);
    if (form == ui::DateForm{l, l.dateFormat(QLocale::ShortFormat)}) {
      QCOMPARE(text, own);
      return;
    }
    QVERIFY(!ownForm);
    // The own form was given up only for a date of the year that it does not fit.
    bool ownFitsAllYear = true;
    for (QDate d(date.year(), 1, 1); d.year() == date.year(); d = d.addDays(1))
      ownFitsAllYear = ownFitsAllYear && label.fits(l.toString(d, QLocale::ShortFormat));
    QVERIFY(!ownFitsAllYear);
    // Compact: the day, month and year in the locale's order and digits, the year in two.
    QList<int> expected;
    for (const QChar part : order)
      expected << (part == u'd' ? date.day() : part == u'm' ? date.month() : date.year() % 100);
    QCOMPARE(numbersIn(text), expected);
    for (const QChar c : text)
      if (c.isDigit()) QCOMPARE(QString(c), l.toString(c.digitValue()));
  }

  // The texts themselves: the locale's own short date where the whole year fits, else compact
  // numbers in its order, in its digits where they fit and are drawn, with four digits of the
  // year where they fit, padded as the locale pads where that fits; the narrowest where nothing
  // fits. Measured in the game's face, 73 pixels wide unless said otherwise.
  void writeTheseTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    const struct {
      const char* locale;
      QDate date;
      int width;
      const char* text;
    } cases[] = {
        {"en_US", {2026, 12, 14}, 73, "12/14/26"},  // the own form
        {"de_DE", {2026, 1, 5}, 73, "05.01.26"},
        {"C", {2026, 12, 14}, 73, "14/12/26"},  // "14 Dec 2026" breaks at its blanks
        // "2026.10.20" is a pixel too wide, so 2026 keeps two digits and 2027 four, unpadded as
        // "2027.08.05" is too wide; a wider label has room for the padding.
        {"hu_HU", {2026, 12, 14}, 73, "26.12.14"},
        {"hu_HU", {2027, 8, 5}, 73, "2027.8.5"},
        {"hu_HU", {2026, 8, 5}, 80, "2026.08.05"},
        {"en_GB", {2026, 1, 5}, 73, "05/01/26"},  // padded as the locale pads
        {"en_GB", {2026, 1, 5}, 66, "5/1/26"},    // "05/05/26" takes 68 pixels
        {"ja_JP", {2026, 12, 14}, 73, "26/12/14"},
        {"ar_EG", {2026, 12, 14}, 73, "\u0661\u0664\u200f/\u0661\u0662\u200f/\u0662\u0666"},
        {"fa_IR", {2026, 12, 14}, 73, "\u06f2\u06f6/\u06f1\u06f2/\u06f1\u06f4"},
        {"he_IL", {2026, 12, 14}, 73, "14.12.26"},
        {"hi_IN", {2026, 12, 14}, 73, "14/12/26"},
        // Bengali and Devanagari digits are wider than 0-9: "১০/১০/২৬" takes 88 pixels.
        {"bn_BD", {2026, 12, 14}, 73, "14/12/26"},
        {"bn_BD", {2026, 12, 14}, 88, "\u09e7\u09ea/\u09e7\u09e8/\u09e8\u09ec"},
        {"mr_IN", {2026, 12, 14}, 73, "14/12/26"},
        {"ne_NP", {2026, 12, 14}, 73, "26/12/14"},
        {"as_IN", {2026, 12, 14}, 73, "14-12-26"},
        // Nothing fits 30 pixels: the narrowest, whole.
        {"de_DE", {2026, 1, 5}, 30, "5.1.26"},
        {"bn_BD", {2026, 1, 5}, 30, "5/1/26"},
    };
    for (const auto& c : cases)
      QTest::addRow("%s %s %d", c.locale, qPrintable(c.date.toString(Qt::ISODate)), c.width)
          << c.locale << c.date << c.width << QString::fromUtf8(c.text);
  }
  void writeTheseTexts() {
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(int, width);
    QFETCH(QString, text);
    DateLabel label;
    const ui::DateForm form = ui::dateFormThatFits(QLocale(locale), date.year(), label.metrics, width);
    QCOMPARE(form.write(date), text);
  }

  // Every locale that Qt knows, every date of a year: whole on one line within the label, every
  // character drawn, naming the day, month and year in the locale's order; the locale's own
  // form, digits and four-digit year given up only where they do not fit for some date.
  void everyLocaleWritesEveryDateOfTheYearWhole() {
    DateLabel label;
    // Without a face for these digits their locales would take 0-9 and prove nothing.
    for (const char* digits : {"\u09e6\u09e7\u09e8", "\u0966\u0967\u0968"})
      QVERIFY2(label.drawn(QString::fromUtf8(digits)), "no Bengali or Devanagari face: run scripts/install-deps.sh");
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // 2027's dates are narrow enough for four digits of the year in some locales, 2026's not.
    for (const int year : {2026, 2027})
      for (const QLocale& locale : locales) {
        const ui::DateForm form = ui::dateFormThatFits(locale, year, label.metrics, label.width);
        QStringList orders = ordersOf(locale);
        bool ownFitsAllYear = true;
        QList<DateText> compact;
        for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
          const QString text = form.write(date);
          const QString where = locale.name() + " " + text;
          QVERIFY2(label.fits(text) && label.drawn(text), qPrintable(where));
          const QString own = locale.toString(date, QLocale::ShortFormat);
          ownFitsAllYear = ownFitsAllYear && label.fits(own) && label.drawn(own);
          if (text == own) continue;
          const DateText read(text);
          orders.removeIf([&](const QString& order) { return !read.names(date, order); });
          QVERIFY2(!orders.isEmpty(), qPrintable(where + " does not name the date in the locale's order"));
          compact << read;
        }
        if (compact.isEmpty()) continue;
        QVERIFY2(!ownFitsAllYear, qPrintable(locale.name()));

        // One family of digits and one length of the year all year; the locale's digits where
        // they fit, even unpadded; four digits of the year where they fit, in those digits.
        QCOMPARE(orders.size(), 1);
        const qsizetype yearAt = orders[0].indexOf(u'y');
        QSet<char32_t> zeros;
        QSet<int> yearDigits;
        for (const DateText& t : compact) zeros += t.zeros, yearDigits << t.numbers[yearAt].digits;
        const char32_t localeZero = locale.zeroDigit().toUcs4().value(0);
        QVERIFY2(zeros == QSet<char32_t>{localeZero} || zeros == QSet<char32_t>{U'0'}, qPrintable(locale.name()));
        QCOMPARE(yearDigits.size(), 1);
        const auto allFit = [&](char32_t zero, int digits) {
          return std::all_of(compact.begin(), compact.end(), [&](const DateText& t) {
            const QString text = t.rewritten(zero, yearAt, year, digits);
            return label.fits(text) && label.drawn(text);
          });
        };
        if (!zeros.contains(localeZero)) QVERIFY2(!allFit(localeZero, 2), qPrintable(locale.name()));
        if (yearDigits.contains(2)) QVERIFY2(!allFit(*zeros.begin(), 4), qPrintable(locale.name()));
      }
  }

  // The calendar writes today's date in the form that fits the tombstone's labels.
  void calendarFitsTheDateLabels() {
    DateLabel label;
    const QDate today = QDate::currentDate();
    // The own form fits, and Bengali digits never do: 0-9 in the locale's order.
    const struct {
      const char* locale;
      QString text;
    } cases[] = {{"en_US", QLocale("en_US").toString(today, "M/d/yy")},
                 {"bn_BD", QLocale::c().toString(today, "d/M/yy")}};
    for (const auto& c : cases) {
      ui::LocaleCalendar calendar{QLocale(c.locale)};
      calendar.fitDatesTo(label.game->lblDate);
      const QString date = QString::fromStdString(calendar.shortDate());
      QCOMPARE(date, c.text);
      QVERIFY(label.fits(date));
    }
  }
};

PEBLET_UI_TESTS(TombstoneDates);
#include "tombstone_date_test.moc"
