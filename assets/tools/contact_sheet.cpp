// Draws every picture of the catalogue, enlarged 4 times pixel for pixel, onto one sheet with
// its control's name and size, followed by the window icon, and saves the sheet as a PNG.
//
//   peblet_contact_sheet OUTPUT.png
#include "assets/catalogue.h"
#include "assets/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each picture is enlarged 4 times. The widest, imgGrass at 615 x 31, becomes 2460 x 124, and with
// a gap on each side it needs 24 + 2460 + 24 = 2508 pixels. That still fits the 2520-pixel sheet.
constexpr int kScale = 4;
constexpr int kSheetWidth = 2520;
constexpr int kGap = 24;
// Each cell has a band this tall for its label, above the picture. The label's baseline is set at
// the font's ascent, so the text starts at the band's top.
constexpr int kLabelHeight = 30;

struct Cell {
    QString label;
    QImage image;  // already enlarged
};

// FastTransformation keeps each source pixel as a hard-edged 4 x 4 block, with no smoothing
// between neighbours.
QImage enlarged(const QImage& image) {
    return image.scaled(image.width() * kScale, image.height() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    // QGuiApplication is built before the argument check. It takes argc by reference and removes
    // the Qt options it recognises, so an option such as -platform does not count as an extra
    // argument. It is also needed for rendering fonts and the icon.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }

    std::vector<Cell> cells;
    // The cells follow the catalogue's order. Each renderPicture call also fills that function's
    // cache.
    for (const assets::Picture& picture : assets::pictures()) {
        const QImage image = assets::renderPicture(picture.control);
        const QString label = QStringLiteral("%1  %2 x %3")
                                  .arg(QString::fromUtf8(picture.control.data(), static_cast<qsizetype>(picture.control.size())))
                                  .arg(picture.widthPx)
                                  .arg(picture.heightPx);
        cells.push_back({label, enlarged(image)});
    }
    const QIcon icon = assets::windowIcon();
    for (const assets::IconImage& image : assets::windowIconImages()) {
        // Reads the icon back at each catalogue size, so the sheet shows what QIcon hands out and
        // not the raw drawings.
        const QImage pixels = icon.pixmap(image.sizePx, image.sizePx).toImage();
        cells.push_back({QStringLiteral("window icon  %1 x %1").arg(image.sizePx), enlarged(pixels)});
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const QFontMetrics metrics(font);

    // Lay the cells out in rows, left to right.
    struct Placed {
        int x, y;
    };
    std::vector<Placed> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Cell& cell : cells) {
        // A cell is as wide as the wider of its enlarged picture and its label text.
        const int width = std::max(cell.image.width(), metrics.horizontalAdvance(cell.label));
        // The x > kGap guard keeps a row from being left empty. A cell wider than the sheet still
        // goes first in a fresh row rather than forcing a wrap before anything is placed.
        if (x > kGap && x + width + kGap > kSheetWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += width + kGap;
        // A row is as tall as its tallest picture plus the label band. The next row starts that
        // far down plus one gap.
        rowHeight = std::max(rowHeight, cell.image.height() + kLabelHeight);
    }
    // Adds the last row's height and a bottom margin to the last row's top.
    const int sheetHeight = y + rowHeight + kGap;

    // The grey background shows through the transparent parts of the icon images, while the opaque
    // pictures cover their whole cells.
    QImage sheet(kSheetWidth, sheetHeight, QImage::Format_RGB888);
    sheet.fill(QColor(0x8C, 0x8C, 0x8C));
    QPainter painter(&sheet);
    painter.setFont(font);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        painter.setPen(Qt::black);
        painter.drawText(places[i].x, places[i].y + metrics.ascent(), cell.label);
        painter.drawImage(places[i].x, places[i].y + kLabelHeight, cell.image);
    }
    painter.end();
    // QImage::save picks the file format from the extension of the given name.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
