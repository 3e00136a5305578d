// The catalogue: every image control's picture with its pixel size and drawing, every sound
// with its file. Pictures are listed in the order of their controls' places in the window.
#include "assets/catalogue.h"

#include <algorithm>
#include <array>

namespace assets {
namespace {

constexpr std::array<Picture, 46> kPictures{{
    // The stage.
    {"imgGrass", "grass strip: green blades above a dark red band of earth", 615, 31, ":/pictures/grass.svg"},
    {"imgTomb", "gravestone with its rest-in-peace inscription", 245, 206, ":/pictures/tombstone.svg"},
    {"imgSleep2", "sleeping pet snoring, mouth wide open", 102, 104, ":/pictures/sleep_snoring.svg"},
    {"imgSleep1", "sleeping pet, mouth closed", 79, 75, ":/pictures/sleep_quiet.svg"},
    {"imgMoon", "blue crescent moon on black", 96, 94, ":/pictures/moon.svg"},
    {"imgSun", "yellow sun with wavy rays", 283, 237, ":/pictures/sun.svg"},
    {"imgFlush2", "toilet flushing the droppings, second swirl", 180, 247, ":/pictures/flush_b.svg"},
    {"imgFlush", "toilet flushing the droppings, first swirl", 188, 250, ":/pictures/flush_a.svg"},
    {"imgCard3", "green card", 137, 166, ":/pictures/card_green.svg"},
    {"imgCard2", "red card", 153, 165, ":/pictures/card_red.svg"},
    {"imgCard1", "blue card", 141, 154, ":/pictures/card_blue.svg"},
    {"imgShip3", "saucer taking off on two flames", 166, 148, ":/pictures/ship_flaming.svg"},
    {"imgPoop3B", "dropping 3, stink lines in their second position", 54, 133, ":/pictures/dropping_b.svg"},
    {"imgPoop2B", "dropping 2, stink lines in their second position", 54, 133, ":/pictures/dropping_b.svg"},
    {"imgPoop1B", "dropping 1, stink lines in their second position", 54, 133, ":/pictures/dropping_b.svg"},
    {"imgPoop3", "dropping 3, stink lines in their first position", 57, 132, ":/pictures/dropping_a.svg"},
    {"imgPoop2", "dropping 2, stink lines in their first position", 57, 132, ":/pictures/dropping_a.svg"},
    {"imgPoop1", "dropping 1, stink lines in their first position", 57, 132, ":/pictures/dropping_a.svg"},
    {"imgLater", "story card: later that day the alien decides to leave", 568, 307, ":/pictures/story_card.svg"},
    {"imgName", "title banner with the game's name", 383, 88, ":/pictures/title.svg"},
    {"imgAlien2", "alien facing left", 90, 68, ":/pictures/alien_left.svg"},
    {"imgShip2", "landed saucer with an orange creature in its dome", 171, 138, ":/pictures/ship_crewed.svg"},
    {"imgAlien", "alien facing right", 87, 70, ":/pictures/alien_right.svg"},
    {"imgShip", "landed saucer on two legs", 172, 140, ":/pictures/ship_landed.svg"},
    {"imgCandy", "pet licking a big red lollipop", 248, 293, ":/pictures/candy.svg"},
    {"imgSpoon3", "pet with its mouth wide open for the medicine", 209, 200, ":/pictures/medicine_open_mouth.svg"},
    {"imgSpoon2", "pet with the spoon of medicine in its mouth", 327, 191, ":/pictures/medicine_spoon_in_mouth.svg"},
    {"imgStage2C", "pet facing left, eating with its mouth wide open", 83, 88, ":/pictures/pet_eating.svg"},
    {"imgSpoon", "grey spoon of green medicine", 226, 87, ":/pictures/spoon.svg"},
    {"imgBottle", "green medicine bottle with a skull label", 103, 150, ":/pictures/bottle.svg"},
    {"imgSkull", "illness sign: red skull over crossed bones", 66, 64, ":/pictures/skull.svg"},
    {"imgFood4", "empty plate", 73, 11, ":/pictures/plate_empty.svg"},
    {"imgFood3", "plate with two food balls", 75, 26, ":/pictures/plate_two.svg"},
    {"imgFood2", "plate with four food balls", 71, 43, ":/pictures/plate_four.svg"},
    {"imgFood", "plate with a pyramid of six food balls", 73, 58, ":/pictures/plate_six.svg"},
    {"imgStage2B", "pet facing left", 74, 64, ":/pictures/pet_left.svg"},
    {"imgStage1E", "hatchling in the lower half of the shell", 103, 89, ":/pictures/hatchling.svg"},
    {"imgStage1D", "cracked egg standing upright", 86, 105, ":/pictures/egg_cracked_upright.svg"},
    {"imgStage1C", "egg standing upright", 83, 106, ":/pictures/egg_upright.svg"},
    {"imgStage1B", "egg lying, cracked", 105, 107, ":/pictures/egg_cracked.svg"},
    {"imgStage1", "spotted egg lying wide", 107, 104, ":/pictures/egg.svg"},
    {"imgstage2", "pet facing right", 72, 64, ":/pictures/pet_right.svg"},
    // The window's panel below the stage: the two gauges.
    {"imgHappybar", "happiness marker: three overlapping squares", 36, 37, ":/pictures/happy_marker.svg"},
    {"imgHungrybar", "hunger marker: three balls in a row", 71, 24, ":/pictures/hunger_marker.svg"},
    {"imgHappy", "happiness scale, HAPPY above and UNHAPPY below", 52, 126, ":/pictures/happy_scale.svg"},
    {"imgHungry", "hunger scale, FULL above and HUNGRY below", 44, 125, ":/pictures/hunger_scale.svg"},
}};

constexpr std::array<Sound, 7> kSounds{{
    {"c:\\eat", "eat.wav", "chewing, when the food reaches the pet"},
    {"c:\\lick", "lick.wav", "a lick of the lollipop"},
    {"c:\\sick", "sick.wav", "a sick groan, when too many candies make the pet ill"},
    {"c:\\devilmed", "devilmed.wav", "a spooky jingle while the medicine is given"},
    {"c:\\foodsound", "foodsound.wav", "hungry alert"},
    {"c:\\sleepsound2", "sleepsound2.wav", "a snore while the pet sleeps"},
    {"c:\\back", "back.wav", "the opening's tune, as the alien sets out"},
}};

constexpr Sound kDefaultSound{"", "default.wav", "a short chime, for a name that finds no sound"};

constexpr std::array<IconImage, 2> kWindowIcon{{
    {32, ":/pictures/icon_32.svg"},
    {16, ":/pictures/icon_16.svg"},
}};

}  // namespace

// Returns a view of the static array, so the span stays valid for the whole run and nothing is
// copied.
std::span<const Picture> pictures() { return kPictures; }

// Searches the 46 entries in order and compares names exactly, case included. So "imgStage2" finds
// nothing, because the table holds "imgstage2". The pointer it returns points into static storage
// and never dangles.
const Picture* pictureFor(std::string_view control) {
    const auto it = std::find_if(kPictures.begin(), kPictures.end(),
                                 [control](const Picture& p) { return p.control == control; });
    // A name that no entry carries falls off the end of the search and yields nullptr, not a
    // placeholder picture.
    return it == kPictures.end() ? nullptr : &*it;
}

// The span views the seven static entries, in table order.
std::span<const Sound> sounds() { return kSounds; }

// Callers get the fallback only from here, because it sits outside kSounds and soundFor's search
// never reaches it.
const Sound& defaultSound() { return kDefaultSound; }

// Uses the same linear, exact, first-match search as pictureFor. The stored names hold a real
// backslash: the source text "c:\\eat" is the six characters c, colon, backslash, e, a, t.
const Sound* soundFor(std::string_view name) {
    const auto it = std::find_if(kSounds.begin(), kSounds.end(),
                                 [name](const Sound& s) { return s.name == name; });
    // A name that no entry carries yields nullptr, and the caller must then choose the default
    // sound itself.
    return it == kSounds.end() ? nullptr : &*it;
}

// Entries run 32 first, then 16. Each sizePx serves as both width and height, so every icon image
// is square.
std::span<const IconImage> windowIconImages() { return kWindowIcon; }

}  // namespace assets
