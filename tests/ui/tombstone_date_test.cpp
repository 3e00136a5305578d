// The tombstone's dates in many locales: each fits its narrow label on one line, in the
// locale's own short form where that fits, else as compact numbers in the locale's order.

#include <QTest>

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
// its look-alike or the default sans.
struct DateLabel {
  peblet_test::Game game;
  const QFontMetrics metrics{ui::gameFont(game->lblDate.fontSize)};
  const int width = ui::pixelRect(game->lblDate).width();

  // On one line within the label, ink included: nothing cut, nothing on a hidden second line.
  bool fits(const QString& text) const {
    return ui::breakAtBlanks(text, metrics, width) == QStringList({text}) &&
           metrics.horizontalAdvance(text) <= width && metrics.tightBoundingRect(text).right() < width;
  }
};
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
    const QString format = ui::dateFormatThatFits(l, date.year(), label.metrics, label.width);
    const QString text = l.toString(date, format);
    QVERIFY2(label.fits(text), qPrintable(text));
    // So does every other date of the year, in the same form.
    for (QDate d(date.year(), 1, 1); d.year() == date.year(); d = d.addDays(1))
      QVERIFY2(label.fits(l.toString(d, format)), qPrintable(l.toString(d, format)));

    const QString own = l.toString(date, QLocale::ShortFormat);
    if (format == l.dateFormat(QLocale::ShortFormat)) {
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

  // The calendar writes today's date in the form that fits the tombstone's labels.
  void calendarFitsTheDateLabels() {
    DateLabel label;
    for (const char* name : {"hu_HU", "en_US"}) {
      const QLocale locale(name);
      ui::LocaleCalendar calendar{locale};
      calendar.fitDatesTo(label.game->lblDate);
      const QDate today = QDate::currentDate();
      const QString date = QString::fromStdString(calendar.shortDate());
      QCOMPARE(date, locale.toString(today, ui::dateFormatThatFits(locale, today.year(), label.metrics, label.width)));
      QVERIFY(label.fits(date));
    }
  }
};

PEBLET_UI_TESTS(TombstoneDates);
#include "tombstone_date_test.moc"
