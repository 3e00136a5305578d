#include "assets/pictures.h"

#include "assets/catalogue.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

// The drawings live in a static library; this pulls their resource data in and registers it
// once, whoever links the library.
static void registerDrawings() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(drawings);
        return true;
    }();
    (void)registered;
}

namespace assets {
namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Renders a drawing at exactly width x height pixels on white, then drops the alpha channel.
// The drawings paint their own background, so the white never shows through.
QImage renderDrawing(std::string_view source, int width, int height) {
    registerDrawings();
    QSvgRenderer renderer(toQString(source));
    if (!renderer.isValid()) return {};
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return canvas.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

QImage renderPicture(std::string_view control) {
    const Picture* picture = pictureFor(control);
    if (picture == nullptr) return {};
    return renderDrawing(picture->source, picture->widthPx, picture->heightPx);
}

QIcon windowIcon() {
    QIcon icon;
    for (const IconImage& image : assets::windowIconImages()) {
        icon.addPixmap(QPixmap::fromImage(renderDrawing(image.source, image.sizePx, image.sizePx)));
    }
    return icon;
}

}  // namespace assets
