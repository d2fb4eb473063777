// SPDX-License-Identifier: GPL-3.0-or-later
// The four wave files beside the program, played by name; "falldown.wav" is waited for.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "sound/sound_output.h"

namespace durak {

// Length of a PCM wave file in milliseconds from its header; -1 when it cannot be told.
int WaveDurationMs(const QString& path);

// The output of the first sound module among places (folders) that loads; null when none does
// (the module missing, or a library it needs, such as Qt Multimedia, not installed) or it finds
// no device to play on. The game is silent then.
std::unique_ptr<SoundOutput> LoadSoundOutputFrom(const QStringList& places);

class SoundPlayer {
public:
    // folder: where the wave files lie (the program's folder).
    explicit SoundPlayer(QString folder);
    ~SoundPlayer();

    // Starts the file, or, with wait, returns once it has finished (user input is not
    // handled meanwhile). A missing file gives the default beep; without a sound device
    // nothing is played and nothing waits.
    void Play(const std::string& file, bool wait);

    // Loads the sound module, finds the sound device and starts loading the four files, once;
    // loading goes on in the background. The first Play does it when nothing did before, so with
    // the sound off the audio libraries are never loaded.
    void Start();
    bool HasOutput() {
        Start();
        return output_ != nullptr;
    }
    // Replaces the system beep, for tests.
    void SetBeep(std::function<void()> beep) { beep_ = std::move(beep); }

private:
    QString folder_;
    bool started_ = false;
    std::function<void()> beep_;
    std::unique_ptr<SoundOutput> output_;  // while there is a device
};

}  // namespace durak
