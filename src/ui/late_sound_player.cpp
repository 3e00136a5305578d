/*
 * Defers loading the sound module until a sound is first needed: each call goes through sounds(),
 * which tries the module at most once and forwards to the player it makes, or does nothing when
 * none was made.
 */
#include "ui/late_sound_player.h"

#include <QCoreApplication>
#include <QLibrary>

namespace ui {

LateSoundPlayer::LateSoundPlayer()
    : LateSoundPlayer(QCoreApplication::applicationDirPath() + "/peblet_sound",
                      QDir(QCoreApplication::applicationDirPath() + "/sounds")) {}

LateSoundPlayer::LateSoundPlayer(QString module, QDir folder)
    : module_(std::move(module)), folder_(std::move(folder)) {}

// The module is tried once; it stays loaded for the rest of the run.
GameSounds* LateSoundPlayer::sounds() {
  if (tried_) return sounds_.get();
  tried_ = true;
  QLibrary library(module_);
  using Make = GameSounds* (*)(const QString&);
  // A missing module or entry only warns; sounds_ stays null and every later call is silent.
  if (const auto make = reinterpret_cast<Make>(library.resolve("pebletMakeGameSounds")))
    sounds_.reset(make(folder_.path()));
  else
    qWarning("peblet: no sound: %s", qPrintable(library.errorString()));
  return sounds_.get();
}

void LateSoundPlayer::loadWhileIdle() {
  if (GameSounds* player = sounds()) player->loadWhileIdle();
}

void LateSoundPlayer::play(std::string_view name, unsigned flags) {
  if (GameSounds* player = sounds()) player->play(name, flags);
}

}  // namespace ui
