/*
 * Checks the game's sound files. Each name the game plays must map to its own file. Every file,
 * plus the default one, must parse as a short mono 16-bit PCM WAVE that is audible, centred on
 * silence, free of clicks and about as loud as the rest. Rerunning the generator must reproduce
 * the same bytes. readWave walks a file's RIFF chunks into a Wave and reports the first fault as
 * text, and everySoundFile adds the default to the catalogue's sounds so both file tests cover it.
 */
#include "assets/catalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Joins a catalogue file name onto the directory fixed by PEBLET_SOUNDS_DIR; the explicit length
// means the view need not end in a null.
QString soundPath(std::string_view file) {
    return QDir(QStringLiteral(PEBLET_SOUNDS_DIR)).filePath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
}

// RIFF numbers are little-endian, so the bytes 10 00 00 00 give 16. Each byte passes through
// unsigned char first so one above 127 is not sign-extended into the upper bits. Callers keep at+3
// inside the array.
std::uint32_t read32(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t read16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

struct Wave {
    std::uint16_t format = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    std::uint32_t sampleRate = 0, byteRate = 0;
    std::vector<std::int16_t> samples;
};

// Reads a RIFF/WAVE file chunk by chunk; on a fault, says what is wrong in `fault`.
Wave readWave(const QByteArray& bytes, std::string& fault) {
    Wave wave;
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        fault = "no RIFF/WAVE header";
        return wave;
    }
    // The RIFF size counts everything after the tag and this size field, so a 44-byte file must
    // hold 36 here.
    if (read32(bytes, 4) != static_cast<std::uint32_t>(bytes.size() - 8)) {
        fault = "the RIFF size is not the file's size less 8";
        return wave;
    }
    bool haveFormat = false, haveData = false;
    // Each chunk is an 8-byte header (4-byte id, 4-byte size) and then its body. The loop ends
    // when fewer than 8 bytes remain, and chunks with other ids are stepped over unread.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = read32(bytes, at + 4);
        const qsizetype body = at + 8;
        // Checked before any body is read so that a bad size cannot send the reads past the array.
        if (body + static_cast<qsizetype>(size) > bytes.size()) {
            fault = "chunk " + id.toStdString() + " runs past the end of the file";
            return wave;
        }
        if (id == "fmt ") {
            // The six fields below fill 16 bytes; any extra bytes in a longer format chunk are
            // skipped.
            if (size < 16) {
                fault = "format chunk too short";
                return wave;
            }
            wave.format = read16(bytes, body);
            wave.channels = read16(bytes, body + 2);
            wave.sampleRate = read32(bytes, body + 4);
            wave.byteRate = read32(bytes, body + 8);
            wave.blockAlign = read16(bytes, body + 12);
            wave.bitsPerSample = read16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // Samples are read as 16-bit whatever the format chunk says, since that chunk may come
            // later; the test checks bitsPerSample afterwards.
            if (size % 2 != 0) {
                fault = "odd number of data bytes for 16-bit samples";
                return wave;
            }
            for (qsizetype i = 0; i < static_cast<qsizetype>(size); i += 2) {
                wave.samples.push_back(static_cast<std::int16_t>(read16(bytes, body + i)));
            }
            haveData = true;
        }
        // An odd-sized body is followed by one pad byte, so a 7-byte chunk at 12 puts the next one
        // at 12+8+7+1 = 28.
        at = body + size + (size % 2);
    }
    if (!haveFormat) fault = "no format chunk";
    else if (!haveData) fault = "no data chunk";
    return wave;
}

std::vector<assets::Sound> everySoundFile() {
    std::vector<assets::Sound> all(assets::sounds().begin(), assets::sounds().end());
    all.push_back(assets::defaultSound());
    return all;
}

}  // namespace

TEST(Sounds, EachNameTheGamePlaysFindsItsOwnFile) {
    const char* names[] = {"c:\\eat",       "c:\\lick",        "c:\\sick", "c:\\devilmed",
                           "c:\\foodsound", "c:\\sleepsound2", "c:\\back"};
    std::set<std::string_view> files;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const assets::Sound* sound = assets::soundFor(name);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->name, name);
        EXPECT_TRUE(files.insert(sound->file).second) << "file shared: " << sound->file;
        EXPECT_FALSE(sound->role.empty());
    }
    // The catalogue must hold exactly these seven names.
    EXPECT_EQ(assets::sounds().size(), std::size(names));
    // Lookup takes the exact name, with no drive prefix dropped and no extension added.
    EXPECT_EQ(assets::soundFor("eat"), nullptr);
    EXPECT_EQ(assets::soundFor("c:\\eat.wav"), nullptr);
    EXPECT_EQ(assets::defaultSound().file, "default.wav");
    EXPECT_FALSE(files.count(assets::defaultSound().file));
}

// Audible, and heard alike: centred on silence, starting and ending on it (no click), and each as
// loud as the others, within 3 dB of RMS.
TEST(Sounds, EveryFileIsAShortAudibleCentredMono16BitPcmWaveAsLoudAsTheOthers) {
    std::map<std::string, double> loudnessDb;
    for (const assets::Sound& sound : everySoundFile()) {
        SCOPED_TRACE(std::string(sound.file));
        QFile file(soundPath(sound.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        std::string fault;
        const Wave wave = readWave(file.readAll(), fault);
        ASSERT_EQ(fault, "");
        EXPECT_EQ(wave.format, 1) << "PCM";
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.bitsPerSample, 16);
        EXPECT_EQ(wave.blockAlign, 2);
        EXPECT_GE(wave.sampleRate, 8000u);
        EXPECT_LE(wave.sampleRate, 48000u);
        EXPECT_EQ(wave.byteRate, wave.sampleRate * 2);

        // With one channel the sample count is the frame count, so 11025 samples at 22050 Hz last
        // 0.5 s.
        const double seconds = static_cast<double>(wave.samples.size()) / wave.sampleRate;
        EXPECT_GE(seconds, 0.2);
        EXPECT_LE(seconds, 5.0);
        int peak = 0;
        for (std::int16_t s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";

        ASSERT_FALSE(wave.samples.empty());
        EXPECT_EQ(wave.samples.front(), 0) << "starts on a click";
        EXPECT_EQ(wave.samples.back(), 0) << "ends on a click";
        double sum = 0.0, energy = 0.0;
        for (std::int16_t s : wave.samples) {
            sum += s;
            energy += static_cast<double>(s) * s;
        }
        const double count = static_cast<double>(wave.samples.size());
        const double rms = std::sqrt(energy / count);
        // The mean may stray from zero by at most 2% of the RMS.
        EXPECT_LE(std::abs(sum / count), 0.02 * rms) << "off centre";
        // Level relative to full scale: an RMS of 3277 gives about -20 dB.
        loudnessDb[std::string(sound.file)] = 20.0 * std::log10(rms / 32768.0);
    }
    // Comparing only the quietest and the loudest file keeps every pair of files within 3 dB.
    const auto [quietest, loudest] = std::minmax_element(
        loudnessDb.begin(), loudnessDb.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 3.0)
        << quietest->first << " at " << quietest->second << " dB, " << loudest->first << " at " << loudest->second << " dB";
}

TEST(Sounds, GeneratorWritesTheSameBytesOnEveryRun) {
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    // Runs the generator at PEBLET_MAKE_SOUNDS with the temporary directory as its argument, and
    // requires exit code 0 before any file is compared.
    ASSERT_EQ(QProcess::execute(QStringLiteral(PEBLET_MAKE_SOUNDS), {again.path()}), 0);
    for (const assets::Sound& sound : everySoundFile()) {
        SCOPED_TRACE(std::string(sound.file));
        QFile built(soundPath(sound.file));
        QFile remade(QDir(again.path()).filePath(QString::fromUtf8(sound.file.data(), static_cast<qsizetype>(sound.file.size()))));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        ASSERT_TRUE(remade.open(QIODevice::ReadOnly));
        // The shipped file and the regenerated one must match byte for byte.
        EXPECT_TRUE(built.readAll() == remade.readAll());
    }
}
