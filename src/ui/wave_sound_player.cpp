#include "ui/wave_sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWaveDecoder>

#include "assets/catalogue.h"

namespace ui {

namespace {
// The game's sounds last a few seconds; a larger file is none of them and is never read.
constexpr qint64 kLargestSoundBytes = 16 * 1024 * 1024;

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the player's own decoder finds a wave format and every sample the file announces,
// reading the headers alone: a file it cannot read would stay "loading" for ever, and silent.
bool decodes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QWaveDecoder decoder(&file);
  bool formatKnown = false;
  QObject::connect(&decoder, &QWaveDecoder::formatKnown, [&formatKnown] { formatKnown = true; });
  if (!decoder.open(QIODevice::ReadOnly) || !formatKnown) return false;
  const QAudioFormat format = decoder.audioFormat();
  return format.isValid() && decoder.size() >= format.bytesPerFrame() &&
         decoder.size() <= file.size() - file.pos();
}
}  // namespace

WaveSoundPlayer::WaveSoundPlayer(const QDir& folder) : folder_(folder) {
  // "c:\eat" lies in "eat" or "eat.wav"; the default sound in "default.wav" alone.
  for (const assets::Sound& sound : assets::sounds()) {
    const QString name = toQString(sound.name);
    sounds_.emplace_back().files = {name.mid(name.lastIndexOf(u'\\') + 1), toQString(sound.file)};
  }
  sounds_.emplace_back().files = {toQString(assets::defaultSound().file)};

  loadWhileIdle_.setInterval(0);
  QObject::connect(&loadWhileIdle_, &QTimer::timeout, [this] {
    if (!loadNext()) loadWhileIdle_.stop();
  });
}

void WaveSoundPlayer::loadWhileIdle() { loadWhileIdle_.start(); }

bool WaveSoundPlayer::loadNext() {
  for (Sound& sound : sounds_) {
    if (sound.looked) continue;
    load(sound);
    return true;
  }
  return false;
}

// The first file that plays is the sound's. Where something of the sound's name lies in the
// folder and none of it plays, the sound counts as missing, with one warning line for them all.
WaveSoundPlayer::Sound& WaveSoundPlayer::load(Sound& sound) {
  if (sound.looked) return sound;
  sound.looked = true;
  QStringList unplayable;
  for (const QString& file : sound.files) {
    const QFileInfo found(folder_.filePath(file));
    const QString path = QDir::toNativeSeparators(found.filePath());
    if (!found.isFile()) {
      if (found.isDir()) unplayable << path + " is a directory";
      else if (found.exists()) unplayable << path + " is no regular file";
    } else if (found.size() > kLargestSoundBytes) {
      unplayable << path + " is larger than 16 MiB";
    } else if (!decodes(found.filePath())) {
      unplayable << path + " is no wave file that can be played";
    } else {
      sound.file = file;
      sound.effect = std::make_unique<QSoundEffect>();
      sound.effect->setSource(QUrl::fromLocalFile(found.absoluteFilePath()));
      loadedFiles_.append(file);
      return sound;
    }
  }
  if (!unplayable.isEmpty())
    qWarning("peblet: the sound file %s; it counts as missing", qPrintable(unplayable.join(", and ")));
  return sound;
}

WaveSoundPlayer::Sound* WaveSoundPlayer::soundFor(std::string_view name) {
  const assets::Sound* named = assets::soundFor(name);
  if (named != nullptr) {
    Sound& sound = load(sounds_[static_cast<std::size_t>(named - assets::sounds().data())]);
    if (sound.effect) return &sound;
  }
  Sound& fallback = load(sounds_.back());
  return fallback.effect ? &fallback : nullptr;
}

QString WaveSoundPlayer::fileFor(std::string_view name) {
  const Sound* sound = soundFor(name);
  return sound ? sound->file : QString();
}

QStringList WaveSoundPlayer::loadedFiles() const { return loadedFiles_; }

void WaveSoundPlayer::play(std::string_view name, unsigned /*flags: always asynchronous*/) {
  Sound* sound = soundFor(name);
  if (playing_) playing_->stop();
  playing_ = sound ? sound->effect.get() : nullptr;
  if (playing_) playing_->play();
}

}  // namespace ui

ui::GameSounds* pebletMakeGameSounds(const QString& folder) { return new ui::WaveSoundPlayer(QDir(folder)); }
