// SPDX-License-Identifier: GPL-3.0-or-later
// The wave player's lengths and fallbacks, and the sound module.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <memory>

#include "sound/sound_player.h"
#include "tests/support/broken_module.h"
#include "tests/support/temp_folder.h"

namespace durak {
namespace {

using testing::TempFolder;
using testing::WriteFile;
using testing::WriteModuleWithoutMultimedia;

std::string Wave(int sampleRate, int dataBytes) {
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    };
    auto le16 = [](std::uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    std::string fmt = le16(1) + le16(1) + le32(sampleRate) + le32(sampleRate * 2) + le16(2) + le16(16);
    std::string body = "WAVEfmt " + le32(16) + fmt + "data" + le32(dataBytes) + std::string(dataBytes, '\0');
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(Sound, WaveLengthFromItsHeader) {
    TempFolder dir;
    WriteFile(dir.Path("a.wav"), Wave(22050, 22050));  // 16-bit mono: half a second
    EXPECT_EQ(WaveDurationMs(QString::fromStdString(dir.Path("a.wav"))), 500);
    WriteFile(dir.Path("b.wav"), "not a wave at all");
    EXPECT_EQ(WaveDurationMs(QString::fromStdString(dir.Path("b.wav"))), -1);
    EXPECT_EQ(WaveDurationMs(QString::fromStdString(dir.Path("missing.wav"))), -1);
}

TEST(Sound, AMissingFileBeepsAndNeverWaits) {
    TempFolder dir;
    SoundPlayer player(QString::fromStdString(dir.Root()));
    int beeps = 0;
    player.SetBeep([&] { ++beeps; });
    player.Play("falldown.wav", true);
    player.Play("take.wav", false);
#ifdef DURAK_HAVE_MULTIMEDIA
    EXPECT_EQ(beeps, 2);
#else
    EXPECT_EQ(beeps, 0);  // built without sound: nothing at all
#endif
}

TEST(Sound, APresentFilePlaysWithoutStallingTheGame) {
    TempFolder dir;
    WriteFile(dir.Path("falldown.wav"), Wave(8000, 800));  // a tenth of a second
    SoundPlayer player(QString::fromStdString(dir.Root()));
    int beeps = 0;
    player.SetBeep([&] { ++beeps; });
    player.Play("falldown.wav", true);  // returns: after the sound, or at once without a device
    EXPECT_EQ(beeps, 0);
}

#ifdef DURAK_HAVE_MULTIMEDIA
// The sound module lies beside the programs of the build and gives an output when asked, whether
// or not this machine has a device to play on.
TEST(Sound, TheModuleBesideTheProgramGivesAnOutput) {
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kSoundModuleName)));
    const auto make = reinterpret_cast<MakeSoundOutput>(module.resolve(kSoundModuleEntry));
    ASSERT_NE(make, nullptr) << module.errorString().toStdString();
    const std::unique_ptr<SoundOutput> output(make());
    ASSERT_NE(output, nullptr);
    SoundPlayer player(QCoreApplication::applicationDirPath());
    EXPECT_EQ(player.HasOutput(), output->HasDevice());
}

// A module that is missing, is no library, or needs a library the machine lacks (Qt Multimedia
// not installed) gives no output, and the next place is tried; the game is silent then.
TEST(Sound, AModuleThatCannotLoadGivesNoOutput) {
    TempFolder missing, garbage, withoutMultimedia;
    WriteFile(garbage.Path(kSoundModuleName), "not a shared object");
    const QString real = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kSoundModuleName));
    ASSERT_TRUE(WriteModuleWithoutMultimedia(real.toStdString(), withoutMultimedia.Path(kSoundModuleName)));
    for (const TempFolder* place : {&missing, &garbage, &withoutMultimedia})
        EXPECT_EQ(LoadSoundOutputFrom({QString::fromStdString(place->Root())}), nullptr) << place->Root();

    // After the ones that fail, the real module beside the tests is found.
    QStringList places;
    for (const TempFolder* place : {&missing, &garbage, &withoutMultimedia}) places << QString::fromStdString(place->Root());
    places << QCoreApplication::applicationDirPath();
    QLibrary module(real);
    const auto make = reinterpret_cast<MakeSoundOutput>(module.resolve(kSoundModuleEntry));
    ASSERT_NE(make, nullptr);
    const std::unique_ptr<SoundOutput> direct(make());
    EXPECT_EQ(LoadSoundOutputFrom(places) != nullptr, direct->HasDevice());
}
#endif

}  // namespace
}  // namespace durak
