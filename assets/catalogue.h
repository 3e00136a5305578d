// The catalogue of the game's pictures, window icon and sounds: the one place where the
// window and the tests look up which drawing belongs to which image control, how many
// pixels it has, and which file answers a sound name. Plain C++, no Qt.
#pragma once

#include <span>
#include <string_view>

namespace assets {

// One picture of one image control. Its drawing is `source`, an SVG resource rendered at
// exactly widthPx x heightPx; the frames of the three droppings share their two drawings.
struct Picture {
    std::string_view control;  // the image control's name, e.g. "imgstage2"
    std::string_view role;     // what the picture shows, in a few words
    int widthPx;
    int heightPx;
    std::string_view source;   // e.g. ":/pictures/dropping_b.svg"
};

// One sound, found by the name that the game plays it by.
struct Sound {
    std::string_view name;  // exactly as the game plays it, e.g. "c:\\eat"
    std::string_view file;  // the wave file in the game's sound folder, e.g. "eat.wav"
    std::string_view role;
};

// All 46 pictures, one to each image control, in the order of the controls' places.
std::span<const Picture> pictures();
// The picture of an image control, or nullptr when no image control has that name.
const Picture* pictureFor(std::string_view control);

// The seven sounds that the game plays by name.
std::span<const Sound> sounds();
// Played where a name finds no file; its file is "default.wav".
const Sound& defaultSound();
// The sound of a name, or nullptr when no sound has that name (names compare exactly).
const Sound* soundFor(std::string_view name);

// The window icon, one drawing for each size.
struct IconImage {
    int sizePx;
    std::string_view source;
};
// The 32 x 32 and the 16 x 16 image. (The icon itself, as a QIcon, is assets::windowIcon()
// in assets/pictures.h.)
std::span<const IconImage> windowIconImages();

}  // namespace assets
