#pragma once
// The game's sound player from start-up on: it loads the sound module (the wave-sound player
// with Qt Multimedia) only when the first frame is drawn, or when a sound is played before that.
// Without the module the game plays on, silent.

#include <QDir>
#include <QString>
#include <memory>

#include "ui/game_sounds.h"

namespace ui {

class LateSoundPlayer final : public form::SoundPlayer {
 public:
  // The module "peblet_sound" and the folder "sounds", both beside the game's executable.
  LateSoundPlayer();
  LateSoundPlayer(QString module, QDir folder);

  // Loads the module, then the sounds one at a time while the game idles.
  void loadWhileIdle();
  // Loads the module first if need be; never waits for the sound.
  void play(std::string_view name, unsigned flags) override;
  // Whether the module is loaded and the player made.
  bool loaded() const { return sounds_ != nullptr; }

 private:
  GameSounds* sounds();

  QString module_;
  QDir folder_;
  bool tried_ = false;
  std::unique_ptr<GameSounds> sounds_;
};

}  // namespace ui
