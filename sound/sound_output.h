// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device, behind a module of its own (durak-sound.so) that the program loads only when
// a sound is wanted: the audio libraries it pulls in then cost a game with the sound off nothing.
#pragma once

#include <QString>

namespace durak {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Whether the machine has a sound device to play on.
    virtual bool HasDevice() = 0;
    // Starts loading a wave file in the background, ahead of its first play.
    virtual void Load(const QString& path) = 0;
    // Plays a wave file. With waitMs >= 0 returns once it has finished, failed or waitMs have
    // passed; timers and painting go on meanwhile, the player's clicks and keys wait.
    virtual void Play(const QString& path, int waitMs) = 0;
};

// The module's one exported function: a new output, owned by the caller.
using MakeSoundOutput = SoundOutput* (*)();
inline constexpr const char* kSoundModuleEntry = "durak_make_sound_output";
inline constexpr const char* kSoundModuleName = "durak-sound.so";

}  // namespace durak
