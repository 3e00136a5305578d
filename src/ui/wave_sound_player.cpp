#include "ui/wave_sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <QUrl>

namespace ui {

namespace {
constexpr const char* kWaveExtension = ".wav";
constexpr const char* kDefaultSound = "default.wav";

// "c:\eat" names the file "eat": the drive and folders of the name are the game's sound folder.
QString fileNameIn(std::string_view name) {
  const QString whole = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const qsizetype cut = std::max({whole.lastIndexOf(u'\\'), whole.lastIndexOf(u'/'), whole.lastIndexOf(u':')});
  return whole.mid(cut + 1);
}
}  // namespace

WaveSoundPlayer::WaveSoundPlayer(const QDir& folder) {
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    effects_[file.fileName()] = std::move(effect);
  }
}

QDir WaveSoundPlayer::gameSoundFolder() {
  return QDir(QCoreApplication::applicationDirPath() + "/sounds");
}

QString WaveSoundPlayer::fileFor(std::string_view name) const {
  const QString file = fileNameIn(name);
  for (const QString& candidate : {file, file + kWaveExtension})
    if (!file.isEmpty() && effects_.count(candidate)) return candidate;
  return effects_.count(kDefaultSound) ? QString(kDefaultSound) : QString();
}

void WaveSoundPlayer::play(std::string_view name, unsigned /*flags: always asynchronous*/) {
  const QString file = fileFor(name);
  if (playing_) playing_->stop();
  playing_ = file.isEmpty() ? nullptr : effects_.at(file).get();
  if (playing_) playing_->play();
}

}  // namespace ui
