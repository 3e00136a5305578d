// The pictures against the window's scene: each image control finds its picture, and a control
// that shows its picture at its own size is exactly that many pixels at 15 twips a pixel.
#include "assets/catalogue.h"
#include "form/controls.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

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
