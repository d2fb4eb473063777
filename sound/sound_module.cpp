// SPDX-License-Identifier: GPL-3.0-or-later
// The module durak-sound.so: wave files played through Qt Multimedia.
#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <map>
#include <memory>

#include "sound/sound_output.h"

namespace durak {
namespace {

// Plays each wave file through its own QSoundEffect, created on first use and kept by path, so
// that a Play after Load finds the effect already loading or loaded.
class QtSoundOutput : public SoundOutput {
public:
    bool HasDevice() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    void Load(const QString& path) override { Effect(path); }

    void Play(const QString& path, int waitMs) override {
        QSoundEffect* effect = Effect(path);
        // The source is set only once, so a failed effect stays failed; waiting on it would just
        // run out the guard time.
        if (effect->status() == QSoundEffect::Error) return;
        if (waitMs < 0) {
            effect->play();
            return;
        }
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Only a stop that follows a start counts as the end of the sound.
        bool started = false;
        // With loop as context the connection ends when Play returns, so the lambda cannot touch
        // dead locals although the effect lives on.
        QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (effect->isPlaying()) started = true;
            else if (started) loop.quit();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect->status() == QSoundEffect::Error) loop.quit();
        });
        effect->play();
        started = started || effect->isPlaying();
        // Bounds the wait if the sound never starts or its end is not reported.
        guard.start(waitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QSoundEffect* Effect(const QString& path) {
        auto& slot = effects_[path];
        if (!slot) {
            slot = std::make_unique<QSoundEffect>();
            slot->setSource(QUrl::fromLocalFile(path));
        }
        return slot.get();
    }

    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace
}  // namespace durak

extern "C" __attribute__((visibility("default"))) durak::SoundOutput* durak_make_sound_output() {
    return new durak::QtSoundOutput;
}
