#include "tests/support/game.h"

namespace peblet_test {

Game::Game() : s(form::Services{sound, beeper, calendar, random}) {
  sound.clock = &s.clock;
  beeper.clock = &s.clock;
  s.load();
}

}  // namespace peblet_test
