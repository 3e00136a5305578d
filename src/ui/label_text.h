#pragma once
// How a label lays out its caption: broken into lines at blanks to fit its width.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace ui {

// Each line takes as many words as fit `width`; a word wider than that stands alone on its
// line. The blanks where a line breaks are dropped, so "H a p p y " in a narrow label stands
// one letter to a line, and "Born     Died" as "Born" above "Died".
QStringList breakAtBlanks(const QString& caption, const QFontMetrics& metrics, int width);

}  // namespace ui
