// SPDX-License-Identifier: GPL-3.0-or-later
// The four wave files beside the program, played by name; "falldown.wav" is waited for.
#include "sound/sound_player.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace durak {

namespace {

// Slack on top of the sound's length before a wait gives up, and the wait when the length is unknown.
[[maybe_unused]] constexpr int kWaitMarginMs = 500;
[[maybe_unused]] constexpr int kUnknownLengthWaitMs = 3000;

[[maybe_unused]] constexpr const char* kSoundFiles[] = {"bito.wav", "take.wav", "fromkol.wav", "falldown.wav"};

quint32 Le32(const QByteArray& b, qsizetype at) {
    return static_cast<quint32>(static_cast<unsigned char>(b[at])) |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 3])) << 24;
}

}  // namespace

int WaveDurationMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = file.read(4096);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return -1;
    quint32 byteRate = 0;
    for (qsizetype at = 12; at + 8 <= head.size();) {
        const QByteArray id = head.mid(at, 4);
        const quint32 size = Le32(head, at + 4);
        if (id == "fmt " && at + 20 <= head.size()) byteRate = Le32(head, at + 16);
        if (id == "data") {
            if (byteRate == 0) return -1;
            // A header that claims more data than the file holds counts what is there.
            const quint64 bytes = qMin<quint64>(size, static_cast<quint64>(file.size()) - (at + 8));
            return static_cast<int>(bytes * 1000 / byteRate);
        }
        at += 8 + size + (size & 1);
    }
    return -1;
}

SoundPlayer::SoundPlayer(QString folder) : folder_(std::move(folder)), beep_([] { QApplication::beep(); }) {}

SoundPlayer::~SoundPlayer() = default;

namespace {

// The sound module beside the program (a build, or a copy run from its folder), else where an
// installed copy keeps it: <prefix>/lib/<multiarch>/durak beside <prefix>/bin, or Debian's games
// layout, /usr/lib/games/durak beside /usr/games.
[[maybe_unused]] std::unique_ptr<SoundOutput> LoadSoundOutput() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList places{programFolder};
#ifdef DURAK_SOUND_MODULE_DIR
    places << QDir(programFolder).filePath(QStringLiteral(DURAK_SOUND_MODULE_DIR));
#endif
    places << QDir(programFolder).filePath(QStringLiteral("../lib/games/durak"));
    return LoadSoundOutputFrom(places);
}

}  // namespace

std::unique_ptr<SoundOutput> LoadSoundOutputFrom(const QStringList& places) {
    for (const QString& place : places) {
        const QString path = QDir(place).filePath(QString::fromLatin1(kSoundModuleName));
        if (!QFileInfo(path).isFile()) continue;
        QLibrary module(path);  // stays loaded for the rest of the run
        const auto make = reinterpret_cast<MakeSoundOutput>(module.resolve(kSoundModuleEntry));
        if (!make) continue;
        std::unique_ptr<SoundOutput> output(make());
        if (output && output->HasDevice()) return output;
        return nullptr;
    }
    return nullptr;
}

void SoundPlayer::Start() {
    if (started_) return;
    started_ = true;
#ifdef DURAK_HAVE_MULTIMEDIA
    output_ = LoadSoundOutput();
    if (!output_) return;
    // Loading is asynchronous: start it now so the first card does not wait for it.
    for (const char* name : kSoundFiles) {
        const QString path = QDir(folder_).filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(path)) output_->Load(path);
    }
#endif
}

void SoundPlayer::Play(const std::string& file, bool wait) {
#ifdef DURAK_HAVE_MULTIMEDIA
    const QString path = QDir(folder_).filePath(QString::fromStdString(file));
    if (!QFileInfo(path).isFile()) {
        if (beep_) beep_();
        return;
    }
    Start();
    if (!output_) return;
    if (!wait) {
        output_->Play(path, -1);
        return;
    }
    const int length = WaveDurationMs(path);
    output_->Play(path, length >= 0 ? length + kWaitMarginMs : kUnknownLengthWaitMs);
#else
    Q_UNUSED(file);
    Q_UNUSED(wait);
#endif
}

}  // namespace durak
