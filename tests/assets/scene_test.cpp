// The pictures against the window's scene.
#include "assets/catalogue.h"
#include "assets/pictures.h"
#include "form/controls.h"
#include "tests/support/game.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

// Each image control finds its picture, and a control that shows its picture at its own size is
// exactly that many pixels at 15 twips a pixel.
TEST(Scene, EveryImageControlHasAPictureAndOwnSizeControlsMatchItsPixels) {
    peblet_test::Game game;
    ASSERT_FALSE(game->images.empty());
    std::set<std::string_view> controls;
    for (const form::Image* image : game->images) {
        SCOPED_TRACE(image->name);
        controls.insert(image->name);
        const assets::Picture* picture = assets::pictureFor(image->name);
        ASSERT_NE(picture, nullptr);
        if (!image->stretch) {
            EXPECT_EQ(image->width, picture->widthPx * form::kTwipsPerPixel);
            EXPECT_EQ(image->height, picture->heightPx * form::kTwipsPerPixel);
        }
    }
    for (const assets::Picture& picture : assets::pictures()) {
        EXPECT_TRUE(controls.count(picture.control)) << "no image control of the scene: " << picture.control;
    }
    EXPECT_EQ(controls.size(), assets::pictures().size());
}

// Once the cards are dealt, each value is written on a label of the card's own colour over the
// middle of the card; the card's black initial must lie wholly under that label, or bits of it
// would stick out round the value.
TEST(Scene, EachCardsInitialLiesUnderItsValueLabel) {
    peblet_test::Game game;
    const struct {
        const char* card;
        const char* value;
    } cases[] = {{"imgCard1", "lblCard1No"}, {"imgCard2", "lblCard2No"}, {"imgCard3", "lblCard3No"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        const form::Image* card = game->image(c.card);
        const form::Label* value = game->label(c.value);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(value, nullptr);
        const QImage picture = assets::renderPicture(c.card);
        ASSERT_FALSE(picture.isNull());
        const int frame = 10;  // the black frame round the card, in pixels, with some room
        int inked = 0, outside = 0;
        for (int y = frame; y < picture.height() - frame; ++y) {
            for (int x = frame; x < picture.width() - frame; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.red() > 80 || pixel.green() > 80 || pixel.blue() > 80) continue;
                ++inked;
                // Where the pixel's centre falls on the stage, in twips, with the card stretched.
                const double left = card->left + (x + 0.5) * card->width / picture.width();
                const double top = card->top + (y + 0.5) * card->height / picture.height();
                outside += left < value->left || left >= value->left + value->width || top < value->top ||
                           top >= value->top + value->height;
            }
        }
        EXPECT_GT(inked, 100) << "the initial is drawn";
        EXPECT_EQ(outside, 0);
    }
}
