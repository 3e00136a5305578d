#pragma once
// The seam between the game and its sound module: the wave-sound player and Qt Multimedia, with
// the two dozen libraries it brings, are loaded only once the first frame is drawn, so the
// game's executable links none of them (ui/late_sound_player.h loads the module).

#include <QString>

#include "form/services.h"

namespace ui {

class GameSounds : public form::SoundPlayer {
 public:
  // Loads the sounds one at a time whenever nothing else waits.
  virtual void loadWhileIdle() = 0;
};

}  // namespace ui

// The module's one entry: the player of the sounds in `folder`.
extern "C" ui::GameSounds* pebletMakeGameSounds(const QString& folder);
