#include "assets/pictures.h"

#include "assets/catalogue.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

#include <map>
#include <string>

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

// Renders a drawing at exactly width x height pixels onto `background`.
QImage renderDrawing(std::string_view source, int width, int height, Qt::GlobalColor background) {
    registerDrawings();
    QSvgRenderer renderer(toQString(source));
    if (!renderer.isValid()) return {};
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return canvas;
}

}  // namespace

QImage renderPicture(std::string_view control) {
    const Picture* picture = pictureFor(control);
    if (picture == nullptr) return {};
    // Each picture is drawn once and then handed out again (a QImage shares its pixels).
    static std::map<std::string, QImage, std::less<>> drawn;
    if (const auto it = drawn.find(control); it != drawn.end()) return it->second;
    // The pictures paint their own background, so the white never shows through; the alpha
    // channel is dropped.
    QImage image = renderDrawing(picture->source, picture->widthPx, picture->heightPx, Qt::white);
    if (image.isNull()) return image;
    image = image.convertToFormat(QImage::Format_RGB888);
    drawn.emplace(std::string(control), image);
    return image;
}

QIcon windowIcon() {
    QIcon icon;
    for (const IconImage& image : assets::windowIconImages()) {
        // An icon is clear outside its window, as the title bar shows it on its own colour.
        icon.addPixmap(QPixmap::fromImage(renderDrawing(image.source, image.sizePx, image.sizePx, Qt::transparent)));
    }
    return icon;
}

}  // namespace assets
