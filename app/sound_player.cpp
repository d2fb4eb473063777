// SPDX-License-Identifier: GPL-3.0-or-later
// The four wave files beside the program, played by name; "falldown.wav" is waited for.
#include "app/sound_player.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#ifdef DURAK_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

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

void SoundPlayer::Start() {
    if (started_) return;
    started_ = true;
#ifdef DURAK_HAVE_MULTIMEDIA
    hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
    if (hasOutput_) {
        // Loading is asynchronous: start it now so the first card does not wait for it.
        for (const char* name : kSoundFiles) {
            const QString path = QDir(folder_).filePath(QString::fromLatin1(name));
            if (QFileInfo::exists(path)) Effect(path);
        }
    }
#endif
}

SoundPlayer::~SoundPlayer() = default;

QSoundEffect* SoundPlayer::Effect(const QString& path) {
#ifdef DURAK_HAVE_MULTIMEDIA
    auto& slot = effects_[path];
    if (!slot) {
        slot = std::make_unique<QSoundEffect>();
        slot->setSource(QUrl::fromLocalFile(path));
    }
    return slot.get();
#else
    Q_UNUSED(path);
    return nullptr;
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
    if (!hasOutput_) return;
    QSoundEffect* effect = Effect(path);
    if (effect->status() == QSoundEffect::Error) return;
    if (!wait) {
        effect->play();
        return;
    }
    const int length = WaveDurationMs(path);
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool started = false;
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (effect->isPlaying()) started = true;
        else if (started) loop.quit();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect->status() == QSoundEffect::Error) loop.quit();
    });
    effect->play();
    started = started || effect->isPlaying();
    guard.start(length >= 0 ? length + kWaitMarginMs : kUnknownLengthWaitMs);
    // Timers and painting go on; the player's clicks and keys wait until the sound is over.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
#else
    Q_UNUSED(file);
    Q_UNUSED(wait);
#endif
}

}  // namespace durak
