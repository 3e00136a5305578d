/*
 * Checks the asset catalogue against a table of the window's image controls: each control is
 * listed exactly once, at its table size, and names must match exactly. Each picture then renders
 * opaque, at its exact size and in more than one flat colour. Other checks look at the black or
 * white backgrounds, the cards' thin frames and the grass strip's bands. The window icon must come
 * in 16 and 32 pixels, with a cyan title bar on white.
 */
#include "assets/catalogue.h"
#include "assets/pictures.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

// Passes the length explicitly, since a string_view need not end in a null.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The 46 image controls of the window and the stage, with the pixel sizes of their pictures
// as the control tables give them.
struct ImageControl {
    const char* name;
    int widthPx;
    int heightPx;
};
// Serves both as the expected sizes and as the set of names the catalogue may list.
constexpr ImageControl kImageControls[] = {
    {"imgHappybar", 36, 37},  {"imgHungrybar", 71, 24}, {"imgHappy", 52, 126},   {"imgHungry", 44, 125},
    {"imgGrass", 615, 31},    {"imgTomb", 245, 206},    {"imgSleep2", 102, 104}, {"imgSleep1", 79, 75},
    {"imgMoon", 96, 94},      {"imgSun", 283, 237},     {"imgFlush2", 180, 247}, {"imgFlush", 188, 250},
    {"imgCard3", 137, 166},   {"imgCard2", 153, 165},   {"imgCard1", 141, 154},  {"imgShip3", 166, 148},
    {"imgPoop3B", 54, 133},   {"imgPoop2B", 54, 133},   {"imgPoop1B", 54, 133},  {"imgPoop3", 57, 132},
    {"imgPoop2", 57, 132},    {"imgPoop1", 57, 132},    {"imgLater", 568, 307},  {"imgName", 383, 88},
    {"imgAlien2", 90, 68},    {"imgShip2", 171, 138},   {"imgAlien", 87, 70},    {"imgShip", 172, 140},
    {"imgCandy", 248, 293},   {"imgSpoon3", 209, 200},  {"imgSpoon2", 327, 191}, {"imgStage2C", 83, 88},
    {"imgSpoon", 226, 87},    {"imgBottle", 103, 150},  {"imgSkull", 66, 64},    {"imgFood4", 73, 11},
    {"imgFood3", 75, 26},     {"imgFood2", 71, 43},     {"imgFood", 73, 58},     {"imgStage2B", 74, 64},
    {"imgStage1E", 103, 89},  {"imgStage1D", 86, 105},  {"imgStage1C", 83, 106}, {"imgStage1B", 105, 107},
    {"imgStage1", 107, 104},  {"imgstage2", 72, 64},
};

// Compares red, green and blue, each within the tolerance, and ignores alpha: (20,10,0) is near
// black at the default 24 but not at 8.
bool near(QColor actual, QColor expected, int tolerance = 24) {
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

}  // namespace

TEST(Catalogue, EveryImageControlHasAPictureOfItsPixelSize) {
    for (const ImageControl& control : kImageControls) {
        SCOPED_TRACE(control.name);
        const assets::Picture* picture = assets::pictureFor(control.name);
        // An ASSERT ends the whole test, so the first control with no picture stops the loop
        // there.
        ASSERT_NE(picture, nullptr);
        // The listed name must equal the one asked for, so a lookup cannot answer with a
        // neighbouring entry.
        EXPECT_EQ(picture->control, control.name);
        EXPECT_EQ(picture->widthPx, control.widthPx);
        EXPECT_EQ(picture->heightPx, control.heightPx);
        EXPECT_FALSE(picture->role.empty());
    }
}

TEST(Catalogue, ListsEachImageControlOnceAndNothingElse) {
    std::set<std::string_view> table;
    for (const ImageControl& control : kImageControls) table.insert(control.name);
    std::set<std::string_view> listed;
    for (const assets::Picture& picture : assets::pictures()) {
        EXPECT_TRUE(listed.insert(picture.control).second) << "listed twice: " << picture.control;
        EXPECT_TRUE(table.count(picture.control)) << "not an image control: " << picture.control;
    }
    // The loop flags duplicates and unknown names, so matching sizes then mean that every table
    // name is listed.
    EXPECT_EQ(listed.size(), table.size());
}

TEST(Catalogue, NamesCompareExactly) {
    // The pet facing right is "imgstage2" with a small s; "imgStage2" is no control.
    EXPECT_EQ(assets::pictureFor("imgStage2"), nullptr);
    // Neither an empty name nor the common prefix of the poop controls finds anything: there is no
    // partial match.
    EXPECT_EQ(assets::pictureFor(""), nullptr);
    EXPECT_EQ(assets::pictureFor("imgPoop"), nullptr);
    EXPECT_TRUE(assets::renderPicture("imgStage2").isNull());
    EXPECT_TRUE(assets::renderPicture("Picture1").isNull());
}

TEST(Pictures, EveryPictureLoadsAtItsExactSizeWithNoTransparentPart) {
    for (const assets::Picture& picture : assets::pictures()) {
        SCOPED_TRACE(std::string(picture.control));
        // The drawing must parse on its own, apart from what renderPicture makes of it.
        QSvgRenderer drawing(qs(picture.source));
        ASSERT_TRUE(drawing.isValid()) << picture.source;

        const QImage image = assets::renderPicture(picture.control);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), picture.widthPx);
        EXPECT_EQ(image.height(), picture.heightPx);
        // RGB888 has no alpha channel, so the rendered image is opaque by its format alone; the
        // bare rendering below checks the drawing itself.
        EXPECT_EQ(image.format(), QImage::Format_RGB888);

        // The drawing paints every pixel itself, background included: rendered on nothing,
        // no pixel is left even partly transparent.
        QImage bare(picture.widthPx, picture.heightPx, QImage::Format_ARGB32);
        // Any pixel the drawing leaves untouched keeps alpha 0 and is counted below.
        bare.fill(Qt::transparent);
        QPainter painter(&bare);
        drawing.render(&painter, QRectF(0, 0, picture.widthPx, picture.heightPx));
        painter.end();
        int transparent = 0;
        for (int y = 0; y < bare.height(); ++y) {
            // Partial cover counts too, as an antialiased edge at alpha 200 would.
            for (int x = 0; x < bare.width(); ++x) transparent += qAlpha(bare.pixel(x, y)) != 255;
        }
        EXPECT_EQ(transparent, 0);

        // And it shows something: not one flat colour.
        QSet<QRgb> colours;
        // The count is checked only once per row, so a row may add more than three colours before
        // the loop stops.
        for (int y = 0; y < image.height() && colours.size() < 3; ++y) {
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        }
        EXPECT_GE(colours.size(), 3);
    }
}

TEST(Pictures, PicturesOnBlackOrOnWhiteHaveThatBackground) {
    const struct {
        const char* control;
        QColor background;
    } cases[] = {
        {"imgSleep1", Qt::black}, {"imgSleep2", Qt::black}, {"imgMoon", Qt::black},
        {"imgLater", Qt::black},  {"imgSun", Qt::white},    {"imgName", Qt::white},
        {"imgCard1", Qt::black},  {"imgCard2", Qt::black},  {"imgCard3", Qt::black},  // the black frames
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const QImage image = assets::renderPicture(c.control);
        ASSERT_FALSE(image.isNull());
        // The last column and row, so the corners are read inside the image.
        const int right = image.width() - 1, bottom = image.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_TRUE(near(image.pixelColor(corner), c.background))
                << "corner " << corner.x() << "," << corner.y() << " is " << image.pixelColor(corner).name().toStdString();
        }
    }
}

// A card's black frame is one or two pixels thick at the picture's size: "You Lose!" and the
// speech texts lying over a card's edge must stay readable.
TEST(Pictures, CardsHaveAThinBlackFrame) {
    const struct {
        const char* control;
        QColor colour;
    } cases[] = {{"imgCard1", Qt::blue}, {"imgCard2", Qt::red}, {"imgCard3", Qt::green}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const QImage image = assets::renderPicture(c.control);
        ASSERT_FALSE(image.isNull());
        const int right = image.width() - 1, bottom = image.height() - 1;
        // Inwards from each edge, clear of the initial: the frame's black, then the card's colour.
        const struct {
            QPoint from, step;
        } edges[] = {{{right / 4, 0}, {0, 1}}, {{right / 4, bottom}, {0, -1}},
                     {{0, bottom / 4}, {1, 0}}, {{right, bottom / 4}, {-1, 0}}};
        for (const auto& e : edges) {
            SCOPED_TRACE("from " + std::to_string(e.from.x()) + "," + std::to_string(e.from.y()));
            QPoint p = e.from;
            int black = 0;
            // The walk stops after at most nine black pixels, well inside even the narrowest card.
            // It leaves p on the first pixel that is not black, which must then be the card's
            // colour.
            for (; black <= 8 && near(image.pixelColor(p), Qt::black); ++black) p += e.step;
            EXPECT_GE(black, 1);
            EXPECT_LE(black, 2);
            EXPECT_TRUE(near(image.pixelColor(p), c.colour)) << image.pixelColor(p).name().toStdString();
        }
    }
}

// The grass strip's blades fill its top 14 pixel rows (210 twips) on white; the earth below
// is a dark red band of 17 rows, over which the stage cuts the strip off.
TEST(Pictures, GrassStripHasBladesOnWhiteAboveABandOfEarth) {
    const QImage grass = assets::renderPicture("imgGrass");
    // The band split depends on this height: rows 0 to 13 hold the blades and rows 14 to 30, the
    // other 17, hold the earth.
    ASSERT_EQ(grass.height(), 31);
    int green = 0, white = 0, notEarth = 0;
    for (int y = 0; y < grass.height(); ++y) {
        for (int x = 0; x < grass.width(); ++x) {
            const QColor c = grass.pixelColor(x, y);
            if (y < 14) {
                // A blade pixel has green above 150 and at least 60 above both red and blue.
                green += c.green() > 150 && c.green() > c.red() + 60 && c.green() > c.blue() + 60;
                white += near(c, Qt::white, 8);
            } else {
                // Earth has red between 70 and 200, at least 40 above green and blue; any other
                // pixel in these rows is counted.
                notEarth += !(c.red() >= 70 && c.red() <= 200 && c.red() > c.green() + 40 && c.red() > c.blue() + 40);
            }
        }
    }
    // The 615 by 14 area holds 8610 pixels: more than 2152 must be green, and more than 861 white
    // (8610 / 10).
    EXPECT_GT(green, 615 * 14 / 4) << "bright green blades";
    EXPECT_GT(white, 615 * 14 / 10) << "white between the blades";
    EXPECT_EQ(notEarth, 0) << "pixels of the lower 17 rows that are not dark red earth";
}

TEST(WindowIcon, HasA32AndA16ImageOfAWhiteWindowWithACyanTitleBar) {
    std::set<int> sizes;
    for (const assets::IconImage& image : assets::windowIconImages()) sizes.insert(image.sizePx);
    // The set collapses duplicates, so equality means only 16 and 32 are offered, each at least
    // once.
    EXPECT_EQ(sizes, (std::set<int>{16, 32}));

    const QIcon icon = assets::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {32, 16}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        // Converting fixes the format, so qAlpha and pixelColor read the same kind of pixel
        // whatever the pixmap gives.
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "clear outside the window";
        int cyan = 0, white = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Pixels blended with the clear outside are skipped, so they count as neither cyan
                // nor white.
                if (qAlpha(image.pixel(x, y)) < 255) continue;
                const QColor c = image.pixelColor(x, y);
                cyan += near(c, QColor(0, 255, 255), 40);
                white += near(c, Qt::white, 16);
            }
        }
        // At 32 pixels this asks for at least 16 cyan and 128 white pixels; at 16 pixels, 8 and
        // 32.
        EXPECT_GE(cyan, size / 2) << "the title bar";
        EXPECT_GE(white, size * size / 8) << "the window";
    }
}
