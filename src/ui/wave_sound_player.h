#pragma once
// The wave-sound player: plays a sound of a fixed name such as "c:\eat" from the game's own
// sound folder, asynchronously; a new sound cuts short the one playing.

#include <QDir>
#include <QSoundEffect>
#include <map>
#include <memory>

#include "form/services.h"

namespace ui {

class WaveSoundPlayer final : public form::SoundPlayer {
 public:
  // Preloads one sound effect for each file of the folder.
  explicit WaveSoundPlayer(const QDir& folder);
  // The folder "sounds" beside the game's executable.
  static QDir gameSoundFolder();

  // Never waits for the sound: with no audio device an effect stays "playing" for ever.
  void play(std::string_view name, unsigned flags) override;

  // The file a name plays: "c:\eat" finds "eat" or "eat.wav" in the folder; a name that finds
  // no file plays "default.wav". Empty when not even that file is there.
  QString fileFor(std::string_view name) const;

 private:
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;  // by file name
  QSoundEffect* playing_ = nullptr;
};

}  // namespace ui
