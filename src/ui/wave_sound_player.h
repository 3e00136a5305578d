#pragma once
// The wave-sound player: plays a sound of a fixed name such as "c:\eat" from the game's own
// sound folder, asynchronously; a new sound cuts short the one playing. It looks only for the
// game's own sounds, so whatever else lies in the folder costs nothing, and loads none of them
// before it is asked to: the first frame must not wait for them. It lives in the sound module.

#include <QDir>
#include <QSoundEffect>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

#include "ui/game_sounds.h"

namespace ui {

class WaveSoundPlayer final : public GameSounds {
 public:
  // Loads nothing yet.
  explicit WaveSoundPlayer(const QDir& folder);

  void loadWhileIdle() override;
  // Loads the next sound not loaded yet; false once every one is.
  bool loadNext();

  // Never waits for the sound: a sound not loaded yet is loaded now and plays as soon as it is
  // read; with no audio device an effect stays "playing" for ever.
  void play(std::string_view name, unsigned flags) override;

  // The file a name plays, loaded now if need be: "c:\eat" finds "eat" or else "eat.wav" in the
  // folder, whichever is the first that plays; a name the game does not play, or of which no
  // file plays (missing, too large, no wave, a directory), plays "default.wav". Empty when not
  // even that file can play.
  QString fileFor(std::string_view name);
  // The files loaded so far, in the order they were loaded.
  QStringList loadedFiles() const;

 private:
  struct Sound {
    QStringList files;  // where it may lie, the first that plays wins
    bool looked = false;
    QString file;       // empty while not found or not playable
    std::unique_ptr<QSoundEffect> effect;
  };

  Sound& load(Sound& sound);
  // The sound a name plays once loaded, or nullptr for silence.
  Sound* soundFor(std::string_view name);

  QDir folder_;
  std::vector<Sound> sounds_;  // the catalogue's, then the default sound
  QStringList loadedFiles_;
  QTimer loadWhileIdle_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace ui
