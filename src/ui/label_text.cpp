/*
 * Breaks a caption into lines by measuring each word, with the blanks before it, against the
 * label's width.
 */
#include "ui/label_text.h"

namespace ui {

QStringList breakAtBlanks(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  bool lineStarted = false;  // the first line keeps its leading blanks, later ones start at a word
  qsizetype i = 0;
  while (i < caption.size()) {
    qsizetype wordStart = i;
    while (wordStart < caption.size() && caption[wordStart] == u' ') ++wordStart;
    qsizetype wordEnd = wordStart;
    while (wordEnd < caption.size() && caption[wordEnd] != u' ') ++wordEnd;
    const QString blanks = caption.mid(i, wordStart - i);
    const QString word = caption.mid(wordStart, wordEnd - wordStart);
    const QString longer = line + blanks + word;
    // The first word always joins, however wide; a later overflowing word starts a new line, its
    // blanks dropped, as are trailing blanks that overflow.
    if (!lineStarted || metrics.horizontalAdvance(longer) <= width) {
      line = longer;
    } else if (!word.isEmpty()) {
      lines << line;
      line = word;
    }
    lineStarted = true;
    i = wordEnd;
  }
  // An empty caption gives no lines.
  if (lineStarted) lines << line;
  return lines;
}

}  // namespace ui
